/*
 * Reveals the dishes of one cooking one at a time, then sends the player on to a challenge board
 * or back to the kitchen. Init serves the ordinary dishes at once and shows the first; a tap on
 * the final button shows the next until the list runs out, and Handoff then picks the destination.
 * For each dish the setup methods fill the widgets with its starting values, and the
 * RewardAnimation routine moves them to the final ones. A skip stops that routine and sets the
 * same end state directly, so a change to where the animation ends belongs in
 * OnSkipAnimationButtonClick too. The methods share the current dish, an index that already points
 * past it, the reveal clock and the last two tweens.
 */
#include "kitchen/GachaRecipeResultPanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/views/GameOverlayView.h"
#include "core/views/RectLayoutExtensions.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/MagicPowderEffect.h"
#include "data/business/Recipe.h"
#include "data/business/Tag.h"
#include "data/business/UserChefChallengeRecipe.h"
#include "data/business/UserData.h"
#include "data/business/UserRecipe.h"
#include "data/business/UserStats.h"
#include "data/business/Vocabularies.h"
#include "events/ChefChallengePanelView.h"
#include "events/EventPanelView.h"
#include "core/views/UISprite.h"
#include "kitchen/HUDView.h"
#include "kitchen/PlayerSpot.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Also the number of stars BuildPlate creates: StarFlight clamps to this value before it indexes
// the star list, so the two must change together.
constexpr int kTopRating = 5;
// The rate-us prompt waits until the diner is past this level.
constexpr int kRateUsAboveLevel = 5;
// The banner and plate end values are shared by the animated reveal and the skip, so both finish
// with the same layout.
constexpr float kBannerY = 345;
constexpr float kBannerHeight = 128;
constexpr float kPlateStartX = 890;
constexpr float kPlateEndX = -10;
// Used when the icon is built and again before each reveal, because StarFlight and RiseEffectIcon
// move it away from here.
constexpr Engine::Vector2 kEffectIconStart{125, -221};

Engine::UI::RectTransform* RectOf(const Engine::Component* widget) { return Engine::UI::RectTransform::Of(widget->gameObject()); }

// Sets the whole colour, not just the alpha: a tint on the graphic is replaced by white.
void SetAlpha(Engine::UI::Graphic* graphic, float alpha) { graphic->SetColor({1, 1, 1, alpha}); }

void SetAnchoredX(Engine::UI::RectTransform* rect, float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }

// Grows to `peak` and settles back to 1.
Engine::Tween Pulse(Engine::Transform* transform, float peak, float up, float down) {
    // The returned handle covers the growing half alone. The settling tween starts when that half
    // completes and is not passed to the caller.
    return Engine::TweenScale(transform, peak, up).OnComplete([transform, down] { Engine::TweenScale(transform, 1, down); });
}

// Takes the text by value because ReplaceAll edits in place; the caller's string stays as it was.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    Engine::ReplaceAll(text, from, to);
    return text;
}

}  // namespace

// Decides two things that must agree: such a dish is left out of the serving in Init, and its
// reveal ends with the confirm button in place of the serve button.
bool GachaRecipeResultPanelView::IsChallengeDish(const Services::GachaRecipeData& data) {
    return data.UserChefChallengeRecipe || data.UserEventChallengeRecipe;
}

// Takes over the list and can run again on the same panel: subscriptions are cleared and the index
// restarts, while the skeleton is loaded on the first run and kept.
void GachaRecipeResultPanelView::Init(std::vector<Services::GachaRecipeData> gachaRecipeDataList) {
    ClearDisposables();
    if (auto* manager = ViewManager()) manager->ShowAnimatedBackground("Yellow", 5);
    if (!_inited) {
        UIAnimator->Init(kSkeletonPath);
        _inited = true;
    }
    _currentIndex = 0;
    _gachaRecipeDataList = std::move(gachaRecipeDataList);
    const auto& service = UserService();
    // Serving happens here for the whole list, before the first reveal. The serve button later
    // just advances, so skipping an animation cannot change what was served.
    for (const auto& data : _gachaRecipeDataList)
        if (data.UserRecipe && !IsChallengeDish(data)) service->ServeUserRecipe(*data.UserRecipe, data.IsShiny);
    // A cooking yields a dish; with none there is nothing to reveal, so the kitchen comes back.
    if (!CheckUpdateNextRecipe()) Handoff();
    RefreshLanguage();
}

// Shows the dish at the index and returns true, or returns false and changes nothing once the list
// is used up. OnConfirmButtonClick and Init rely on that false to start the hand-off.
bool GachaRecipeResultPanelView::CheckUpdateNextRecipe() {
    if (_currentIndex >= static_cast<int>(_gachaRecipeDataList.size())) return false;
    // The dish is copied into a member, which the reveal routine and the tween callbacks read
    // while they run. The next assignment comes after a final button is tapped, and those buttons
    // appear once a reveal has ended or been skipped.
    _gachaRecipeData = _gachaRecipeDataList[static_cast<std::size_t>(_currentIndex)];
    SetUpBanner();
    SetUpRecipe();
    SetUpTitlesAndProgress();
    SetUpMagicPowderEffect();
    StartRoutine(RewardAnimation());
    // From here on the index equals the number of dishes shown so far. With three dishes it is 1
    // during the first reveal, and ShowFinalButtons gets 3 - 1 = 2 still to come.
    ++_currentIndex;
    return true;
}

