/*
 * Shows the recipes of one tool type or one event as pages of cards. Init picks the book, loads
 * its recipes into one list and goes to page 1; the first Init also fixes the number of cards per
 * page and creates that many. From then on SelectPage only hands the same cards other recipes, and
 * TurnPage adds sound and animation around it. The previous and next lookups work on the whole
 * list, not on the visible page. The tool type and event id are kept so that the progress panel
 * can be opened for the same book.
 */
#include "menus/RecipePanelView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/views/RecipeBrowsing.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Recipe.h"
#include "data/business/UserRecipe.h"
#include "menus/RecipeBook.h"
#include "menus/RecipeBookLayout.h"
#include "menus/RecipeElementView.h"
#include "menus/RecipeIndexPanelView.h"
#include "menus/RecipeProgressPanelView.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kCellSize{300, 270};
constexpr float kCellSpacing = 20;
// Three cards and the two gaps between them: 3 * 300 + 2 * 20 = 940. The grid's column count in
// Build has to agree with it.
constexpr float kPageWidth = 3 * kCellSize.x + 2 * kCellSpacing;
// The frame around the page: the title above it, the arrows and the page number below it.
constexpr float kFrameTop = 170;
constexpr float kFrameBottom = 190;
constexpr float kPageSlide = 30;
constexpr float kPageTurnDelay = 0.15f;

// Three rows give 3 * 270 + 2 * 20 = 850, four give 1140.
constexpr float PageHeight(int rows) { return static_cast<float>(rows) * kCellSize.y + static_cast<float>(rows - 1) * kCellSpacing; }

using RecipeBookLayout::BoundButton;
using RecipeBookLayout::PinTo;

}  // namespace

// Rounds up, so a partly filled page counts: with 9 per page, 9 recipes give 17 / 9 = 1 page, 10
// give 18 / 9 = 2 and 0 give 8 / 9 = 0. A perPage of 0 or less returns 0 and avoids the division.
int RecipePanelView::PageCount(int count, int perPage) { return perPage > 0 ? (count + perPage - 1) / perPage : 0; }

void RecipePanelView::OpenFromIndex(Managers::ViewManager* viewManager, const std::string& toolType, int eventId) {
    if (!viewManager) return;
    if (viewManager->RecipeIndexPanelView) viewManager->RecipeIndexPanelView->Close();
    if (!viewManager->RecipePanelView) return;
    viewManager->RecipePanelView->Show(true);
    viewManager->RecipePanelView->Init(toolType, eventId);
}

void RecipePanelView::Init(const std::string& toolType, int eventId) {
    _toolType = toolType;
    _eventId = eventId;
    const auto& service = UserService();
    // Decided only on the first Init and before the cards exist, because _elementPerPage sets how
    // many are created. UseTallPages adds to the current sizes, so a second call would enlarge the
    // frame again. An aspect of 0.5 gets four rows, 0.75 keeps three, and so does a missing
    // camera.
    if (!_inited) {
        const Engine::Camera* camera = Engine::Camera::Main();
        if (camera && camera->aspect() < kTallAspect) UseTallPages();
    }
    if (!toolType.empty()) {
        SetUISprite(ViewManager(), PanelBackground.Get(), "cookbook_panel");
        _availableUserRecipeList = RecipeBook::OrdinaryRecipes(*service, toolType);
        TitleText->SetText(service->GetUIText(toolType + "Text"));
    } else if (eventId > 0) {
        SetUISprite(ViewManager(), PanelBackground.Get(), "cookbook_panel_event");
        _availableUserRecipeList = RecipeBook::EventRecipes(*service, eventId);
        // Event recipes are shown by rising unlock level; the stable sort leaves recipes of the
        // same level in the order they came in.
        std::ranges::stable_sort(_availableUserRecipeList, std::ranges::less{},
                                 [](const auto& userRecipe) { return userRecipe->Recipe()->UnlockDinerLevel(); });
        TitleText->SetText(service->GetOtherText("EventTitleText", eventId));
    }
    if (!_inited) {
        _inited = true;
        // The cards start without a recipe and are filled by SelectPage below. Later books reuse
        // them.
        for (int i = 0; i < _elementPerPage; ++i) _elementList.emplace_back(CreateElementView(nullptr));
    }
    // Must be known before SelectPage, which uses it for the next arrow and the page text.
    _totalPageCount = PageCount(static_cast<int>(_availableUserRecipeList.size()), _elementPerPage);
    SelectPage(1);
    RefreshLanguage();
}

