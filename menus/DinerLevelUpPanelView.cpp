/*
 * Runs the level-up celebration from opening to the return to the kitchen. Init fills _elementList
 * with reward and unlock cells, works out the pages and starts RewardAnimation, which reveals the
 * parts in turn and switches on the confirm button last. Paging shows and hides slices of that
 * same list. The confirm press records statistics, collects the reward and lets ShowFollowUp
 * choose between a guest introduction, the pet introduction and the kitchen. The order matters:
 * the list must be complete before the sequence starts, and the statistics must be read before the
 * dish count is reset.
 */
#include "menus/DinerLevelUpPanelView.h"

#include <algorithm>
#include <string>

#include "core/SoundManager.h"
#include "core/animation/Animators.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/GameTime.h"
#include "core/views/ColorCode.h"
#include "core/views/GameOverlayView.h"
#include "core/views/RectLayoutExtensions.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/DinerLevel.h"
#include "data/business/Ingredient.h"
#include "data/business/Npc.h"
#include "data/business/Recipe.h"
#include "data/business/Reward.h"
#include "data/business/Tool.h"
#include "data/business/UserData.h"
#include "data/business/UserStats.h"
#include "data/business/Vocabularies.h"
#include "kitchen/HUDView.h"
#include "kitchen/NpcIntroPanelView.h"
#include "kitchen/PetIntroPanelView.h"
#include "kitchen/PlayerSpot.h"
#include "menus/DinerLevelUpElementView.h"
#include "menus/RateUsPanelView.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/Format.h"
#include "rules/StatsType.h"
#include "rules/ToolTutorial.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr const char* kEffectSkeleton = "Animations/SkeletonData/UI/rank_up_effect_SkeletonData";
constexpr Engine::Color kClear{1, 1, 1, 0};
constexpr Engine::Vector2 kChefTitleStart{0, 136};
constexpr float kChefTitleEndY = 146;
constexpr Engine::Vector2 kBannerSize{574, 113};
constexpr float kBannerStartWidth = 200;
constexpr float kBoardSlide = 200;
// Guests whose unlock level brings their introduction.
constexpr int kIntroducedNpcs[] = {2, 4};
constexpr int kPetLevel = 5;
constexpr int kRateUsLevel = 10;

void Play(Managers::SoundManager* sound, const char* id) {
    if (sound) sound->Play(id);
}

}  // namespace

void DinerLevelUpPanelView::Init() {
    if (auto* sound = SoundManager()) sound->PlayMusic("BG_restaurant");
    // The flag keeps the effect skeleton from being set up again when the panel is opened another
    // time.
    if (!_inited) {
        UIAnimator->Init(kEffectSkeleton);
        _inited = true;
    }
    ViewManager()->ShowAnimatedBackground(ColorCode::Yellow, 5);
    ClearDisposables();
    const auto& service = UserService();
    const int dinerLevel = service->UserData()->DinerLevel();
    DinerLevelText->SetText(std::to_string(dinerLevel));
    ChefTitleText->SetText(service->GetOtherText("ChefTitle", dinerLevel));
    ClearElements();
    BuildElements(dinerLevel);
    _currentPage = 1;
    const int count = static_cast<int>(_elementList.size());
    // Rounds up: 8 cells give 8 / 6 = 1 plus 1 for the remainder, so 2 pages; 6 cells give 1 and
    // an empty list gives 0.
    _totalPage = count / kCellsPerPage + (count % kCellsPerPage == 0 ? 0 : 1);
    // The arrows stay hidden until the sequence has revealed the first page, which then brings
    // them back only for more than six cells.
    PrevButton->gameObject()->SetActive(false);
    NextButton->gameObject()->SetActive(false);
    RefreshLanguage();
    StartRoutine(RewardAnimation());
}

// Takes down the cells of an earlier opening. A reference whose cell is already gone is skipped.
// The others are deactivated before Destroy, so they are out of sight even if the destruction
// takes effect later.
void DinerLevelUpPanelView::ClearElements() {
    for (const auto& element : _elementList) {
        if (!element) continue;
        element->Dispose();
        element->gameObject()->SetActive(false);
        Engine::Destroy(element->gameObject());
    }
    _elementList.clear();
}