void GachaRecipeResultPanelView::SetUISprite(Engine::UI::Image* image, const std::string& spriteName) {
    Views::SetUISprite(ViewManager(), image, spriteName);
}

void GachaRecipeResultPanelView::SetUpBanner() {
    if (_gachaRecipeData.UserChefChallengeRecipe) {
        SetUISprite(TopBanner.Get(), "cook_banner_top_challenge");
        const auto& slots = UserService()->UserChefChallengeRecipeList();
        // Slots without a recipe do not count towards the goal. With five slots of which three
        // hold a recipe, and a progress of 2, the label reads "2/3".
        const auto required = std::ranges::count_if(slots, [](const auto& slot) { return slot->ChefChallengeRecipe() != nullptr; });
        ChefChallengeProgressText->SetText(std::to_string(_gachaRecipeData.ChefChallengeRecipeProgress) + "/" +
                                           std::to_string(required));
    } else {
        SetUISprite(TopBanner.Get(), _gachaRecipeData.UserEventChallengeRecipe ? "cook_banner_top_event" : "cook_banner_top_1");
    }
}

void GachaRecipeResultPanelView::SetUpRecipe() {
    const auto& service = UserService();
    const auto& userRecipe = _gachaRecipeData.UserRecipe;
    // The conditional yields a smart pointer by value, and binding it to the const reference keeps
    // that copy alive to the end of the method. Without a user recipe it is null, which the dish
    // sprite check below allows for.
    const auto& recipe = userRecipe ? userRecipe->Recipe() : nullptr;
    RecipeNameText->SetText(userRecipe ? service->GetRecipeText("Name", userRecipe->RecipeId()) : "");
    if (userRecipe) {
        const auto& tags = userRecipe->TagList();
        // Null entries in the tag list are passed over, and the first region tag supplies the
        // flag.
        const auto region = std::ranges::find_if(tags, [](const auto& tag) { return tag && tag->TagType() == "Region"; });
        if (region != tags.end()) SetUISprite(RecipeFlag.Get(), (*region)->Icon());
    }
    SetRecipeIcon(ViewManager(), RecipeIcon.Get(), recipe.get());
    SetUISprite(RecipeDish.Get(), recipe && recipe->EventId() > 0 ? "dish_event" : "dish_1");
    ShinyDishText->SetActive(_gachaRecipeData.IsShiny);
    ShinyFrame->SetActive(_gachaRecipeData.IsShiny);
    // The stars start at the rating from before this cooking. StarFlight, or a skip, later changes
    // them to the new one.
    SetStarSprites(_gachaRecipeData.FromRating);
}

void GachaRecipeResultPanelView::SetStarSprites(int rating) {
    std::vector<Engine::UI::Image*> stars;
    for (const auto& star : RatingStarList) stars.push_back(star.Get());
    if (auto* manager = ViewManager()) manager->UpdateStarList(rating, stars, false);
}

void GachaRecipeResultPanelView::SetUpTitlesAndProgress() {
    const auto& service = UserService();
    const auto& data = _gachaRecipeData;
    // A dish counts as top rated here if this cooking left its rating alone and no further rating
    // exists. One that has just reached its last rating still shows its FV gain and starts on the
    // FV bar.
    const bool topRating = data.FromRating == data.ToRating && data.UserRecipe && !data.UserRecipe->NextRecipeRating();
    std::string title = service->GetUIText(topRating ? "GachaRecipeResultPanelText3" : "GachaRecipeResultPanelText2");
    FVGainText->SetText(topRating ? "" : Engine::Format(service->GetUIText("FVGainText"), data.ToFV - data.FromFV));
    // Being new outranks both other titles, so this check comes after the first choice.
    if (data.IsNew) title = service->GetUIText("GachaRecipeResultPanelText1");
    // Both title labels get the same text because ShowTitles decides later which of them appears.
    TitleText->SetText(title);
    ChallengeTitleText->SetText(title);
    ShowProgress(topRating, data.FromNumerator, data.FromDenominator);
}

void GachaRecipeResultPanelView::SetUpMagicPowderEffect() {
    const auto& effect = _gachaRecipeData.MagicPowderEffect;
    MagicPowderEffectContainer->SetActive(effect != nullptr);
    if (!effect) return;
    const auto& service = UserService();
    SetUISprite(MagicPowderEffectIcon.Get(), effect->Icon());
    const std::string& type = effect->EffectType();
    // The amount is a fraction shown as a percentage: 0.5 is passed on as 50.
    if (type == "FVBuff")
        MagicPowderEffectText->SetText(Replaced(service->GetUIText("MagicPowderAddFVText"), "[AMOUNT]",
                                                        Engine::ToString(effect->Amount() * 100)));
    else if (type == "RefundIngredient")
        MagicPowderEffectText->SetText(
            Replaced(service->GetUIText("MagicPowderRefundIngredientText"), "[INGREDIENT_NAME]",
                               service->GetOtherText("IngredientName", _gachaRecipeData.RefundIngredientId)));
    else if (type == "ShinyDish")
        MagicPowderEffectText->SetText(service->GetUIText("MagicPowderShinyDishText"));
}

// Picks the label by which container is active, so CountUp needs no flag for the kind of bar. The
// answer is right only after ShowProgress has switched the containers.
Engine::UI::Text* GachaRecipeResultPanelView::ShownProgressText() const {
    return GemProgressContainer->activeSelf() ? GemProgressText.Get() : FVProgressText.Get();
}

