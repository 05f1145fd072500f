/*
 * Tests the view manager without a running game: the list of shown panels, text refreshes, the
 * rating prompt, sprites, support mail, outgoing links and line breaking. The shared fixture
 * builds a bare manager and registers it as a scene service, then each test gives it just the
 * atlases, overlay or links it needs. Panels are created hidden, and Show and Close are what
 * change the manager's list. The rating cases run apart from the fixture, since that decision is a
 * static function of its arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/services/ApplicationDetails.h"
#include "core/views/Atlas.h"
#include "core/services/CommonUIFunction.h"
#include "core/views/BasePanelView.h"
#include "core/views/GameOverlayView.h"
#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/services/SC.h"
#include "core/services/SceneService.h"
#include "core/animation/UIAnimation.h"
#include "core/views/ViewManager.h"
#include "data/TableMacros.h"
#include "data/business/NotifyPropertyChanged.h"
#include "rules/UserService.h"
#include "platform/DataPaths.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordOnlyDevice.h"
#include "tests/support/TempDir.h"

namespace {

using ZUV::Managers::ViewManager;
using ZUV::Views::BasePanelView;

// Counts the plays and still hands the callback to the base class, so a transition under test runs
// on as usual.
class CountingAnimation : public UIAnimation {
public:
    void Play(std::function<void()> callback) override {
        ++plays;
        UIAnimation::Play(std::move(callback));
    }
    int plays = 0;
};

class ViewManagerTest : public ZuvTest::EngineFixture {
protected:
    ViewManagerTest() {
        // The asset and data folders are static settings, so they are put in place before the
        // manager is created; preferences are reset to keep values from an earlier test out.
        Engine::Resources::SetAssetsDirectory(ZUV_ASSETS_DIR);
        Engine::DataPaths::SetDataFolder(data.Path());
        Engine::Preferences::ResetShared();
        // No game state, whatever an earlier test in this process left.
        Tavlek::SC::RegisterSingleton<ZUV::Services::UserService>(nullptr);
        manager = Engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        // The panels made below are never handed this manager, so it is registered where a service
        // lookup can find it.
        Tavlek::RegisterSceneService(manager);
    }

    BasePanelView* MakePanel(const std::string& name) {
        Engine::GameObject* object = Engine::UI::CreateUIObject(name);
        // Deactivated before the component is added, so the panel starts hidden and a test decides
        // when it shows.
        object->SetActive(false);
        return object->AddComponent<BasePanelView>();
    }

    Atlas* MakeAtlas(const char* texture) {
        auto* atlas = Engine::GameObject::Create(texture)->AddComponent<Atlas>();
        atlas->AtlasTextureList = {texture};
        atlas->Awake();
        return atlas;
    }

    // Members are initialised before the constructor body, which already needs this path.
    ZUV::Testing::TempDir data;
    ViewManager* manager;
};

TEST_F(ViewManagerTest, PanelShownTwiceAndClosedOnceKeepsOneEntry) {
    BasePanelView* panel = MakePanel("Panel");
    BasePanelView* other = MakePanel("Other");
    panel->Show(false);
    other->Show(false);
    panel->Show(false);
    // Show adds an entry each time, even for a panel already listed: Panel, Other, Panel.
    ASSERT_EQ(manager->DisplayPanelList().size(), 3u);

    panel->Close();
    // One entry for the panel is still listed, yet it counts as hidden after a single Close.
    EXPECT_FALSE(panel->IsShowing());
    ASSERT_EQ(manager->DisplayPanelList().size(), 2u);
    // The earliest entry goes, so the panel shown last is still the topmost.
    EXPECT_EQ(manager->DisplayPanelList()[0].Get(), other);
    EXPECT_EQ(manager->DisplayPanelList()[1].Get(), panel);

    panel->Close();
    other->Close();
    EXPECT_FALSE(manager->HasDisplayPanel());
    // Removing a panel that is no longer listed changes nothing.
    manager->RemoveFromDisplayPanelList(panel);
    EXPECT_FALSE(manager->HasDisplayPanel());
}

TEST_F(ViewManagerTest, ShowPlaysTheTransitionOnlyWhenAsked) {
    BasePanelView* panel = MakePanel("Panel");
    auto* animation = panel->gameObject()->AddComponent<CountingAnimation>();
    panel->TransitionInAnimation = animation;
    panel->Show(false);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(animation->plays, 0);
    panel->Show(true);
    EXPECT_EQ(animation->plays, 1);
}

// List of properties in the form the entity macro expects; the test uses it through SetUserCoin
// and the name "UserCoin".
#define WALLET_PROPERTIES(P) P(UserCoin, int, OnChange)

class Wallet : public ZUV::Business::NotifyPropertyChanged {
    ZUV_ENTITY(Wallet, ZUV_NO_MEMBERS, WALLET_PROPERTIES)
};

TEST_F(ViewManagerTest, CloseEndsTheSubscriptionsOfInit) {
    BasePanelView* panel = MakePanel("Panel");
    auto entity = std::make_shared<Wallet>();
    int calls = 0;
    panel->Show(false);
    panel->AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(entity, "UserCoin", [&] { ++calls; }));
    entity->SetUserCoin(1);
    panel->Close();
    // The test still owns the entity, so it is Close, not an expired object, that keeps the
    // callback from running a second time.
    entity->SetUserCoin(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ViewManagerTest, RefreshLanguageWarnsOnceForAMissingLabel) {
    ZuvTest::LogCapture log;
    BasePanelView* panel = MakePanel("ShopPanelView");
    for (const char* name : {"TitleText", "GoneText", "CloseText"}) {
        Engine::GameObject* label = Engine::UI::CreateUIObject(name, panel->gameObject());
        panel->UITextList.emplace_back(label->AddComponent<Engine::UI::Text>());
    }
    // Destroying the middle label leaves its slot in the list, with a live label on either side.
    // The refresh has to pass over it and warn a single time.
    Engine::DestroyImmediate(panel->UITextList[1]->gameObject());
    panel->RefreshLanguage();
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "ShopPanelView has null UIText element"));
}

class CountingOverlay : public ZUV::Views::GameOverlayView {
public:
    void RefreshLanguage() override {
        ++refreshes;
        GameOverlayView::RefreshLanguage();
    }
    int refreshes = 0;
};

TEST_F(ViewManagerTest, InitEndsByRefreshingTheTextsAgain) {
    auto* overlay = Engine::UI::CreateUIObject("GameOverlayView")->AddComponent<CountingOverlay>();
    manager->GameOverlayView = overlay;
    manager->RefreshLanguage();
    EXPECT_EQ(overlay->refreshes, 1);
    // Once by the overlay's own Init, once as the last step.
    manager->Init("2.0.0", {2, 0, 0});
    // One refresh from the direct call above plus two during Init.
    EXPECT_EQ(overlay->refreshes, 3);
    EXPECT_FALSE(manager->IsKitchenMap()) << "no map";
}

// One row for the rating decision: the previous version as text and as numbers, whether the player
// answered before, and the two expected flags.
struct RateUsCase {
    const char* previous;
    std::vector<int> numbers;
    bool answeredBefore;
    bool markAnswered;
    bool enablePanel;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case prints its version
// instead of raw bytes.
void PrintTo(const RateUsCase& c, std::ostream* os) {
    *os << "from " << c.previous << (c.answeredBefore ? ", answered before" : "");
}

class RateUsTest : public ::testing::TestWithParam<RateUsCase> {};

TEST_P(RateUsTest, DecidesByThePreviousVersion) {
    const RateUsCase& c = GetParam();
    const auto decision = ViewManager::DecideRateUs(c.previous, c.numbers, "2.0.0", c.answeredBefore);
    EXPECT_EQ(decision.markAnswered, c.markAnswered);
    EXPECT_EQ(decision.enablePanel, c.enablePanel);
}

// The second number decides on its own: 9 and 10 enable the panel, even in 0.9, while 3 and 8 mark
// the prompt answered. Taking 1.10 as number 10 matters, because as text it would sort before 1.9.
// When the previous version equals the current one, or an answer exists, both flags stay false.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsTest,
    ::testing::Values(RateUsCase{"2.0.0", {2, 0, 0}, false, false, false},  // a first installation
                      RateUsCase{"1.8.0", {1, 8, 0}, false, true, false},   // predates the prompt
                      RateUsCase{"1.8.5", {1, 8, 5}, false, true, false}, RateUsCase{"0.3", {0, 3, 0}, false, true, false},
                      RateUsCase{"1.9.0", {1, 9, 0}, false, false, true},   // each number by itself
                      RateUsCase{"0.9", {0, 9, 0}, false, false, true}, RateUsCase{"1.10", {1, 10, 0}, false, false, true},
                      RateUsCase{"1.9.0", {1, 9, 0}, true, false, false}));  // answered before

TEST_F(ViewManagerTest, RecipeSpriteFallsBackToTheDummy) {
    manager->RecipeAtlas = MakeAtlas("Recipe");
    const auto sprite = manager->GetRecipeSprite("recipe_that_is_not_there");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "recipe_dummy");
}

TEST_F(ViewManagerTest, StarListShowsFullThenEmptyStars) {
    manager->UIAtlas = MakeAtlas("UI");
    std::vector<Engine::UI::Image*> stars;
    for (int i = 0; i < 5; ++i)
        stars.push_back(Engine::UI::CreateUIObject("Star")->AddComponent<Engine::UI::Image>());
    const auto names = [&] {
        std::vector<std::string> shown;
        for (auto* star : stars) shown.push_back(star->sprite().name);
        return shown;
    };
    manager->UpdateStarList(3, stars, false);
    EXPECT_EQ(names(), (std::vector<std::string>{"icon_star", "icon_star", "icon_star", "icon_star_empty",
                                                 "icon_star_empty"}));
    // The true flag selects the achievement_ names. With a count of 1, index 0 is full and index 4
    // is empty.
    manager->UpdateStarList(1, stars, true);
    EXPECT_EQ(names()[0], "achievement_icon_star");
    EXPECT_EQ(names()[4], "achievement_icon_star_empty");
    // A sprite the atlas lacks leaves the image empty.
    manager->UIAtlas = nullptr;
    // A count of 5 would fill every star, so an empty name can only come from the absent atlas.
    manager->UpdateStarList(5, stars, false);
    EXPECT_EQ(names()[0], "");
}

TEST_F(ViewManagerTest, SupportMailCarriesTheDetailsAndTheLogLeavesThemOut) {
    auto details = std::make_shared<Tavlek::ApplicationDetails>();
    details->SkinName = "E0_ZUV";
    details->ApplicationVersion = "2.0.0";
    details->IosInfo.ApplicationName = "Little Diner";
    // The presets are static, so they are cleared before the test adds its own and again at the
    // end.
    Tavlek::ApplicationDetails::ClearPresets();
    Tavlek::ApplicationDetails::Add(Tavlek::ApplicationSkin::E0_ZUV, details);
    Tavlek::ApplicationDetails::CurrentSkin = Tavlek::ApplicationSkin::E0_ZUV;
    manager->Links.SupportAddress = "support@tavlek.example";
    const ZuvTest::RecordOnlyDevice device;
    ZuvTest::LogCapture log;

    manager->SendSupportMail();

    ASSERT_EQ(Engine::Device::RecordedURLs().size(), 1u);
    const std::string address = Engine::Device::RecordedURLs()[0];
    const std::string identifier = Engine::Device::UniqueIdentifier();
    // rfind with position 0 is a prefix test: it yields 0 only when the address begins with this
    // text.
    EXPECT_EQ(address.rfind("mailto:support@tavlek.example?subject=Support%20For%20Little%20Diner&body=", 0), 0u);
    for (const std::string& part :
         {std::string("UTC%20Time%3A"), std::string("Game%3AE0_ZUV"), std::string("Version%3A2.0.0"),
          "Reference%20ID%3A" + identifier, "%20OS%3A" + ViewManager::EscapeURL(Engine::Device::OperatingSystem()),
          ViewManager::EscapeURL(Engine::Device::Model()), std::string("Code%3A%0A"), "Lang%3A" + CommonUIFunction::GetLanguage(),
          std::string("Dear%20Tavlek%2C%20%0A")})
        EXPECT_NE(address.find(part), std::string::npos) << part;
    // In a mailto address a plus sign stands for itself, so blanks have to be written as %20.
    EXPECT_EQ(address.find('+'), std::string::npos);
    EXPECT_EQ(address.find(' '), std::string::npos);

    // The log names the address alone: the query carries the device and the player's account.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "mailto:support@tavlek.example"));
    for (const auto& [type, text] : log.Lines()) EXPECT_EQ(text.find('?'), std::string::npos) << text;
    Tavlek::ApplicationDetails::ClearPresets();
}

TEST_F(ViewManagerTest, CrossPromotionLinksNeedTheirSettings) {
    const ZuvTest::RecordOnlyDevice device;
    manager->Links.CrossPromotionHost = "links.example.com";
    manager->Links.OrlunLinkId = "orlun1";
    manager->Links.FenlagLinkId = "fenlag1";
    manager->Links.FenlagCampaign = "spring";
    manager->OpenOrlunLink();
    manager->OpenFenlagLink();
    // This call adds no third address, because its link id was never set here.
    manager->OpenKesmitLink();
    EXPECT_EQ(Engine::Device::RecordedURLs(), (std::vector<std::string>{"https://links.example.com/orlun1?pid=zuv",
                                                                       "https://links.example.com/fenlag1?pid=spring"}));
}

TEST_F(ViewManagerTest, TweenerTextBreaksWhereTheFieldBreaks) {
    Engine::GameObject* object = Engine::UI::CreateUIObject("Dialog");
    Engine::UI::RectTransform::Of(object)->SetSizeDelta({2000, 400});
    auto* field = object->AddComponent<Engine::UI::Text>();
    field->SetFontSize(40);
    // The two \r\n pairs come out as one line break, while the lone \n vanishes and joins the
    // words on either side. Width 2000 keeps wrapping out of this case.
    EXPECT_EQ(manager->GetTweenerText(field, "First part.\r\n\r\nSecond\npart."), "First part.\nSecondpart.");
    EXPECT_EQ(field->text(), "");

    // A narrow field wraps, and each wrapped line ends without its blank.
    Engine::UI::RectTransform::Of(object)->SetSizeDelta({300, 400});
    const std::string wrapped = manager->GetTweenerText(field, "one two three four five six");
    EXPECT_NE(wrapped.find('\n'), std::string::npos);
    EXPECT_EQ(wrapped.find(" \n"), std::string::npos);
}

}  // namespace