// The order of these blocks decides which page a cell falls on. With 2 rewards, 5 new recipes, 1
// tool, 3 ingredients and 1 customization the list gets 2 + 1 + 1 + 3 + 1 = 8 cells, the last two
// on page 2. Recipes with an event id and default customizations are left out even when their
// unlock level matches.
void DinerLevelUpPanelView::BuildElements(int dinerLevel) {
    const auto& service = UserService();
    for (const auto& reward : service->GetRewardList(service->UserData()->CurrentDinerLevel()->RewardGroup()))
        CreateElementView(*reward);
    int newRecipeCount = 0;
    for (const auto& recipe : service->RecipeDict().Values())
        if (recipe->UnlockDinerLevel() == dinerLevel && recipe->EventId() == 0) ++newRecipeCount;
    if (newRecipeCount > 0) CreateElementView(newRecipeCount);
    for (const auto& tool : service->ToolDict().Values())
        if (tool->UnlockDinerLevel() == dinerLevel) CreateElementView(*tool);
    for (const auto& ingredient : service->IngredientList())
        if (ingredient->UnlockDinerLevel() == dinerLevel) CreateElementView(*ingredient);
    for (const auto& customization : service->CustomizationDict().Values())
        if (customization->UnlockDinerLevel() == dinerLevel && !customization->Default()) CreateElementView(*customization);
}

// The one place where cells are made. Each goes under ElementGrid and to the end of _elementList
// in the same step, so list order and grid order agree, which ShowPage relies on.
DinerLevelUpElementView* DinerLevelUpPanelView::NewElementView() {
    Engine::GameObject* cell = Engine::Resources::Instantiate(DinerLevelUpElementView::kResourcePath, ElementGrid.Get());
    auto* view = cell->GetComponent<DinerLevelUpElementView>();
    _elementList.emplace_back(view);
    return view;
}

DinerLevelUpElementView* DinerLevelUpPanelView::CreateElementView(const Business::Reward& reward) {
    DinerLevelUpElementView* view = NewElementView();
    view->Init(reward);
    return view;
}

DinerLevelUpElementView* DinerLevelUpPanelView::CreateElementView(int newRecipeCount) {
    DinerLevelUpElementView* view = NewElementView();
    view->Init(newRecipeCount);
    return view;
}

DinerLevelUpElementView* DinerLevelUpPanelView::CreateElementView(const Business::Tool& unlockTool) {
    DinerLevelUpElementView* view = NewElementView();
    view->Init(unlockTool);
    return view;
}

DinerLevelUpElementView* DinerLevelUpPanelView::CreateElementView(const Business::Ingredient& unlockIngredient) {
    DinerLevelUpElementView* view = NewElementView();
    view->Init(unlockIngredient);
    return view;
}

DinerLevelUpElementView* DinerLevelUpPanelView::CreateElementView(const Business::Customization& customization) {
    DinerLevelUpElementView* view = NewElementView();
    view->Init(customization);
    return view;
}