void GachaRecipeResultPanelView::ShowProgress(bool gem, int numerator, int denominator) {
    GemProgressContainer->SetActive(gem);
    FVProgressContainer->SetActive(!gem);
    // Has to follow the two SetActive calls, since ShownProgressText looks at them to find the
    // label.
    ShownProgressText()->SetText(std::to_string(numerator) + "/" + std::to_string(denominator));
    Engine::UI::Image* bar = gem ? GemProgress.Get() : FVProgress.Get();
    // A denominator of zero gives an empty bar rather than a division by zero; 3 of 4 gives a fill
    // of 0.75.
    bar->SetFillAmount(denominator > 0 ? static_cast<float>(numerator) / static_cast<float>(denominator) : 0);
}

// Writes the exact final numbers. The counting tweens call it on completion and a skip calls it
// directly, so both paths end on the same label and fill.
void GachaRecipeResultPanelView::UpdateProgress() {
    ShowProgress(_gachaRecipeData.EarnGemStep, _gachaRecipeData.ToNumerator, _gachaRecipeData.ToDenominator);
}

void GachaRecipeResultPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    if (CheckUpdateNextRecipe()) return;
    Handoff();
}

void GachaRecipeResultPanelView::OnServeButtonClick() { OnConfirmButtonClick(); }

// Leaves the panel by the first route that applies: the chef challenge board, the event board, or
// the kitchen behind a scene-switch overlay. Without an overlay view it goes straight to the
// kitchen with no transition.
void GachaRecipeResultPanelView::Handoff() {
    // The flash covers the screen only later: a second tap must not hand the dishes off again.
    HideFinalButtons();
    auto* manager = ViewManager();
    if (manager && manager->HUDView) manager->HUDView->UpdateChefChallengeProgress();
    if (!manager || !manager->GameOverlayView) {
        ReturnToKitchen();
        return;
    }
    // The chef challenge's slots come first: a cook that filled one opens its board.
    const auto toChefChallenge = [this] {
        // The tutorial's first dish fills the first challenge slot: its shop part starts over the board.
        StartPreShopDialog();
    };
    // The order of the two calls is the priority. If one cooking filled slots of both kinds, the
    // first call returns true and the event board is not opened.
    if (HandOffToBoard(*manager, &Managers::ViewManager::ChefChallengePanelView,
                       &Services::GachaRecipeData::UserChefChallengeRecipe, toChefChallenge) ||
        HandOffToBoard(*manager, &Managers::ViewManager::EventPanelView,
                       &Services::GachaRecipeData::UserEventChallengeRecipe, {}))
        return;
    manager->GameOverlayView->ShowSwitchSceneOverlay([this] { ReturnToKitchen(); }, MapType::Kitchen, false);
}

// The board and the slot are given as pointers to members, so one body serves both kinds of
// challenge. It returns false, with nothing started, when no dish filled such a slot or the board
// is absent; the caller must already have checked that the overlay view exists.
template <class Board, class Slot>
bool GachaRecipeResultPanelView::HandOffToBoard(Managers::ViewManager& manager,
                                                Engine::Ref<Board> Managers::ViewManager::*board,
                                                std::shared_ptr<Slot> Services::GachaRecipeData::*filledSlot,
                                                std::function<void()> opened) {
    // Gathers the filled slots of the whole cooking, not just of the dish shown last, and keeps
    // their list order.
    std::vector<std::shared_ptr<Slot>> slots;
    for (const auto& data : _gachaRecipeDataList)
        if (data.*filledSlot) slots.push_back(data.*filledSlot);
    if (slots.empty() || !(manager.*board)) return false;
    // Runs later, when the overlay calls back. It captures which member holds the board rather
    // than the board itself, and looks both manager and board up again. It is mutable because the
    // slots are moved out into the board, so it can do its work once.
    manager.GameOverlayView->ShowWhiteOutOverlay([this, board, slots = std::move(slots), opened = std::move(opened)]() mutable {
        Close();
        auto* views = ViewManager();
        if (!views || !(views->*board)) return;
        views->HideAnimatedBackground();
        (views->*board)->Show(true);
        (views->*board)->Init(std::move(slots));
        // The event board passes an empty function, and calling an empty std::function throws.
        if (opened) opened();
    });
    return true;
}

void GachaRecipeResultPanelView::ReturnToKitchen() {
    auto* manager = ViewManager();
    if (manager) manager->HideAnimatedBackground();
    Close();
    if (manager) manager->ResumeMapMusic();
    // The tutorial dialog takes precedence: if it is started now, the rate-us prompt is left for
    // another return to the kitchen.
    if (StartPreShopDialog() || !manager) return;
    const auto& service = UserService();
    if (service->UserData()->DinerLevel() > kRateUsAboveLevel && service->UserData()->ShowRateUsPanel() &&
        !service->UserStats()->HighRatingButtonClicked())
        manager->ShowRateUsPanel();
}

// Returns true when this call asks for the step to start, and false if it was already started or
// finished. ReturnToKitchen uses the result to avoid putting the rate-us prompt on top of the
// dialog.
bool GachaRecipeResultPanelView::StartPreShopDialog() {
    const auto& service = UserService();
    const std::string& step = Business::Tutorial::PreShopDialog;
    if (service->IsTutorialStarted(step) || service->IsTutorialFinished(step)) return false;
    service->CheckStartTutorial(step);
    return true;
}

