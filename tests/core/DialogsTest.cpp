/*
 * Opens the game's dialogs on a test canvas and taps them by screen position, so that layout,
 * button wiring and callbacks are tested together. The fixture loads the real assets, registers
 * the view prefabs and makes the view manager whose list of displayed panels the tests watch. Open
 * places a dialog and shows it, a test then fills it through Init or ShowOffers, and a tap or a
 * further call changes its state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/AlertPanelView.h"
#include "core/dialogs/InfoPanelView.h"
#include "core/dialogs/NotEnoughGemElementView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/services/SceneService.h"
#include "core/views/ViewManager.h"
#include "app/ViewPrefabs.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "data/business/StoreProduct.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/data/DataTestSupport.h"
#include "tests/platform/UIFixture.h"

namespace {

using ZUV::Managers::ViewManager;

class DialogsTest : public ZuvTest::UIFixture {
protected:
    DialogsTest() {
        Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
        ZUV::RegisterViewPrefabs();
        manager = Engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        Tavlek::RegisterSceneService(manager);
    }

    template <class TView>
    TView* Open() {
        auto* view = ZUV::PlaceScreen<TView>(canvas);
        view->Show(true);
        return view;
    }

    // Whether the callback ran, and whether the panel had left the list by then.
    struct Outcome {
        bool ran = false;
        // Stays false when the callback never runs as well, so it says something only together
        // with ran.
        bool listedWhenRun = false;
    };

    ViewManager* manager;
};

// Screen points of the dialogs' buttons, from the centre of the 1080 x 1920 screen.
constexpr Engine::Vector2 kConfirm{540, 760};
// Yes and No lie 180 to either side of the middle, x = 540, at the height of the confirm button. A
// layout change that moves the buttons has to be followed here, or the taps miss them.
constexpr Engine::Vector2 kYes{360, 760};
constexpr Engine::Vector2 kNo{720, 760};
constexpr Engine::Vector2 kClose{940, 1240};

// Every message the dialogs are given, filled as the game fills it, fits its dialog whole in all seven languages.
TEST_F(DialogsTest, EveryMessageFitsItsDialogInEveryLanguage) {
    // A long path, because DataFileErrorText is filled with a file name where the other messages
    // get a date.
    const std::string file = "/home/player/.local/share/zuv/user.gamedata";
    const struct {
        Engine::UI::Text* text;
        std::vector<std::string> keys;
    } dialogs[] = {
        {Open<ZUV::Views::AlertPanelView>()->AlertText.Get(),
         {"SaveVersionNotMatchText", "EventOfflineText", "EventNoneText", "WhatsNewPanelEventText",
          "BundlePurchaseSuccessText", "FBRestoreFailText", "StoreUnavailableText", "DataFileErrorText"}},
        {Open<ZUV::Views::YesNoAlertPanelView>()->AlertText.Get(), {"SaveVersionNotMatchText"}},
        {Open<ZUV::Views::InfoPanelView>()->DescriptionText.Get(), {"CustomizationInfoText"}},
    };
    for (const auto& dialog : dialogs) {
        // The height of the text's own rectangle is the limit; it is read once and holds for each
        // key and language of that dialog.
        const float height = Engine::UI::RectTransform::Of(dialog.text->gameObject())->rect().height;
        for (const auto& key : dialog.keys) {
            const auto rows = ZUV::Testing::ReadBack(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata",
                                                     "SELECT text_en, text_zhtw, text_zhcn, text_jp, text_kr, text_fr, "
                                                     "text_th FROM ui_text WHERE ui_text_name = '" + key + "'");
            // Must stop the test and not just record a failure, since rows[0] is read next and a
            // missing key gives no row. More than one row would mean the name is not unique.
            ASSERT_EQ(rows.size(), 1u) << key;
            for (const auto& text : rows[0]) {
                dialog.text->SetText(Engine::Format(text, key == "DataFileErrorText" ? file : "2026/12/29", "2027/01/05"));
                // The preferred height is what the whole text needs, so a message with one line
                // too many fails here and is printed.
                EXPECT_LE(dialog.text->preferredHeight(), height) << dialog.text->text();
            }
        }
    }
}

TEST_F(DialogsTest, OnlyConfirmingAnAlertRunsItsCallbackOnceTheAlertIsGone) {
    // Each round opens a new alert, so the checks at its end also prove that nothing is left
    // displayed for the next one.
    for (const auto& [button, runs] : std::vector<std::pair<Engine::Vector2, bool>>{{kConfirm, true}, {kClose, false}}) {
        auto* alert = Open<ZUV::Views::AlertPanelView>();
        Outcome outcome;
        // The callback holds references to this round's locals, which is fine only because the
        // click runs it before the round ends.
        alert->Init("Connect to the internet.", [&] {
            outcome.ran = true;
            outcome.listedWhenRun = manager->HasDisplayPanel();
        });
        EXPECT_EQ(alert->AlertText->text(), "Connect to the internet.");
        Click(button);
        EXPECT_EQ(outcome.ran, runs);
        EXPECT_FALSE(outcome.listedWhenRun);
        EXPECT_FALSE(alert->IsShowing());
        EXPECT_FALSE(manager->HasDisplayPanel());
    }
}

TEST_F(DialogsTest, OnlyYesRunsTheQuestionsCallback) {
    // Closing the question counts as No: the dialog goes away and the callback does not run.
    for (const auto& [button, runs] :
         std::vector<std::pair<Engine::Vector2, bool>>{{kYes, true}, {kNo, false}, {kClose, false}}) {
        auto* question = Open<ZUV::Views::YesNoAlertPanelView>();
        Outcome outcome;
        question->Init("Download the save?", "Download", "No thanks", [&] {
            outcome.ran = true;
            outcome.listedWhenRun = manager->HasDisplayPanel();
        });
        EXPECT_EQ(question->YesButtonText->text(), "Download");
        EXPECT_EQ(question->NoButtonText->text(), "No thanks");
        Click(button);
        EXPECT_EQ(outcome.ran, runs);
        EXPECT_FALSE(outcome.listedWhenRun);
        EXPECT_FALSE(question->IsShowing());
    }
}

TEST_F(DialogsTest, GemOfferCellsAreReusedAndSurplusOnesHidden) {
    auto* panel = Open<ZUV::Views::NotEnoughGemPanelView>();
    std::vector<std::shared_ptr<ZUV::Business::StoreProduct>> products;
    for (const char* icon : {"store_gem_small", "store_gem_large"}) {
        products.push_back(std::make_shared<ZUV::Business::StoreProduct>());
        products.back()->SetIcon(icon);
        products.back()->SetPurchaseType("Gem");
    }
    // Lists the cells in order, by icon when active. A surplus cell stays in the list and is
    // reported as "hidden", whatever product it last held.
    const auto shown = [&] {
        std::vector<std::string> icons;
        for (const auto& cell : panel->ElementList())
            icons.push_back(cell->gameObject()->activeSelf() ? cell->StoreProduct()->Icon() : "hidden");
        return icons;
    };

    // Begins with the large pack alone, so that the next call has to refill the first cell with
    // the small one and add a second cell.
    panel->ShowOffers({products[1]});
    ASSERT_EQ(panel->ElementList().size(), 1u);
    auto* first = panel->ElementList()[0].Get();
    panel->ShowOffers(products);
    // The same pointer proves that the cell was filled again and not replaced.
    EXPECT_EQ(panel->ElementList()[0].Get(), first);
    EXPECT_EQ(shown(), (std::vector<std::string>{"store_gem_small", "store_gem_large"}));
    panel->ShowOffers({products[0]});
    EXPECT_EQ(shown(), (std::vector<std::string>{"store_gem_small", "hidden"}));
    // An empty offer list hides both cells but keeps them, so the list still has two entries.
    panel->ShowOffers({});
    EXPECT_EQ(shown(), (std::vector<std::string>{"hidden", "hidden"}));
}

}  // namespace