// The sequence, on real time.
Engine::Routine DinerLevelUpPanelView::RewardAnimation() {
    auto* overlay = ViewManager()->GameOverlayView.Get();
    auto* sound = SoundManager();
    auto* banner = Engine::UI::RectTransform::Of(TopBanner->gameObject());
    auto* chefTitle = Engine::UI::RectTransform::Of(ChefTitleText->gameObject());
    auto* board = Engine::UI::RectTransform::Of(ElementContainer->gameObject());

    // Whatever appears later is first put into its hidden start state, so a reopened panel does
    // not show the end of the last run. The blocker stays up until cells and arrows are out; the
    // confirm button follows 1.1 seconds after that.
    if (overlay) overlay->ShowUIBlocker();
    RotateBg->SetColor(kClear);
    TopBanner->SetColor(kClear);
    RectLayoutExtensions::SetWidth(banner, kBannerStartWidth);
    for (Engine::UI::Text* text : {TopBannerText.Get(), DinerLevelText.Get(), ChefTitleText.Get()})
        text->gameObject()->SetActive(false);
    DinerLevelIcon->gameObject()->SetActive(false);
    DinerLevelIcon->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    UIAnimator->PlayAnimation("None", false);
    ElementContainer->SetAlpha(0);
    // A page turn fades this group up from 0, so a new run sets it back to full.
    PageCanvasGroup->SetAlpha(1);
    for (const auto& element : _elementList) element->gameObject()->SetActive(false);
    ConfirmButton->gameObject()->SetActive(false);
    // Waits count real seconds and tweens are unscaled, so they keep pace with each other when
    // game time is slowed or stopped. The waits before the first cell add up to 4.45 seconds.
    co_await Engine::RealSeconds(0.5);

    DinerLevelIcon->gameObject()->SetActive(true);
    Engine::TweenScale(DinerLevelIcon->transform(), 1, 0.3f).SetEase(Engine::Ease::OutBack, 2).SetUnscaled();
    Play(sound, "SFX_level_star");
    co_await Engine::RealSeconds(0.25);

    UIAnimator->PlayAnimation("TransitionIn", false);
    co_await Engine::RealSeconds(0.5);

    Engine::TweenColor(RotateBg.Get(), {1, 1, 1, 0.7f}, 0.3f).SetUnscaled();
    DinerLevelText->gameObject()->SetActive(true);
    co_await Engine::RealSeconds(0.1);

    ChefTitleText->gameObject()->SetActive(true);
    chefTitle->SetAnchoredPosition(kChefTitleStart);
    Engine::TweenAnchorPosY(chefTitle, kChefTitleEndY, 0.2f).SetUnscaled();
    co_await Engine::RealSeconds(0.7);

    Engine::TweenColor(TopBanner.Get(), {1, 1, 1, 1}, 0.2f).SetUnscaled();
    Play(sound, "SFX_level_top_banner");
    co_await Engine::RealSeconds(0.2);

    // The wait equals the tween's 0.6 seconds, so the banner text appears once the banner has
    // reached its full 574 by 113.
    Engine::TweenSizeDelta(banner, kBannerSize, 0.6f).SetEase(Engine::Ease::OutBack, 1.5f).SetUnscaled();
    co_await Engine::RealSeconds(0.6);

    TopBannerText->gameObject()->SetActive(true);
    co_await Engine::RealSeconds(0.8);

    // The board starts 200 units to the right at its own height and slides to 0 while fading in.
    // The wait of 0.8 seconds outlasts both half-second tweens, so the cells pop in on a board at
    // rest.
    board->SetAnchoredPosition({kBoardSlide, board->anchoredPosition().y});
    Engine::TweenAnchorPosX(board, 0, 0.5f).SetEase(Engine::Ease::OutBack, 1).SetUnscaled();
    Engine::TweenFade(ElementContainer.Get(), 1, 0.5f).SetUnscaled();
    Play(sound, "SFX_level_board");
    co_await Engine::RealSeconds(0.8);

    for (std::size_t i = 0; i < _elementList.size(); ++i) {
        // Only the first six cells pop in, 0.4 seconds apart, so a full page takes 2.4 seconds.
        // Later ones are just switched on: the mask clips them, and they must be active already
        // because OnNextButtonClick hides the current page without showing the next.
        if (i >= kCellsPerPage) {
            _elementList[i]->gameObject()->SetActive(true);
            continue;
        }
        Play(sound, "SFX_level_board_item");
        _elementList[i]->PlayFadeInAnimation();
        co_await Engine::RealSeconds(0.4);
    }

    if (_elementList.size() > kCellsPerPage) {
        co_await Engine::RealSeconds(0.5);
        UpdatePrevNextButton();
    }
    if (overlay) overlay->HideUIBlocker();
    co_await Engine::RealSeconds(1.1);
    ConfirmButton->gameObject()->SetActive(true);
}

// The arrows guard the page range: on page 1 of 2 only Next is active, on page 2 only Prev. The
// click handlers change _currentPage without a check of their own.
void DinerLevelUpPanelView::UpdatePrevNextButton() {
    PrevButton->gameObject()->SetActive(_currentPage > 1);
    NextButton->gameObject()->SetActive(_currentPage < _totalPage);
}

// Pages count from 1. With 8 cells, page 2 starts at 6 * (2 - 1) = 6 and the size check ends it
// after cell 7.
void DinerLevelUpPanelView::ShowPage(int page, bool show) {
    const int first = kCellsPerPage * (page - 1);
    for (int i = first; i < first + kCellsPerPage && i < static_cast<int>(_elementList.size()); ++i)
        _elementList[static_cast<std::size_t>(i)]->gameObject()->SetActive(show);
}

// Hides the page being left. The next page's cells are already active and move up into the visible
// rows, which relies on the grid giving inactive cells no room. So cells before the current page
// are inactive, and those from it on are active.
void DinerLevelUpPanelView::OnNextButtonClick() {
    ShowPage(_currentPage, false);
    ++_currentPage;
    TurnPage();
}

// Lowers the number first, so that ShowPage switches on the page being returned to; its cells push
// the later ones back down behind the mask.
void DinerLevelUpPanelView::OnPrevButtonClick() {
    --_currentPage;
    ShowPage(_currentPage, true);
    TurnPage();
}

void DinerLevelUpPanelView::TurnPage() {
    UpdatePrevNextButton();
    Play(SoundManager(), "SFX_page_flip");
    PageCanvasGroup->SetAlpha(0);
    Engine::TweenFade(PageCanvasGroup.Get(), 1, 0.15f).SetDelay(0.25f).SetUnscaled();
}