// Acts as whichever final button is visible. While neither is, as during a reveal, it opens the
// quit dialog and leaves the dish where it is.
void GachaRecipeResultPanelView::OnBackButtonClick() {
    if (ConfirmButton->activeSelf()) OnConfirmButtonClick();
    else if (ServeButton->activeSelf()) OnServeButtonClick();
    else if (auto* manager = ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

// The reveal.

void GachaRecipeResultPanelView::PlaySound(const std::string& sound) {
    if (auto* sounds = SoundManager()) sounds->Play(sound);
}

Engine::WaitAwaiter GachaRecipeResultPanelView::Step(double seconds) {
    _revealClock += seconds;
    return Engine::Seconds(_revealClock - Engine::Time::time);
}

// Keeps the two latest tweens for a skip to kill. A third call drops the oldest handle without
// stopping its tween, which is why tweens that run side by side are remembered in pairs.
void GachaRecipeResultPanelView::Remember(Engine::Tween tween) {
    _currentTweener = _currentTweener2;
    _currentTweener2 = std::move(tween);
}

float GachaRecipeResultPanelView::TopBannerWidth() const { return _gachaRecipeData.UserEventChallengeRecipe ? 508.0f : 574.0f; }

// The info block sits 22 units lower when it also carries the magic-powder line.
float GachaRecipeResultPanelView::InfoY() const { return _gachaRecipeData.MagicPowderEffect ? -210.0f : -188.0f; }

// Puts the widgets back to their hidden starting state. The same panel shows one dish after
// another, so whatever the last reveal or skip left visible has to be undone first.
void GachaRecipeResultPanelView::ResetRevealState() {
    SetAlpha(RotateBg.Get(), 0);
    SetAlpha(TopBanner.Get(), 0);
    // The narrow start width from which the reveal stretches the banner to TopBannerWidth.
    RectLayoutExtensions::SetWidth(RectOf(TopBanner.Get()), 200);
    for (auto* hidden : {TitleText->gameObject(), ChallengeTitleText->gameObject(), TopEventChallengeContainer.Get(),
                         FVGainText->gameObject()})
        hidden->SetActive(false);
    TopChefChallengeContainer->SetAlpha(0);
    SetAnchoredX(RectOf(RecipeBackground.Get()), kPlateStartX);
    RecipeContainer->SetActive(false);
    UIAnimator->PlayAnimation("None", false);
    for (const auto& star : RatingStarList) SetAlpha(star.Get(), 0);
    RecipeBannerGroup->SetAlpha(0);
    InfoContainer->SetAlpha(0);
    RectOf(EffectIcon.Get())->SetAnchoredPosition(kEffectIconStart);
    SetAlpha(EffectIcon.Get(), 0);
    RemainDishCountBubble->SetAlpha(0);
    HideFinalButtons();
    SkipAnimationButton->SetActive(false);
}

// The label belongs to the button container and is shared by both buttons, so hiding the buttons
// does not hide it.
void GachaRecipeResultPanelView::HideFinalButtons() {
    ConfirmButton->SetActive(false);
    ServeButton->SetActive(false);
    ConfirmButtonText->gameObject()->SetActive(false);
}

// The reveal passes true to fade the chef challenge count in; a skip passes false so that it is
// fully visible at once.
void GachaRecipeResultPanelView::ShowTitles(bool fadeChallenge) {
    const auto& data = _gachaRecipeData;
    if (data.UserChefChallengeRecipe) {
        ChallengeTitleText->gameObject()->SetActive(true);
        if (fadeChallenge) Remember(Engine::TweenFade(TopChefChallengeContainer.Get(), 1, 0.2f));
        else TopChefChallengeContainer->SetAlpha(1);
    } else if (data.UserEventChallengeRecipe) {
        ChallengeTitleText->gameObject()->SetActive(true);
        TopEventChallengeContainer->SetActive(true);
    } else {
        TitleText->gameObject()->SetActive(true);
    }
    // A chef challenge dish shows its slot count in place of the FV gain.
    FVGainText->gameObject()->SetActive(!data.UserChefChallengeRecipe);
}

// A skip starts the loop directly, without the transition that leads into it in the normal reveal.
void GachaRecipeResultPanelView::PlayLoop() {
    UIAnimator->PlayAnimation(_gachaRecipeData.IsShiny ? "ShinyLoop" : "Loop", true);
}

// Counts on the label that is visible at the time of the call and keeps using that one. The tween
// is returned so the caller can add a completion step and remember it; linear easing keeps the
// number level with the bar, which fills linearly as well.
Engine::Tween GachaRecipeResultPanelView::CountUp(int from, int to, int denominator, float duration, bool ticker) {
    Engine::UI::Text* text = ShownProgressText();
    return Engine::Tweens::Count(text, from, to, duration, [this, text, denominator, ticker](int value) {
               text->SetText(std::to_string(value) + "/" + std::to_string(denominator));
               if (ticker) PlaySound("SFX_exp_ticker");
           })
        .SetEase(Engine::Ease::Linear);
}

// The rating did not change, so one bar covers the whole gain. Going from 3 to 5 of 10 moves the
// fill to 0.5 in half a second, and the one-second step leaves another half second to read it.
Engine::Routine GachaRecipeResultPanelView::SameRatingProgress() {
    const auto& data = _gachaRecipeData;
    const float share = data.ToDenominator > 0 ? static_cast<float>(data.ToNumerator) / static_cast<float>(data.ToDenominator) : 0;
    Remember(Engine::TweenFillAmount(FVProgress.Get(), share, 0.5f).SetEase(Engine::Ease::Linear));
    Remember(CountUp(data.FromNumerator, data.ToNumerator, data.ToDenominator, 0.5f, true).OnComplete([this] { UpdateProgress(); }));
    co_await Step(1);
}

Engine::Routine GachaRecipeResultPanelView::GemStepProgress() {
    const auto& data = _gachaRecipeData;
    // The recipe's own requirement is preferred; the dish's denominator stands in when there is no
    // recipe to ask.
    const int required = data.UserRecipe && data.UserRecipe->Recipe() ? data.UserRecipe->Recipe()->RequireGemStep() : data.ToDenominator;
    // A completed round earns its gem and starts again at 0.
    const bool completed = data.ToNumerator == 0;
    // A completed round arrives with a numerator of 0, and counting to that would run backwards.
    // With 2 of 3 before, the label counts from 2 to 3 and the bar fills up; UpdateProgress then
    // shows the fresh round at 0.
    const int end = completed ? required : data.ToNumerator;
    const float share = required > 0 ? static_cast<float>(end) / static_cast<float>(required) : 1;
    Remember(Engine::TweenFillAmount(GemProgress.Get(), share, 0.2f).SetEase(Engine::Ease::Linear));
    Remember(CountUp(data.FromNumerator, end, required, 0.2f, true).OnComplete([this] { UpdateProgress(); }));
    // After a completed round the caller goes straight on to the gem, so the wait is no longer
    // than the tween. Otherwise it holds the result for a moment.
    co_await Step(completed ? 0.2 : 1);
}

// Splits one second between two bars: first the rest of the old rating's bar, then the new
// rating's bar from zero.
Engine::Routine GachaRecipeResultPanelView::RatingGainedProgress() {
    const auto& data = _gachaRecipeData;
    const int gain = data.ToFV - data.FromFV;
    // The share of the gain that fills the old rating's bar.
    const float d = gain > 0 ? std::clamp(static_cast<float>(data.FromDenominator - data.FromNumerator) / static_cast<float>(gain), 0.0f, 1.0f) : 1.0f;
    const float afterLevelUpPeriod = 1 - d;
    // Ends a hair before the count does, so the fill is finished when the count's completion
    // resets it to 0. The max avoids a negative duration for a very small d.
    Remember(Engine::TweenFillAmount(FVProgress.Get(), 1, std::max(0.0f, d - 0.01f)).SetEase(Engine::Ease::Linear));
    // At the top rating there is no second stretch to count; the final values are set as soon as
    // the first one ends.
    if (data.ToRating >= kTopRating) {
        Remember(CountUp(data.FromNumerator, data.FromDenominator, data.ToDenominator, d, true).OnComplete([this] { UpdateProgress(); }));
    } else {
        Remember(CountUp(data.FromNumerator, data.FromDenominator, data.FromDenominator, d, true).OnComplete([this, afterLevelUpPeriod] {
            // Reads the member again instead of capturing the local reference, which belongs to
            // the coroutine and may be gone when this callback runs.
            const auto& to = _gachaRecipeData;
            FVProgress->SetFillAmount(0);
            const float share = to.ToDenominator > 0 ? static_cast<float>(to.ToNumerator) / static_cast<float>(to.ToDenominator) : 0;
            Remember(Engine::TweenFillAmount(FVProgress.Get(), share, afterLevelUpPeriod).SetEase(Engine::Ease::Linear));
            Remember(CountUp(0, to.ToNumerator, to.ToDenominator, afterLevelUpPeriod, false).OnComplete([this] { UpdateProgress(); }));
        }));
    }
    // Waits for the first part alone, so the star flight begins while the new bar is still
    // filling.
    co_await Step(d);
}

void GachaRecipeResultPanelView::PopEffectIcon(const std::string& sprite) {
    SetUISprite(EffectIcon.Get(), sprite);
    Engine::Transform* icon = EffectIcon->transform();
    icon->SetLocalScale({1.2f, 1.2f, 1.2f});
    Remember(Engine::TweenFade(EffectIcon.Get(), 1, 0.1f));
    Remember(Pulse(icon, 1.5f, 0.15f, 0.2f));
}

// The target height is taken from the position at the time of the call, not after the delay. The
// reveal waits with a Step and passes 0; a skip has no routine to wait in and uses the delay to
// let the pop finish.
void GachaRecipeResultPanelView::RiseEffectIcon(float delay) {
    Engine::Transform* icon = EffectIcon->transform();
    Remember(Engine::TweenMoveY(icon, icon->position().y + 40, 1).SetEase(Engine::Ease::OutQuad).SetDelay(delay));
    Remember(Engine::TweenFade(EffectIcon.Get(), 0, 1).SetDelay(delay));
}

Engine::Routine GachaRecipeResultPanelView::StarFlight() {
    PopEffectIcon("icon_star");
    co_await Step(0.4);
    // The clamp keeps the index inside the five stars: a rating of 3 gives element 2, and a rating
    // of 0 is treated as 1.
    const int rating = std::clamp(_gachaRecipeData.UserRecipe ? _gachaRecipeData.UserRecipe->Rating() : _gachaRecipeData.ToRating, 1, kTopRating);
    Engine::Transform* star = RatingStarList[static_cast<std::size_t>(rating - 1)]->transform();
    // The star row changes when the icon lands, not before, so the flying star seems to become the
    // new one.
    Remember(Engine::TweenMove(EffectIcon->transform(), star->position(), 0.8f).SetEase(Engine::Ease::OutQuad).OnComplete([this, star] {
        SetAlpha(EffectIcon.Get(), 0);
        SetStarSprites(_gachaRecipeData.ToRating);
        Pulse(star, 1.5f, 0.15f, 0.15f);
    }));
    // The first step matches the 0.8-second flight; the next two hold the result on screen.
    co_await Step(0.8);
    co_await Step(0.5);
    co_await Step(1);
}

// Both the full reveal and a skip end here. One of the two buttons is shown, with a shared label
// that says whether another dish follows.
void GachaRecipeResultPanelView::ShowFinalButtons() {
    const auto& data = _gachaRecipeData;
    const bool challenge = IsChallengeDish(data);
    ConfirmButton->SetActive(challenge);
    ServeButton->SetActive(!challenge);
    ConfirmButtonText->gameObject()->SetActive(true);
    if (!challenge && data.UserRecipe)
        ServeCoinText->SetText(std::to_string(UserService()->GetRecipeServeCoin(data.UserRecipe->RecipeId(), data.IsShiny)));
    // The index was already moved past the current dish, so this counts those still waiting and is
    // 0 on the last one.
    const int remaining = static_cast<int>(_gachaRecipeDataList.size()) - _currentIndex;
    const auto& service = UserService();
    if (remaining < 1) {
        ConfirmButtonText->SetText(service->GetUIText("OkayText"));
    } else {
        ConfirmButtonText->SetText(service->GetUIText("NextText"));
        RemainDishCountText->SetText(std::to_string(remaining));
        Engine::TweenFade(RemainDishCountBubble.Get(), 1, 0.1f);
    }
    SkipAnimationButton->SetActive(false);
}

Engine::Routine GachaRecipeResultPanelView::RewardAnimation() {
    const auto& data = _gachaRecipeData;
    // Must precede the first Step, which measures from this value; a clock left from the previous
    // dish would make the waits far too short.
    _revealClock = Engine::Time::time;
    ResetRevealState();
    co_await Step(0.8);

    SkipAnimationButton->SetActive(true);
    PlaySound("SFX_gacha_table_runner");
    auto* plate = RectOf(RecipeBackground.Get());
    Remember(Engine::TweenAnchorPosX(plate, 290, 0.3f).SetEase(Engine::Ease::Linear));
    // Slightly longer than the 0.3-second slide, so the second slide on the same plate starts
    // after the first is done.
    co_await Step(0.31);
    // The plate brakes in two stages: 600 units in 0.3 seconds, then the last 300 in 0.6, a
    // quarter of the speed.
    Remember(Engine::TweenAnchorPosX(plate, kPlateEndX, 0.6f).SetEase(Engine::Ease::Linear));
    co_await Step(1.5);

    UIAnimator->StopAnimation();
    UIAnimator->PlayAnimation(data.IsShiny ? "ShinyTransitionIn" : "TransitionIn", false);
    UIAnimator->AppendAnimation(data.IsShiny ? "ShinyLoop" : "Loop", true);
    co_await Step(0.45);
    PlaySound("SFX_gacha_plate");
    co_await Step(0.55);

    Remember(Engine::TweenFade(RotateBg.Get(), 0.7f, 0.2f));
    RecipeContainer->SetActive(true);
    co_await Step(0.2);

    PlaySound("SFX_gacha_star");
    for (std::size_t i = 0; i < RatingStarList.size(); ++i) {
        // No wait before the first star, so five stars start within 4 x 0.15 = 0.6 seconds. Each
        // pulse lasts 0.35 seconds and therefore overlaps the next.
        if (i > 0) co_await Step(0.15);
        Engine::UI::Image* star = RatingStarList[i].Get();
        star->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
        Remember(Engine::TweenFade(star, 1, 0.1f));
        Remember(Pulse(star->transform(), 1.8f, 0.15f, 0.2f));
    }
    co_await Step(1);

    auto* banner = RectOf(TopBanner.Get());
    Remember(Engine::TweenFade(TopBanner.Get(), 1, 0.2f));
    // Starts 30 units below its resting place and rises into it while fading in.
    banner->SetAnchoredPosition({0, kBannerY - 30});
    Remember(Engine::TweenAnchorPosY(banner, kBannerY, 0.2f));
    PlaySound("SFX_gacha_top_banner");
    co_await Step(0.2);
    Remember(Engine::TweenSizeDelta(banner, {TopBannerWidth(), kBannerHeight}, 0.6f).SetEase(Engine::Ease::OutBack, 1.5f));
    co_await Step(0.6);

    ShowTitles(true);
    co_await Step(0.5);

    auto* recipeBanner = RectOf(RecipeBanner.Get());
    SetAnchoredX(recipeBanner, -20);
    Remember(Engine::TweenAnchorPosX(recipeBanner, 0, 0.4f).SetEase(Engine::Ease::OutBack, 1));
    Remember(Engine::TweenFade(RecipeBannerGroup.Get(), 1, 0.3f));
    PlaySound("SFX_gacha_recipe");
    co_await Step(1);

    auto* info = RectOf(InfoContainer.Get());
    info->SetAnchoredPosition({-20, InfoY()});
    Remember(Engine::TweenAnchorPosX(info, 0, 0.4f).SetEase(Engine::Ease::OutBack, 1));
    Remember(Engine::TweenFade(InfoContainer.Get(), 1, 0.3f));
    PlaySound("SFX_gacha_ticker");
    co_await Step(0.85);

    // The cases are tested in this order: a gem step first, then a changed rating, then plain
    // progress. Awaiting the nested routine holds the next part back until its steps are over.
    if (data.EarnGemStep) {
        co_await StartRoutine(GemStepProgress());
        if (data.ToNumerator == 0) {
            PopEffectIcon("icon_gem");
            co_await Step(0.7);
            RiseEffectIcon(0);
            co_await Step(0.3);
            co_await Step(1);
        }
    } else if (data.ToRating != data.FromRating) {
        co_await StartRoutine(RatingGainedProgress());
        co_await StartRoutine(StarFlight());
    } else {
        co_await StartRoutine(SameRatingProgress());
    }
    co_await Step(0.8);
    ShowFinalButtons();
}

// Jumps to the end state of the reveal. The routine is stopped first, then the tweens, because
// either could still overwrite the values set below.
void GachaRecipeResultPanelView::OnSkipAnimationButtonClick() {
    StopAllRoutines();
    _currentTweener.Kill();
    _currentTweener2.Kill();
    // The glow fades in over a short while; after a skip it stays hidden.
    Engine::Tweens::Kill(RotateBg.Get());
    SkipAnimationButton->SetActive(false);
    SetAlpha(RotateBg.Get(), 0);
    SetAlpha(TopBanner.Get(), 1);
    auto* banner = RectOf(TopBanner.Get());
    banner->SetSizeDelta({TopBannerWidth(), kBannerHeight});
    banner->SetAnchoredPosition({0, kBannerY});
    ShowTitles(false);
    SetAnchoredX(RectOf(RecipeBackground.Get()), kPlateEndX);
    RecipeContainer->SetActive(true);
    PlayLoop();
    SetStarSprites(_gachaRecipeData.ToRating);
    for (const auto& star : RatingStarList) {
        SetAlpha(star.Get(), 1);
        // A pulse stopped halfway would leave a star enlarged.
        star->transform()->SetLocalScale({1, 1, 1});
    }
    RecipeBannerGroup->SetAlpha(1);
    SetAnchoredX(RectOf(RecipeBanner.Get()), 0);
    UpdateProgress();
    InfoContainer->SetAlpha(1);
    RectOf(InfoContainer.Get())->SetAnchoredPosition({0, InfoY()});
    SetAlpha(EffectIcon.Get(), 0);
    // An earned gem is still shown after a skip, whereas a gained star appears in the row without
    // its flight.
    if (_gachaRecipeData.EarnGemStep && _gachaRecipeData.ToNumerator == 0) {
        PopEffectIcon("icon_gem");
        RiseEffectIcon(0.7f);
    }
    RemainDishCountBubble->SetAlpha(0);
    ShowFinalButtons();
}

namespace {

Engine::UI::Text* Sized(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                        Engine::Vector2 position, int fontSize, float width) {
    return screen.SizedLabel(name, parent, position, fontSize, width);
}

void BuildTop(const ScreenBuilder& screen, GachaRecipeResultPanelView* view, Engine::GameObject* board) {
    view->RotateBg = screen.Picture("RotateBg", board, "result_glow", {0, 60});
    view->TopBanner = screen.Picture("TopBanner", board, "cook_banner_top_1", {0, kBannerY});
    Engine::GameObject* banner = view->TopBanner->gameObject();
    // The two titles share one position; ShowTitles makes one of them visible for the current
    // dish.
    view->TitleText = Sized(screen, "TitleText", banner, {0, 10}, 48, 520);
    view->ChallengeTitleText = Sized(screen, "ChallengeTitleText", banner, {0, 10}, 48, 520);
    Engine::GameObject* chef = screen.Placed("TopChefChallengeContainer", banner, {0, -90});
    view->TopChefChallengeContainer = chef->AddComponent<Engine::UI::CanvasGroup>();
    view->ChefChallengeProgressText = Sized(screen, "ChefChallengeProgressText", chef, {0, 0}, 36, 200);
    Engine::GameObject* event = screen.Placed("TopEventChallengeContainer", banner, {0, -90});
    view->UITextList.emplace_back(Sized(screen, "GachaRecipeResultEventText", event, {0, 0}, 36, 480));
    view->TopEventChallengeContainer = event;
    view->FVGainText = Sized(screen, "FVGainText", board, {0, 240}, 44, 600);
}

void BuildPlate(const ScreenBuilder& screen, GachaRecipeResultPanelView* view, Engine::GameObject* board) {
    view->RecipeBackground = screen.Picture("RecipeBackground", board, "result_table_runner", {kPlateEndX, 40});
    Engine::GameObject* container = screen.Placed("RecipeContainer", view->RecipeBackground->gameObject(), {10, 0});
    view->RecipeContainer = container;
    view->ShinyFrame = screen.Picture("ShinyFrame", container, "result_shiny_frame", {0, 20})->gameObject();
    Engine::GameObject* skeleton = screen.Placed("UIAnimator", container, {0, 20});
    skeleton->AddComponent<Engine::SkeletonGraphic>();
    view->UIAnimator = skeleton->AddComponent<::UIAnimator>();
    view->RecipeDish = screen.Picture("RecipeDish", container, "dish_1", {0, -20});
    Engine::GameObject* dish = screen.Placed("RecipeIconArea", container, {0, -60});
    view->RecipeIcon = screen.Picture("RecipeIcon", dish, "recipe_dummy", {0, 0});
    view->RecipeFlag = screen.Picture("RecipeFlag", container, "tag_global", {-230, 80});
    Engine::GameObject* shiny = screen.Placed("ShinyDish", container, {350, 0});
    view->UITextList.emplace_back(Sized(screen, "ShinyDishText", shiny, {0, 0}, 36, 300));
    view->ShinyDishText = shiny;
    // The five stars are 80 units apart and centred on the container, at x = -160, -80, 0, 80 and
    // 160. Their order in the list is the rating order StarFlight indexes by.
    for (int i = 0; i < 5; ++i)
        view->RatingStarList.emplace_back(
            screen.Picture("RatingStar" + std::to_string(i + 1), container, "icon_star_empty", {-160.0f + 80.0f * i, 115}));
}

void BuildInfo(const ScreenBuilder& screen, GachaRecipeResultPanelView* view, Engine::GameObject* board) {
    view->RecipeBanner = screen.Picture("RecipeBanner", board, "result_recipe_banner", {0, -110});
    view->RecipeBannerGroup = view->RecipeBanner->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    view->RecipeNameText = Sized(screen, "RecipeNameText", view->RecipeBanner->gameObject(), {0, 0}, 44, 620);
    Engine::GameObject* info = screen.Placed("InfoContainer", board, {0, -188});
    Engine::UI::RectTransform::Of(info)->SetSizeDelta({700, 200});
    view->InfoContainer = info->AddComponent<Engine::UI::CanvasGroup>();
    // The FV and gem bars lie on the same spot, and ShowProgress keeps one of them active.
    // ProgressBar returns the container and is handed the fill and label fields to set.
    view->FVProgressContainer =
        screen.ProgressBar("FVProgress", info, {0, -40}, "result_progress_fv", view->FVProgress, view->FVProgressText);
    view->GemProgressContainer =
        screen.ProgressBar("GemProgress", info, {0, -40}, "result_progress_gem", view->GemProgress, view->GemProgressText);
    Engine::GameObject* effect = screen.Placed("MagicPowderEffectContainer", info, {0, -120});
    view->MagicPowderEffectContainer = effect;
    view->MagicPowderEffectIcon = screen.Picture("MagicPowderEffectIcon", effect, "icon_magicpowder", {-300, 0});
    view->MagicPowderEffectText = Sized(screen, "MagicPowderEffectText", effect, {40, 0}, 34, 580);
    // Placed on the board, not in the info container, so the container's alpha does not affect it
    // and it can fly up to the stars.
    view->EffectIcon = screen.Picture("EffectIcon", board, "icon_star", kEffectIconStart);
}

// The click handler is given as a pointer to a member function and called on the view, whose raw
// pointer the subscription holds; the view has to outlive the button, which is built below it in
// the same object tree.
template <class Handler>
Engine::UI::Button* BoundButton(const ScreenBuilder& screen, GachaRecipeResultPanelView* view, const std::string& name,
                                Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                Handler handler) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    return button;
}

void BuildButtons(const ScreenBuilder& screen, GachaRecipeResultPanelView* view, Engine::GameObject* content) {
    Engine::GameObject* buttons = screen.Placed("ButtonContainer", content, {0, -640});
    view->ConfirmButton = BoundButton(screen, view, "ConfirmButton", buttons, "button_confirm", {0, 0},
                                      &GachaRecipeResultPanelView::OnConfirmButtonClick)->gameObject();
    // Sits at the same place as the confirm button, which works because ShowFinalButtons activates
    // one of the two.
    Engine::UI::Button* serve = BoundButton(screen, view, "ServeButton", buttons, "button_confirm", {0, 0},
                                            &GachaRecipeResultPanelView::OnServeButtonClick);
    view->ServeButton = serve->gameObject();
    screen.Picture("ServeCoinIcon", view->ServeButton.Get(), "icon_coin", {-70, 120});
    view->ServeCoinText = Sized(screen, "ServeCoinText", view->ServeButton.Get(), {40, 120}, 44, 180);
    view->ConfirmButtonText = Sized(screen, "ConfirmButtonText", buttons, {0, 0}, 44, 280);
    Engine::GameObject* bubble = screen.Picture("RemainDishCountBubble", buttons, "result_count_bubble", {190, 60})->gameObject();
    view->RemainDishCountBubble = bubble->AddComponent<Engine::UI::CanvasGroup>();
    view->RemainDishCountText = Sized(screen, "RemainDishCountText", bubble, {0, 0}, 36, 70);
    Engine::UI::Button* skip = BoundButton(screen, view, "SkipAnimationButton", content, "button_skip", {380, -860},
                                           &GachaRecipeResultPanelView::OnSkipAnimationButtonClick);
    view->UITextList.emplace_back(Sized(screen, "SkipText", skip->gameObject(), {0, 0}, 36, 180));
    view->SkipAnimationButton = screen.Pin(skip->gameObject(), ScreenEdge::Bottom);
}

}  // namespace

// The board holds what is revealed, while the buttons hang directly on the panel content and so
// keep their place if the board is moved.
Engine::GameObject* GachaRecipeResultPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("GachaRecipeResultPanelView", parent);
    auto* view = screen.root()->AddComponent<GachaRecipeResultPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    Engine::GameObject* board = screen.Placed("Board", content, {0, 80});
    BuildTop(screen, view, board);
    BuildPlate(screen, view, board);
    BuildInfo(screen, view, board);
    BuildButtons(screen, view, content);
    return screen.root();
}

}  // namespace ZUV::Views
