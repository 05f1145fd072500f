/*
 * Opens the store and four offer panels one after another in a single run and checks that their
 * labels fit. The test first sets the language and the player's pack data, then gives each panel
 * to one helper together with a callback that fills it. That helper shows, fills, measures, shoots
 * and closes the panel, so each one starts with the previous one closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "core/views/BasePanelView.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/EventPackPanelView.h"
#include "shop/PassIAPPanelView.h"
#include "shop/StarterPackPanelView.h"
#include "shop/StoreProductPanelView.h"
#include "shop/WeekendPackPanelView.h"
#include "tests/desktop/WindowGameFixture.h"

namespace {

// The store and each offer panel in the window, in each language given.
class StoreWindowTest : public ZuvTest::WindowGameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Hides the base fixture's helper of the same name and takes a panel instead of a game object.
    void ExpectTextsFit(ZUV::Views::BasePanelView* panel, const std::string& what) {
        for (Engine::UI::Text* text : panel->gameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << what << " " << text->gameObject()->name() << ": " << text->text();
            // A wrapped label has more than one line and passes as 0 wide; its height check above
            // has to catch an overflow.
            EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
                << what << " " << text->gameObject()->name() << ": " << text->text();
        }
    }
    // Opens the panel, checks its labels and keeps its picture, then closes it.
    void Shoot(ZUV::Views::BasePanelView* panel, const std::function<void()>& init, const std::string& name) {
        // The panel is shown before it is filled, and 25 frames then pass before its labels are
        // measured.
        panel->Show(true);
        init();
        Frames(25);
        std::string file = name + "-" + std::string(GetParam()) + ".png";
        // The whole name is lowered, so store-zhTW.png becomes store-zhtw.png. Taking unsigned
        // char matters, as tolower is undefined for negative values.
        std::ranges::transform(file, file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ExpectTextsFit(panel, file);
        // The qualifier is needed: this class's own Shoot hides the base one, and its parameters
        // do not match this call.
        WindowGameFixture::Shoot(file);
        panel->Close();
        Frames(2);
    }
};

TEST_P(StoreWindowTest, EveryPanelsLabelsFitTheirBoxes) {
    service->SetCurrentLanguage(GetParam());
    const auto& data = service->UserData();
    // The event pack gets the same event id as the server, and both timed packs get time left,
    // before the first panel is opened.
    data->SetServerEventId(1);
    data->SetEventPackEventId(1);
    data->SetEventPackRemainTime(500000);
    data->SetWeekendPackRemainTime(90000);
    auto* views = Root()->ViewManager.Get();
    // The callback exists because the Init calls differ: this one takes an argument and the others
    // take none.
    Shoot(views->StoreProductPanelView.Get(), [views] { views->StoreProductPanelView->Init("Store"); }, "store");
    Shoot(views->StarterPackPanelView.Get(), [views] { views->StarterPackPanelView->Init(); }, "starter-pack");
    Shoot(views->EventPackPanelView.Get(), [views] { views->EventPackPanelView->Init(); }, "event-pack");
    Shoot(views->WeekendPackPanelView.Get(), [views] { views->WeekendPackPanelView->Init(); }, "weekend-pack");
    Shoot(views->PassIAPPanelView.Get(), [views] { views->PassIAPPanelView->Init(); }, "pass");
}

// Without this function the cases would be named by index, 0 and 1, instead of by language.
INSTANTIATE_TEST_SUITE_P(Languages, StoreWindowTest, ::testing::Values("zhTW", "TH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