void RecipePanelView::UseTallPages() {
    _elementPerPage = kTallElementPerPage;
    // One more row with its gap: 1140 - 850 = 290. Frame and page grow by the same amount, so the
    // margins for title and arrows stay as they are. The slide and the grid are stretched over the
    // page and follow it.
    const float grow = PageHeight(4) - PageHeight(3);
    PanelBackgroundRect->SetSizeDelta(PanelBackgroundRect->sizeDelta() + Engine::Vector2{0, grow});
    auto* pageRect = Engine::UI::RectTransform::Of(PageCanvasGroup->gameObject());
    pageRect->SetSizeDelta(pageRect->sizeDelta() + Engine::Vector2{0, grow});
}

RecipeElementView* RecipePanelView::CreateElementView(const std::shared_ptr<Business::UserRecipe>& userRecipe) {
    Engine::GameObject* cell = Engine::Resources::Instantiate(RecipeElementView::kResourcePath, ElementGrid.Get());
    // The card is not in the list yet, so the names start at RecipeElement1.
    cell->SetName("RecipeElement" + std::to_string(_elementList.size() + 1));
    auto* element = cell->GetComponent<RecipeElementView>();
    element->Init(userRecipe);
    return element;
}

void RecipePanelView::SelectPage(int page) {
    _currentPage = page;
    // Page 2 with 9 cards starts at index 9. max stops a page below 1 from giving a negative
    // number, which would turn into a huge index in the unsigned type.
    const std::size_t first = static_cast<std::size_t>(std::max(0, (page - 1) * _elementPerPage));
    for (std::size_t i = 0; i < _elementList.size(); ++i) {
        const std::size_t index = first + i;
        // Places past the end of the list get null, which hides the card: with 11 recipes, page 2
        // fills two cards and hides seven.
        _elementList[i]->Init(index < _availableUserRecipeList.size() ? _availableUserRecipeList[index] : nullptr);
    }
    // The page is not checked against the total here. Hiding the arrows at both ends is what keeps
    // the buttons within the book.
    PrevButton->SetActive(page > 1);
    NextButton->SetActive(page < _totalPageCount);
    PageText->SetText(Engine::Format(UserService()->GetUIText("PageText"), page, _totalPageCount));
}

void RecipePanelView::OnPrevButtonClick() { TurnPage(_currentPage - 1, kPageSlide); }

void RecipePanelView::OnNextButtonClick() { TurnPage(_currentPage + 1, -kPageSlide); }

void RecipePanelView::TurnPage(int page, float fromX) {
    if (auto* sound = SoundManager()) sound->Play("SFX_page_flip");
    // The cards change first and the page turns transparent in the same call, so the new recipes
    // are not seen until the fade.
    SelectPage(page);
    PageCanvasGroup->SetAlpha(0);
    // Both tweens wait 0.15 seconds with the page invisible. The fade then takes 0.01 and the
    // slide 0.1 seconds, so nearly all of the movement is visible.
    Engine::TweenFade(PageCanvasGroup.Get(), 1, 0.01f).SetDelay(kPageTurnDelay);
    // The page starts 30 units off its resting place, with the sign set by the button pressed, and
    // moves back to 0.
    PageRect->SetAnchoredPosition({fromX, 0});
    Engine::TweenAnchorPosX(PageRect.Get(), 0, 0.1f).SetDelay(kPageTurnDelay);
}

void RecipePanelView::OnBackButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
    auto* manager = ViewManager();
    // The index is shown without a call to its Init, so this does not reset it from the event view
    // to the tool view.
    if (manager && manager->RecipeIndexPanelView) manager->RecipeIndexPanelView->Show(true);
}

void RecipePanelView::OnProgressButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !manager->RecipeProgressPanelView) return;
    manager->RecipeProgressPanelView->Show(true);
    // Passes on both values that chose this book, so the progress panel receives the same
    // selection.
    manager->RecipeProgressPanelView->Init(_toolType, _eventId);
}

// Follows the order of the cards, across page borders.
bool RecipePanelView::HasPrevRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::HasPrev(_availableUserRecipeList, userRecipe);
}