void DinerLevelUpPanelView::OnConfirmButtonClick() {
    // The reward is collected once per opening: the button goes with the first press.
    if (!ConfirmButton->gameObject()->activeSelf()) return;
    ConfirmButton->gameObject()->SetActive(false);
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto& service = UserService();
    // The order counts: TrackLevelStats reads the dish count that the next line resets, and it
    // takes the coin amount before the reward is collected.
    TrackLevelStats();
    service->ResetLevelDishCount();
    service->CollectDinerLevelReward();
    ShowFollowUp();
    if (auto* hud = ViewManager()->HUDView.Get()) {
        hud->RefreshNewUpgradeNotice();
        hud->RefreshNewCustomizationNotice();
        hud->UpdateChefChallengeProgress();
    }
}

// Records three figures under the level, which is written with at least three digits, so 7 becomes
// 007. The cast drops any fraction of the play time.
void DinerLevelUpPanelView::TrackLevelStats() {
    const auto& service = UserService();
    const std::string level = Engine::Format("{0:D3}", service->UserData()->DinerLevel());
    const auto track = [&](std::string_view statsType, long long value) {
        service->TrackStats(statsType, std::to_string(value), level, "");
    };
    track(Services::StatsType::LevelPlayTime, static_cast<long long>(Tavlek::GameTime::CurrentGameTime()));
    track(Services::StatsType::LevelCoinAmount, service->UserData()->UserCoin());
    track(Services::StatsType::LevelDishCount, service->UserStats()->LevelDishCount());
}

// The first match wins: a listed guest whose unlock level is this level, then the pet at level 5,
// then the kitchen. Were a listed guest to unlock at level 5, its introduction would come and the
// pet's would not.
void DinerLevelUpPanelView::ShowFollowUp() {
    auto* manager = ViewManager();
    const auto& service = UserService();
    const int dinerLevel = service->UserData()->DinerLevel();
    for (const auto& npc : service->NpcDict().Values()) {
        const bool introduced = std::ranges::find(kIntroducedNpcs, npc->NpcId()) != std::end(kIntroducedNpcs);
        if (!introduced || npc->UnlockDinerLevel() != dinerLevel) continue;
        Close();
        manager->NpcIntroPanelView->Show(true);
        manager->NpcIntroPanelView->Init(npc->NpcId());
        return;
    }
    if (dinerLevel == kPetLevel) {
        Close();
        manager->PetIntroPanelView->Show(true);
        manager->PetIntroPanelView->Init();
        return;
    }
    const bool rateUs = dinerLevel == kRateUsLevel && !service->UserStats()->HighRatingButtonClicked();
    // The overlay runs the callback, and the panel may be gone by then. The Ref can be tested for
    // that, which a plain this could not.
    Engine::Ref<DinerLevelUpPanelView> self(this);
    manager->GameOverlayView->ShowSwitchSceneOverlay(
        [self, rateUs, dinerLevel] {
            if (!self) return;
            self->ReturnToKitchen();
            auto* views = self->ViewManager();
            // The rating request ends the callback, so the tutorial check is not reached together
            // with it.
            if (rateUs) {
                views->RateUsPanelView->Show(true);
                views->RateUsPanelView->Init();
                return;
            }
            if (dinerLevel == Services::ToolTutorial::kDinerLevel)
                Services::ToolTutorial::CheckStart(*self->UserService());
        },
        MapType::Kitchen, false);
}

// Takes back what Init set up for the celebration: its music gives way to the map's, and the
// animated background goes.
void DinerLevelUpPanelView::ReturnToKitchen() {
    Close();
    auto* manager = ViewManager();
    manager->ResumeMapMusic();
    manager->HideAnimatedBackground();
}

// Back acts as confirm while that button is out. During the sequence, or after the press, it opens
// the quit panel if there is one.
void DinerLevelUpPanelView::OnBackButtonClick() {
    if (ConfirmButton->gameObject()->activeSelf()) return OnConfirmButtonClick();
    if (auto* manager = ViewManager(); manager && manager->QuitGamePanelView) {
        manager->QuitGamePanelView->Init();
        manager->QuitGamePanelView->Show(true);
    }
}

