/*
 * Checks the panel that reveals finished dishes, from the first animation to the return to the
 * kitchen. One test cooks and collects real dishes and compares the stored result; the others open
 * the panel with hand-made dish data and stop at chosen moments of game time. The fixture notes
 * when a dish was set up, and At runs to an offset from that point, so offsets have to rise within
 * a dish. Every hand-made dish shares recipe 1 of the running service, and the time scale is
 * global, so both carry over from one step of a test to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/AnimatedBackgroundView.h"
#include "core/views/ViewManager.h"
#include "data/business/ConfigurationEntities.h"
#include "data/business/MagicPowderEffect.h"
#include "data/business/Recipe.h"
#include "data/business/UserCookSpot.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserData.h"
#include "data/business/UserEventChallengeRecipe.h"
#include "data/business/UserRecipe.h"
#include "events/ChefChallengePanelView.h"
#include "events/EventPanelView.h"
#include "kitchen/GachaRecipeResultPanelView.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/kitchen/KitchenFixture.h"

namespace {

using ZUV::Services::GachaRecipeData;
using ZUV::Views::GachaRecipeResultPanelView;

// Has no WHERE clause, so it finishes every tutorial step and no tutorial screen gets between the
// script and the panel.
constexpr const char* kTutorialDone = "UPDATE user_tutorial SET action_type = 'Finished';";
const std::string kPanel = "Canvas/GachaRecipeResultPanelView/Content/";
const std::string kCook = "Canvas/GachaRecipePanelView/Content/";
// The count-up of every dish starts this long after the dish's set-up.
constexpr double kCountStart = 8.56;

class GachaRecipeResultPanelTest : public ZuvTest::KitchenFixture {
protected:
    // The game is opened again on the changed data, so the panel pointer has to be taken after
    // that and not before.
    void SetUp() override {
        KitchenFixture::SetUp();
        ReopenWith(kTutorialDone);
        panel = Views()->GachaRecipeResultPanelView.Get();
    }
    // The time scale is static and outlives the test. Setting it back here covers a test that
    // stops early while the scale is 0, which would otherwise freeze the next one.
    void TearDown() override {
        Engine::Time::timeScale = 1;
        KitchenFixture::TearDown();
    }

    // A dish of recipe 1 with the progress given; the recipe itself is unlocked and rated for it.
    GachaRecipeData Dish(int fromRating, int toRating, int fromNumerator, int fromDenominator, int toNumerator,
                         int toDenominator, int fvGain) {
        // Besides filling the data, this changes the live recipe: after several calls recipe 1
        // holds the rating of the last one. The panel's starting values travel in the data itself,
        // so dishes of different ratings can still be prepared together.
        GachaRecipeData data;
        data.UserRecipe = service->GetUserRecipe(1);
        data.UserRecipe->SetIsUnlocked(true);
        data.UserRecipe->SetRating(toRating);
        service->UpdateRecipeRating(*data.UserRecipe);
        data.FromRating = fromRating;
        data.ToRating = toRating;
        data.FromNumerator = fromNumerator;
        data.FromDenominator = fromDenominator;
        data.ToNumerator = toNumerator;
        data.ToDenominator = toDenominator;
        // 100 is an arbitrary base; what the panel shows is the difference, so a gain of 12
        // becomes "+12 FV".
        data.FromFV = 100;
        data.ToFV = 100 + fvGain;
        return data;
    }
    // Stays at rating 5 with no FV gain, so the progress counts gem steps out of 10. Going from 9
    // to 0 stands for the tenth step being reached and the count starting over.
    GachaRecipeData GemDish(int from, int to) {
        GachaRecipeData data = Dish(5, 5, from, 10, to, 10, 0);
        data.EarnGemStep = true;
        return data;
    }
    // The start is noted before the panel is set up, since its animations are timed from that
    // moment.
    void Open(std::vector<GachaRecipeData> list) {
        started = Engine::Time::time;
        panel->Show(true);
        panel->Init(std::move(list));
    }
    // Runs to `t` seconds after the dish was set up.
    void At(double t) { Engine::Application::RunFor(started + t - Engine::Time::time); }
    // Moves on and restarts the clock for At, because the next dish is set up by this tap. A
    // failed ASSERT leaves this helper but not the calling test.
    void NextDish(const std::string& button) {
        ASSERT_EQ(Run("tap " + kPanel + "ButtonContainer/" + button), "");
        started = Engine::Time::time;
    }

    float Alpha(const Engine::Ref<Engine::UI::Image>& image) const { return image->color().a; }
    // One character per star, so a rating of 3 reads "***.." and a mismatch is visible at once in
    // the failure text.
    std::string Stars() const {
        std::string stars;
        for (const auto& star : panel->RatingStarList) stars += star->sprite().name == "icon_star" ? '*' : '.';
        return stars;
    }
    // The two progress displays exclude each other, so the visible container decides which count
    // is read.
    std::string ProgressText() const {
        return panel->GemProgressContainer->activeSelf() ? panel->GemProgressText->text() : panel->FVProgressText->text();
    }
    // What a dish looks like once revealed.
    std::string FinalState() const {
        // Gathers the layout, texts and buttons into one string, so that a skipped reveal can be
        // compared with one that ran to its end. The fill is rounded to whole percent to absorb
        // float error; the alphas are cut to integers, so a fade that stops at 0.9 shows as 0 and
        // fails the comparison.
        const auto* banner = Engine::UI::RectTransform::Of(panel->TopBanner->gameObject());
        const auto* plate = Engine::UI::RectTransform::Of(panel->RecipeBackground->gameObject());
        const float fill = panel->GemProgressContainer->activeSelf() ? panel->GemProgress->fillAmount()
                                                                      : panel->FVProgress->fillAmount();
        return Stars() + " " + ProgressText() + " fill " + std::to_string(static_cast<int>(fill * 100 + 0.5f)) +
               " banner " + std::to_string(static_cast<int>(banner->sizeDelta().x)) + "," +
               std::to_string(static_cast<int>(banner->anchoredPosition().y)) + " alpha " +
               std::to_string(static_cast<int>(Alpha(panel->TopBanner))) + " plate " +
               std::to_string(static_cast<int>(plate->anchoredPosition().x)) + " title " +
               std::to_string(panel->TitleText->gameObject()->activeSelf()) + " gain " +
               std::to_string(panel->FVGainText->gameObject()->activeSelf()) + " serve " +
               std::to_string(panel->ServeButton->activeSelf()) + " confirm " +
               std::to_string(panel->ConfirmButton->activeSelf()) + " " + panel->ConfirmButtonText->text() +
               " skip " + std::to_string(panel->SkipAnimationButton->activeSelf()) + " info " +
               std::to_string(static_cast<int>(panel->InfoContainer->alpha()));
    }

    std::string UIAnimatorAnimation() const {
        // No current track entry gives an empty string, which differs from the animation that is
        // named "None".
        const auto entry = panel->UIAnimator->AnimationState()->GetCurrent();
        return entry ? entry->animationName() : std::string();
    }

    GachaRecipeResultPanelView* panel = nullptr;
    // In game time, the same clock At reads. While the time scale is 0 that clock stands still, so
    // a frozen test has to run for a plain duration instead.
    double started = 0;
};

TEST_F(GachaRecipeResultPanelTest, ADishCookedInTheKitchenIsCollectedRevealedServedAndTheKitchenComesBack) {
    Commit();
    // Taken before cooking and after a Commit, as the base for the coin check at the end.
    const int coinsBefore = std::stoi(Stored("SELECT user_coin FROM user_data"));
    ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 1.5\n"
                  "tap " + kCook + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/MeatRow/ElementGrid/"
                  "Ingredient101/IngredientButton\n"
                  "tap " + kCook + "IngredientContainer/IngredientScrollRect/IngredientRowGrid/VegeRow/ElementGrid/"
                  "Ingredient301/IngredientButton\nframes 15\n"
                  "tap " + kCook + "IngredientContainer/OpenToolContainerButton\n"
                  "tap " + kCook + "ToolContainer/ToolArea/ToolElementGrid/ToolElement0/SelectButton\n"
                  "tap " + kCook + "ToolContainer/CookButton\nwait 1\n"),
              "");
    auto& spot = *service->GetUserCookSpot(1);
    ASSERT_EQ(spot.ActionType(), "Cook");
    // Uses the remaining time reported by the spot instead of a fixed number, with 2 seconds to
    // spare for the change to "Complete".
    Engine::Application::RunFor(spot.RemainTime() + 2.0);
    ASSERT_EQ(spot.ActionType(), "Complete");

    ASSERT_EQ(Run("tap " + SpotPath(1) + "\nwait 3\n"), "");
    ASSERT_TRUE(panel->gameObject()->activeSelf()) << "the panel opens at the white point";
    // A copy, because the list is still needed after the panel has closed.
    const std::vector<GachaRecipeData> dishes = panel->GachaRecipeDataList();
    ASSERT_FALSE(dishes.empty());
    // Adds up what serving should bring. Challenge dishes are left out, since they pay nothing
    // here.
    int served = 0;
    for (const auto& dish : dishes)
        if (!dish.UserChefChallengeRecipe && !dish.UserEventChallengeRecipe)
            served += service->GetRecipeServeCoin(dish.UserRecipe->RecipeId(), dish.IsShiny);
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        // 14 seconds is longer than the slowest reveal, so the button at the end is there to tap.
        // Which button it is depends on whether the dish went to a challenge.
        ASSERT_EQ(Run("wait 14\n"), "");
        const bool challenge = dishes[i].UserChefChallengeRecipe || dishes[i].UserEventChallengeRecipe;
        ASSERT_EQ(Run("tap " + kPanel + "ButtonContainer/" + (challenge ? "ConfirmButton" : "ServeButton")), "") << i;
    }
    ASSERT_EQ(Run("wait 2\n"), "");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // A dish that filled a chef challenge slot leads to the board first.
    const bool chef = std::ranges::any_of(dishes, [](const auto& dish) { return dish.UserChefChallengeRecipe != nullptr; });
    EXPECT_EQ(Views()->ChefChallengePanelView->IsShowing(), chef);
    // The board lies over the kitchen and has to be closed before the checks on the kitchen's own
    // views can hold.
    if (chef) {
        ASSERT_EQ(Run("wait 2\ntap Canvas/ChefChallengePanelView/Content/CloseButton\nwait 0.5"), "");
    }
    EXPECT_FALSE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
    EXPECT_TRUE(Active("MapView/KitchenContainer/CookSpotContainer"));
    EXPECT_TRUE(Views()->HUDView->gameObject()->activeInHierarchy());

    Commit();
    EXPECT_EQ(std::stoi(Stored("SELECT user_coin FROM user_data")), coinsBefore + served);
    EXPECT_EQ(Stored("SELECT action_type FROM user_cook_spot WHERE spot = 1"), "Idle");
    // Keeps the last dish per recipe, because later entries overwrite earlier ones. If recipe 4
    // came up twice, the stored row would hold the second dish's ToFV and ToRating and the first
    // would not match. The pointers lead into dishes, which isn't changed after this.
    std::map<int, const GachaRecipeData*> last;
    for (const auto& dish : dishes) last[dish.UserRecipe->RecipeId()] = &dish;
    for (const auto& [recipeId, dish] : last) {
        const std::string row = " FROM user_recipe WHERE recipe_id = " + std::to_string(recipeId);
        EXPECT_EQ(Stored("SELECT is_unlocked" + row), "1");
        EXPECT_EQ(std::stoi(Stored("SELECT fv" + row)), dish->ToFV);
        EXPECT_EQ(std::stoi(Stored("SELECT rating" + row)), dish->ToRating);
    }
}

// The reveal's moments, one table per kind of progress, in seconds after the dish's set-up.
struct Moment {
    // Measured from the dish's set-up, so the table entries can be written as kCountStart plus an
    // offset.
    double at;
    std::string stars;     // the rating the stars show
    // Left empty where the count is still moving or not worth fixing; the test then skips this
    // check.
    std::string progress;  // the shown count
    bool button;           // the serve button shown
};

TEST_F(GachaRecipeResultPanelTest, EachKindOfProgressRevealsOnGameTime) {
    // Moments come in close pairs around a change, which pins its time without relying on an exact
    // frame. In the same-rating case the button is absent at 1.76 s after the count starts and
    // present at 1.84 s, so it appears within that 0.08 s. A gained rating takes longest, with the
    // button between 3.86 s and 3.94 s.
    const struct {
        const char* name;
        GachaRecipeData dish;
        std::vector<Moment> moments;
    } kinds[] = {
        {"same rating", Dish(2, 2, 2, 10, 6, 10, 4),
         {{kCountStart - 0.02, "**...", "2/10", false},
          {kCountStart + 0.6, "**...", "6/10", false},
          {kCountStart + 1.76, "**...", "6/10", false},
          {kCountStart + 1.84, "**...", "6/10", true}}},
        // d = (10 - 6) / 10 = 0.4: the old bar fills in 0.4 s, the new one in 0.6 s.
        {"rating gained", Dish(2, 3, 6, 10, 6, 20, 10),
         {{kCountStart + 0.3, "**...", "", false},
          {kCountStart + 0.42, "**...", "", false},
          {kCountStart + 1.1, "**...", "6/20", false},
          {kCountStart + 1.58, "**...", "6/20", false},
          {kCountStart + 1.64, "***..", "6/20", false},
          {kCountStart + 3.86, "***..", "6/20", false},
          {kCountStart + 3.94, "***..", "6/20", true}}},
        {"gem step", GemDish(3, 4),
         {{kCountStart + 0.3, "*****", "4/10", false},
          {kCountStart + 1.76, "*****", "4/10", false},
          {kCountStart + 1.84, "*****", "4/10", true}}},
        {"gem steps completed", GemDish(9, 0),
         {{kCountStart + 0.3, "*****", "0/10", false},
          {kCountStart + 2.96, "*****", "0/10", false},
          {kCountStart + 3.04, "*****", "0/10", true}}},
    };
    for (const auto& kind : kinds) {
        // Adds the kind's name to any failure below, since the same checks run for four dishes.
        SCOPED_TRACE(kind.name);
        Open({kind.dish});
        // The skip button comes in between these two moments, at about 0.8 s, whatever the kind of
        // progress.
        At(0.78);
        EXPECT_FALSE(panel->SkipAnimationButton->activeSelf());
        At(0.82);
        EXPECT_TRUE(panel->SkipAnimationButton->activeSelf());
        // The stars pop 0.15 s apart once the plate is in.
        At(3.85);
        // At 3.85 s the first star has begun to show and the second hasn't; 0.15 s later the
        // second has and the third hasn't.
        EXPECT_GT(Alpha(panel->RatingStarList[0]), 0);
        EXPECT_EQ(Alpha(panel->RatingStarList[1]), 0);
        At(4.0);
        EXPECT_GT(Alpha(panel->RatingStarList[1]), 0);
        EXPECT_EQ(Alpha(panel->RatingStarList[2]), 0);
        for (const Moment& moment : kind.moments) {
            // The moments of a kind have to be listed in rising order, because the run length is
            // the distance from the present time.
            At(moment.at);
            EXPECT_EQ(Stars(), moment.stars) << moment.at;
            if (!moment.progress.empty()) {
                EXPECT_EQ(ProgressText(), moment.progress) << moment.at;
            }
            EXPECT_EQ(panel->ServeButton->activeSelf(), moment.button) << moment.at;
        }
        // Closed before the next kind opens, so that its reveal starts from a fresh set-up.
        panel->Close();
    }
}

TEST_F(GachaRecipeResultPanelTest, TheRatingGainFillsTheOldBarThenTheNewOneAndTheStarFlies) {
    Open({Dish(2, 3, 6, 10, 6, 20, 10)});
    // Halfway through the 0.4 s that the old bar takes: the count from 6 to 10 has reached 8.
    At(kCountStart + 0.2);
    EXPECT_EQ(ProgressText(), "8/10") << "counted over the old denominator";
    // The bar starts at 6/10 and has 0.4 left to fill, so after 0.2 s it stands near 0.6 + 0.4 *
    // 0.51 = 0.81.
    EXPECT_NEAR(panel->FVProgress->fillAmount(), 0.6f + 0.4f * 0.2f / 0.39f, 0.05f) << "full in d - 0.01 s";
    // The new bar starts at 0.4 s and takes 0.6 s, so this is its midpoint. It heads for 6/20 =
    // 0.3 and should show 0.15.
    At(kCountStart + 0.7);
    EXPECT_NEAR(panel->FVProgress->fillAmount(), 0.15f, 0.03f) << "half of the new bar's 0.3";
    EXPECT_GT(Alpha(panel->EffectIcon), 0) << "the star is on its way";
    // By now the star has landed: the flying icon is hidden again and the third star is lit.
    At(kCountStart + 1.7);
    EXPECT_EQ(Alpha(panel->EffectIcon), 0) << "it vanished on arrival";
    EXPECT_EQ(Stars(), "***..");

    // A dish that reaches the top has no second half.
    panel->Close();
    // Rating 5 has no further bar to fill, so after the old one is full the display stays at
    // 10/10.
    Open({Dish(4, 5, 6, 10, 10, 10, 10)});
    At(kCountStart + 0.7);
    EXPECT_EQ(ProgressText(), "10/10");
    EXPECT_FLOAT_EQ(panel->FVProgress->fillAmount(), 1);
}

TEST_F(GachaRecipeResultPanelTest, AtTimeScaleZeroTheRevealStands) {
    Open({Dish(2, 2, 2, 10, 6, 10, 4)});
    Engine::Time::timeScale = 0;
    // Runs 20 seconds, longer than a whole reveal, yet neither button may show because the game
    // clock hasn't moved.
    Engine::Application::RunFor(20);
    EXPECT_FALSE(panel->SkipAnimationButton->activeSelf());
    EXPECT_FALSE(panel->ServeButton->activeSelf());
    Engine::Time::timeScale = 1;
}

TEST_F(GachaRecipeResultPanelTest, ASkipAtAnyMomentLandsWhereTheRevealEnds) {
    const struct {
        const char* name;
        GachaRecipeData dish;
        // Tells whether a gem is still flying just after a skip, which is expected when a round of
        // gem steps was completed.
        bool gemFlies;
    } kinds[] = {
        {"same rating", Dish(2, 2, 2, 10, 6, 10, 4), false},
        {"rating gained", Dish(2, 3, 6, 10, 6, 20, 10), false},
        {"gem step", GemDish(3, 4), false},
        {"gem steps completed", GemDish(9, 0), true},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Open({kind.dish});
        // Lets the reveal run to its end first; the string taken here is the yardstick for the
        // skips below.
        At(14);
        const std::string revealed = FinalState();
        // The glow ends at 0.7 here but stays at 0 after a skip. That difference is wanted, so it
        // is checked apart and isn't part of FinalState.
        EXPECT_FLOAT_EQ(Alpha(panel->RotateBg), 0.7f);
        panel->Close();
        // The moments reach from shortly after the skip button appears, through the stars, into
        // the count itself, so a skip meets a different set of running animations each time.
        for (double skipAt : {1.0, 2.0, 3.9, 5.5, kCountStart + 0.1, kCountStart + 0.45, kCountStart + 1.2}) {
            Open({kind.dish});
            At(skipAt);
            ASSERT_EQ(Run("tap " + kPanel + "SkipAnimationButton"), "") << skipAt;
            // A short step, so that the flying icon is looked at before it can arrive.
            Engine::Application::RunFor(0.05);
            EXPECT_EQ(Alpha(panel->EffectIcon) > 0, kind.gemFlies) << skipAt;
            // Gives anything still running time to finish; an animation that survived the skip
            // would move a value away from the expected end.
            Engine::Application::RunFor(2);
            EXPECT_EQ(FinalState(), revealed) << skipAt;
            EXPECT_EQ(Alpha(panel->RotateBg), 0) << "the glow stays hidden after a skip";
            EXPECT_EQ(UIAnimatorAnimation(), "Loop");
            panel->Close();
        }
    }
}

TEST_F(GachaRecipeResultPanelTest, TitlesAndEffectTextsFillTheirPlaceholders) {
    const auto text = [this](const char* key) { return service->GetUIText(key); };
    // A new dish with 12 FV gained; the flag decides the title, as a known dish gets another text
    // further down.
    auto newDish = Dish(1, 2, 0, 10, 2, 20, 12);
    newDish.IsNew = true;
    Open({newDish});
    EXPECT_EQ(panel->TitleText->text(), text("GachaRecipeResultPanelText1"));
    EXPECT_EQ(panel->FVGainText->text(), "+12 FV");
    panel->Close();

    Open({GemDish(3, 4)});
    EXPECT_EQ(panel->TitleText->text(), text("GachaRecipeResultPanelText3"));
    EXPECT_EQ(panel->ChallengeTitleText->text(), text("GachaRecipeResultPanelText3"));
    // A gem step brings no FV, so the gain text is empty instead of reading "+0 FV".
    EXPECT_EQ(panel->FVGainText->text(), "");
    EXPECT_TRUE(panel->GemProgressContainer->activeSelf());
    EXPECT_FALSE(panel->FVProgressContainer->activeSelf());
    panel->Close();

    // The amount is a fraction that is shown as a percentage, so 0.25 becomes "+25%".
    const struct {
        const char* type;
        float amount;
        std::string shown;
    } effects[] = {
        {"FVBuff", 0.25f, "Flavour +25%!"},
        {"RefundIngredient", 0, "Your " + service->GetOtherText("IngredientName", 101) + " came back!"},
        {"ShinyDish", 0, text("MagicPowderShinyDishText")},
    };
    for (const auto& effect : effects) {
        auto dish = Dish(2, 2, 2, 10, 6, 10, 4);
        dish.MagicPowderEffect = std::make_shared<ZUV::Business::MagicPowderEffect>();
        dish.MagicPowderEffect->SetEffectType(effect.type);
        dish.MagicPowderEffect->SetAmount(effect.amount);
        // Set for all three effects, but only the refund text has a place for the ingredient's
        // name.
        dish.RefundIngredientId = 101;
        Open({dish});
        EXPECT_TRUE(panel->MagicPowderEffectContainer->activeSelf());
        EXPECT_EQ(panel->MagicPowderEffectText->text(), effect.shown) << effect.type;
        EXPECT_EQ(panel->FVGainText->text(), "+4 FV");
        EXPECT_EQ(panel->TitleText->text(), text("GachaRecipeResultPanelText2"));
        panel->Close();
    }
}

TEST_F(GachaRecipeResultPanelTest, ThreeDishesArePaidAtOnceAndEachServeButtonShowsItsOwnAmount) {
    auto shiny = Dish(2, 2, 2, 10, 6, 10, 4);
    shiny.IsShiny = true;
    Dish(2, 2, 2, 10, 6, 10, 4);
    const int plain = service->GetRecipeServeCoin(1, false);
    const int sparkling = service->GetRecipeServeCoin(1, true);
    const int coins = service->UserData()->UserCoin();
    // The two prices have to differ, or the button amounts checked below could not tell the shiny
    // dish from the plain ones.
    ASSERT_GT(sparkling, plain);
    Open({Dish(2, 2, 2, 10, 6, 10, 4), shiny, Dish(2, 2, 6, 10, 8, 10, 2)});
    // The whole payment happens when the panel is set up. With prices of 10 and 20 the three
    // dishes would add 40 coins here and nothing more later.
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 2 * plain + sparkling) << "paid before any reveal";
    EXPECT_TRUE(panel->ShinyDishText->activeSelf() == false);

    // One row per dish in the order opened. The count of dishes left goes 2, 1 and then empty, and
    // the last button changes its label from next to okay.
    const struct {
        int coins;
        const char* label;
        const char* remaining;
        bool shiny;
    } steps[] = {{plain, "NextText", "2", false}, {sparkling, "NextText", "1", true}, {plain, "OkayText", "", false}};
    for (const auto& step : steps) {
        EXPECT_EQ(panel->ShinyDishText->activeSelf(), step.shiny);
        // Stops before, during and after the animation's entry, because a shiny dish uses its own
        // pair of entry and loop animations.
        At(1.5);
        EXPECT_EQ(UIAnimatorAnimation(), "None");
        At(3.0);
        EXPECT_EQ(UIAnimatorAnimation(), step.shiny ? "ShinyTransitionIn" : "TransitionIn");
        At(14);
        EXPECT_EQ(UIAnimatorAnimation(), step.shiny ? "ShinyLoop" : "Loop");
        EXPECT_EQ(panel->ServeCoinText->text(), std::to_string(step.coins));
        EXPECT_EQ(panel->ConfirmButtonText->text(), service->GetUIText(step.label));
        // Tests the first character, so an empty string means the bubble should be hidden.
        if (*step.remaining) {
            EXPECT_EQ(panel->RemainDishCountText->text(), step.remaining);
            EXPECT_EQ(panel->RemainDishCountBubble->alpha(), 1);
        } else {
            EXPECT_EQ(panel->RemainDishCountBubble->alpha(), 0);
        }
        // The back key presses the shown button.
        ASSERT_EQ(Run("back"), "");
        // The back key sets up the next dish without going through NextDish, so the clock has to
        // be restarted by hand.
        started = Engine::Time::time;
        Engine::Application::RunFor(0.1);
    }
    EXPECT_EQ(service->UserData()->UserCoin(), coins + 2 * plain + sparkling) << "serving only moves on";
    Engine::Application::RunFor(2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// While the reveal runs there is no button for the back key to press, so it falls through to the
// quit dialog and the panel stays open behind it.
TEST_F(GachaRecipeResultPanelTest, TheBackKeyDuringTheRevealOpensTheQuitDialog) {
    Open({Dish(2, 2, 2, 10, 6, 10, 4)});
    At(2);
    ASSERT_EQ(Run("back"), "");
    EXPECT_TRUE(Views()->QuitGamePanelView->IsShowing());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(GachaRecipeResultPanelTest, AnEmptyListReturnsToTheKitchenAndARecipeWithoutSpriteShowsTheDummy) {
    // With no dish to show, the panel closes by itself and leaves neither its background nor an
    // open panel behind.
    Open({});
    Engine::Application::RunFor(2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(Views()->AnimatedBackgroundView->gameObject()->activeSelf());
    EXPECT_FALSE(Views()->HasDisplayPanel());

    auto dish = Dish(2, 2, 2, 10, 6, 10, 4);
    const auto recipe = dish.UserRecipe->Recipe();
    // A copy gets the unknown icon name, so the recipe shared with the service keeps its own.
    auto unknown = std::make_shared<ZUV::Business::Recipe>(*recipe);
    unknown->SetIcon("no_such_recipe_sprite");
    dish.UserRecipe->SetRecipe(unknown);
    Open({dish});
    // Put back straight after the set-up. The icon was chosen during Open, so the check below
    // still sees the dummy.
    dish.UserRecipe->SetRecipe(recipe);
    EXPECT_EQ(panel->RecipeIcon->sprite().name, "recipe_dummy");
}

TEST_F(GachaRecipeResultPanelTest, AChallengeDishEarnsNothingHereAndEndsOnTheConfirmButton) {
    auto chef = Dish(2, 2, 2, 10, 6, 10, 4);
    // A default-made object is enough here: its presence marks the dish as a chef challenge, and
    // the shown progress comes from the dish data.
    chef.UserChefChallengeRecipe = std::make_shared<ZUV::Business::UserChefChallengeRecipe>();
    chef.ChefChallengeRecipeProgress = 2;
    auto event = Dish(2, 2, 2, 10, 6, 10, 4);
    event.UserEventChallengeRecipe = std::make_shared<ZUV::Business::UserEventChallengeRecipe>();
    const int coins = service->UserData()->UserCoin();
    Open({chef, event});
    // Neither dish is paid for, unlike ordinary dishes, which are paid during set-up.
    EXPECT_EQ(service->UserData()->UserCoin(), coins);
    EXPECT_EQ(panel->TopBanner->sprite().name, "cook_banner_top_challenge");
    EXPECT_EQ(panel->ChefChallengeProgressText->text(), "2/9");
    At(14);
    EXPECT_FALSE(panel->FVGainText->gameObject()->activeSelf()) << "a chef challenge dish shows no FV gain";
    EXPECT_TRUE(panel->ChallengeTitleText->gameObject()->activeSelf());
    EXPECT_EQ(panel->TopChefChallengeContainer->alpha(), 1);
    EXPECT_TRUE(panel->ConfirmButton->activeSelf());
    EXPECT_FALSE(panel->ServeButton->activeSelf());
    NextDish("ConfirmButton");
    EXPECT_EQ(panel->TopBanner->sprite().name, "cook_banner_top_event");
    // Counted from the tap that set up the second dish, late enough for the skip button to be
    // there.
    At(1);
    ASSERT_EQ(Run("tap " + kPanel + "SkipAnimationButton"), "") << "shown from the table runner on";
    EXPECT_EQ(Engine::UI::RectTransform::Of(panel->TopBanner->gameObject())->sizeDelta().x, 508);
    EXPECT_TRUE(panel->TopEventChallengeContainer->activeSelf());
    // Unlike the chef challenge dish before it, an event dish does show its FV gain.
    EXPECT_TRUE(panel->FVGainText->gameObject()->activeSelf());
    EXPECT_EQ(panel->ConfirmButtonText->text(), service->GetUIText("OkayText"));
}

TEST_F(GachaRecipeResultPanelTest, TheLastButtonHandsOffOnceAndAChefSlotWinsOverAnEventSlot) {
    // A real slot of the service, filled through the service a few lines on, because the board
    // that opens at the end shows it.
    const auto slot = service->GetUserChefChallengeRecipe(1);
    auto chef = Dish(2, 2, 2, 10, 6, 10, 4);
    chef.UserChefChallengeRecipe = slot;
    chef.ChefChallengeRecipeProgress = 1;
    service->AssignChefChallengeRecipe(*slot, *chef.UserRecipe, false);
    auto event = Dish(2, 2, 2, 10, 6, 10, 4);
    event.UserEventChallengeRecipe = std::make_shared<ZUV::Business::UserEventChallengeRecipe>();
    Open({chef, event});
    At(14);
    NextDish("ConfirmButton");
    At(14);
    ASSERT_EQ(Run("tap " + kPanel + "ButtonContainer/ConfirmButton"), "");
    // The white-out covers the screen only later: a second tap must not hand the dishes off again.
    EXPECT_NE(Run("frames 1\ntap " + kPanel + "ButtonContainer/ConfirmButton"), "");
    ASSERT_EQ(Run("wait 3"), "");
    // Both kinds of challenge are in the list, and the chef challenge board is the one that opens.
    EXPECT_TRUE(Views()->ChefChallengePanelView->IsShowing());
    EXPECT_FALSE(Views()->EventPanelView->IsShowing());
    ASSERT_EQ(Run("tap Canvas/ChefChallengePanelView/Content/CloseButton\nwait 0.5"), "");
    // Closing the board must leave nothing behind; a second hand-off would have opened another
    // panel.
    EXPECT_FALSE(Views()->HasDisplayPanel()) << "the board was shown once";
}

}  // namespace