bool RecipePanelView::HasNextRecipe(const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::HasNext(_availableUserRecipeList, userRecipe);
}

std::shared_ptr<Business::UserRecipe> RecipePanelView::GetPrevRecipe(
    const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::Prev(_availableUserRecipeList, userRecipe);
}

std::shared_ptr<Business::UserRecipe> RecipePanelView::GetNextRecipe(
    const std::shared_ptr<Business::UserRecipe>& userRecipe) const {
    return RecipeBrowsing::Next(_availableUserRecipeList, userRecipe);
}

void RecipePanelView::Close() {
    // The cards are kept for the next book; only their disposables are cleared.
    for (const auto& element : _elementList)
        if (element) element->ClearDisposables();
    BasePanelView::Close();
}

void RecipePanelView::RefreshLanguage() {
    for (const auto& element : _elementList)
        if (element) element->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* RecipePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RecipePanelView", parent);
    auto* view = screen.root()->AddComponent<RecipePanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);

    Engine::UI::Image* frame = screen.Picture("PanelBackground", content, "cookbook_panel", {0, 0});
    view->PanelBackground = frame;
    Engine::GameObject* board = frame->gameObject();
    view->PanelBackgroundRect = Engine::UI::RectTransform::Of(board);
    // Sized for three rows: 940 + 100 = 1040 wide and 850 + 170 + 190 = 1210 high. UseTallPages
    // adds the fourth row later.
    view->PanelBackgroundRect->SetSizeDelta({kPageWidth + 100, PageHeight(3) + kFrameTop + kFrameBottom});

    view->TitleText = screen.SizedLabel("TitleText", PinTo(screen.Placed("Title", board, {0, 0}), {0.5f, 1}, {0, -85}),
                                        {0, 0}, 52, 640);
    PinTo(BoundButton(screen, "BackButton", board, "button_back", {0, 0}, [view] { view->OnBackButtonClick(); })
              ->gameObject(),
          {0, 1}, {80, -80});
    Engine::UI::Button* progress =
        BoundButton(screen, "ProgressButton", board, "button_cookbook_progress", {0, 0}, [view] { view->OnProgressButtonClick(); });
    PinTo(progress->gameObject(), {1, 1}, {-90, -80});

    // The strip below the page is 20 higher than the one above, so the page sits (190 - 170) / 2 =
    // 10 above the centre of the board.
    Engine::GameObject* page = screen.Placed("PageCanvasGroup", board, {0, (kFrameBottom - kFrameTop) / 2});
    Engine::UI::RectTransform::Of(page)->SetSizeDelta({kPageWidth, PageHeight(3)});
    view->PageCanvasGroup = page->AddComponent<Engine::UI::CanvasGroup>();
    // Fading acts on the outer object and sliding on this inner one, so TurnPage can set the
    // position to 0 without losing the page's offset on the board.
    Engine::GameObject* slide = screen.Stretched("PageRect", page);
    view->PageRect = Engine::UI::RectTransform::Of(slide);
    Engine::GameObject* grid = screen.Stretched("ElementGrid", slide);
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize(kCellSize);
    layout->SetSpacing({kCellSpacing, kCellSpacing});
    // Only the columns are fixed; the rows follow from the number of cards, three for 9 and four
    // for 12.
    layout->SetConstraintCount(3);
    view->ElementGrid = grid;

    // The arrows and the page number are pinned 95 above the bottom edge, the middle of the 190
    // strip, and so move along when UseTallPages makes the board higher.
    view->PrevButton = PinTo(BoundButton(screen, "PrevButton", board, "button_arrow_prev", {0, 0},
                                         [view] { view->OnPrevButtonClick(); })->gameObject(),
                             {0, 0}, {110, 95});
    view->NextButton = PinTo(BoundButton(screen, "NextButton", board, "button_arrow_next", {0, 0},
                                         [view] { view->OnNextButtonClick(); })->gameObject(),
                             {1, 0}, {-110, 95});
    view->PageText = screen.SizedLabel("PageText", PinTo(screen.Placed("Page", board, {0, 0}), {0.5f, 0}, {0, 95}),
                                       {0, 0}, 40, 480);
    return screen.root();
}

}  // namespace ZUV::Views