namespace {

// Places inside the header add to the header's own. The banner is at 250 + 560 = 810 in the
// content and the confirm button at -720, so they are 1530 apart, which leaves 170 of the 1700 for
// their outer halves.
constexpr Engine::Vector2 kHeaderPlace{0, 250};
constexpr Engine::Vector2 kLevelIconPlace{0, 320};
constexpr Engine::Vector2 kBannerPlace{0, 560};
constexpr Engine::Vector2 kBoardPlace{0, -200};
constexpr Engine::Vector2 kCellSize{280, 300};
constexpr float kCellSpacing = 16;
// From the top banner down to the confirm button.
constexpr float kContentHeight = 1700;

Engine::UI::Button* PageButton(const ScreenBuilder& screen, DinerLevelUpPanelView* view, const std::string& name,
                               Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                               void (DinerLevelUpPanelView::*handler)()) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    button->gameObject()->SetActive(false);
    return button;
}

}  // namespace

Engine::GameObject* DinerLevelUpPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("DinerLevelUpPanelView", parent);
    auto* view = screen.root()->AddComponent<DinerLevelUpPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    screen.FitHeight(content, kContentHeight);

    Engine::GameObject* header = screen.Placed("Header", content, kHeaderPlace);
    view->RotateBg = screen.Picture("RotateBg", header, "level_up_rotate_bg", kLevelIconPlace);
    view->RotateBg->SetRaycastTarget(false);
    Engine::GameObject* effect = screen.Placed("UIAnimator", header, kLevelIconPlace);
    Engine::UI::RectTransform::Of(effect)->SetSizeDelta({600, 600});
    effect->AddComponent<Engine::SkeletonGraphic>();
    view->UIAnimator = effect->AddComponent<::UIAnimator>();
    view->DinerLevelIcon = screen.Picture("DinerLevelIcon", header, "level_up_diner_level_icon", kLevelIconPlace);
    view->DinerLevelIcon->SetRaycastTarget(false);
    // The level number and the chef title stay out of UITextList, because Init writes them itself.
    view->DinerLevelText = screen.SizedLabel("DinerLevelText", view->DinerLevelIcon->gameObject(), {0, 0}, 96, 200);
    view->ChefTitleText = screen.SizedLabel("ChefTitleText", header, kChefTitleStart, 48, 800);
    view->TopBanner = screen.Picture("TopBanner", header, "level_up_top_banner", kBannerPlace);
    view->TopBanner->SetRaycastTarget(false);
    Engine::UI::RectTransform::Of(view->TopBanner->gameObject())->SetSizeDelta(kBannerSize);
    view->TopBannerText = screen.SizedLabel("DinerLevelUpPanelText1", view->TopBanner->gameObject(), {0, 0}, 52, 520);
    view->UITextList.emplace_back(view->TopBannerText.Get());

    Engine::UI::Image* boardImage = screen.Picture("ElementContainer", content, "level_up_board", kBoardPlace);
    // Two groups are nested: this one fades the whole board in during the sequence, while
    // PageCanvasGroup fades only the cells on a page turn.
    view->ElementContainer = boardImage->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* board = boardImage->gameObject();
    view->UITextList.emplace_back(screen.SizedLabel("DinerLevelUpPanelText3", board, {0, 345}, 40, 800));
    Engine::GameObject* page = screen.Placed("PageCanvasGroup", board, {0, 10});
    view->PageCanvasGroup = page->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* grid = screen.Placed("ElementGrid", page, {0, 0});
    // Room for exactly 3 by 2 cells: 3 * 280 + 2 * 16 = 872 wide and 2 * 300 + 16 = 616 high. It
    // has to match kCellsPerPage, or a page would be cut off or show cells of the next one.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta(
        {3 * kCellSize.x + 2 * kCellSpacing, 2 * kCellSize.y + kCellSpacing});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize(kCellSize);
    layout->SetSpacing({kCellSpacing, kCellSpacing});
    layout->SetConstraintCount(3);
    // Six cells at a time: those of later pages stand below and are clipped away.
    grid->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    grid->AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(false);
    view->ElementGrid = grid;
    view->PrevButton = PageButton(screen, view, "PrevButton", board, "button_page_prev", {-340, -335},
                                  &DinerLevelUpPanelView::OnPrevButtonClick);
    view->NextButton = PageButton(screen, view, "NextButton", board, "button_page_next", {340, -335},
                                  &DinerLevelUpPanelView::OnNextButtonClick);

    view->ConfirmButton = screen.Button("ConfirmButton", content, "button_confirm", {0, -720});
    view->ConfirmButton->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    view->UITextList.emplace_back(
        screen.SizedLabel("DinerLevelUpPanelText2", view->ConfirmButton->gameObject(), {0, 0}, 40, 280));
    // The active state of this button doubles as the sign that the sequence is over, which the
    // confirm and back handlers test.
    view->ConfirmButton->gameObject()->SetActive(false);
    return screen.root();
}

}  // namespace ZUV::Views
