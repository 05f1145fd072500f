/*
 * Builds and fills the popup that shows how far one cookbook is collected. Build creates the
 * widgets and stores them in the view's fields, which Init needs before it can run. Init picks a
 * tool book or an event book and keeps its recipes in _userRecipeList. From that list it works out
 * unlocked recipes, shiny finds and stars, and hands each count with its total to ShowLine, which
 * writes the text and marks the line complete or not.
 */
#include "menus/RecipeProgressPanelView.h"

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/UserRecipe.h"
#include "menus/RecipeBook.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Channels run from 0 to 1. The float divisor matters: 173 / 255.0f is about 0.68, while 173 / 255
// would be an integer division and give 0.
constexpr Engine::Color kCompleteColor{173 / 255.0f, 1, 120 / 255.0f, 1};
constexpr Engine::Color kIncompleteColor{229 / 255.0f, 222 / 255.0f, 194 / 255.0f, 1};
// Scales the star total: 12 recipes ask for 60 stars, and the rating line completes when the
// ratings add up to exactly that.
constexpr int kStarsPerRecipe = 5;

}  // namespace

// A non-empty tool type wins over an event id. When neither applies, ShowBook is skipped and the
// counts are worked out again from the list of the last call, or from an empty list the first
// time.
void RecipeProgressPanelView::Init(const std::string& toolType, int eventId) {
    const auto& service = UserService();
    if (!toolType.empty()) {
        ShowBook("frame_cookbook", "frame_cookbook_bg", RecipeBook::ToolIconName(toolType),
                 service->GetUIText(toolType + "Text"), "RecipeProgressPanelText1");
        _userRecipeList = RecipeBook::OrdinaryRecipes(*service, toolType);
    } else if (eventId > 0) {
        ShowBook("frame_cookbook_event", "frame_cookbook_bg_event", "icon_event_" + std::to_string(eventId),
                 service->GetOtherText("EventName", eventId), "RecipeProgressPanelText2");
        _userRecipeList = RecipeBook::EventRecipes(*service, eventId);
    }
    const int total = static_cast<int>(_userRecipeList.size());
    int shiny = 0;
    int rating = 0;
    for (const auto& userRecipe : _userRecipeList) {
        if (userRecipe->ShinyDiscovered()) ++shiny;
        rating += userRecipe->Rating();
    }
    ShowLine(RecipeProgressBackground.Get(), RecipeProgressCompleteIcon.Get(), RecipeProgressText.Get(),
             RecipeBook::CountUnlocked(_userRecipeList), total);
    ShowLine(ShinyProgressBackground.Get(), ShinyProgressCompleteIcon.Get(), ShinyRecipeProgressText.Get(), shiny, total);
    ShowLine(RatingProgressBackground.Get(), RatingProgressCompleteIcon.Get(), RatingProgressText.Get(), rating,
             kStarsPerRecipe * total);
    RefreshLanguage();
}

// The title arrives as finished text, but the description arrives as a key and is looked up here,
// so the two are not interchangeable.
void RecipeProgressPanelView::ShowBook(const std::string& background, const std::string& frame, const std::string& icon,
                                       const std::string& title, const std::string& descriptionKey) {
    auto* manager = ViewManager();
    SetUISprite(manager, CookbookBackground.Get(), background);
    SetUISprite(manager, CookbookFrame.Get(), frame);
    SetNativeSprite(manager, CookbookIcon.Get(), icon);
    CookbookText->SetText(title);
    DescriptionText->SetText(UserService()->GetUIText(descriptionKey));
}

void RecipeProgressPanelView::ShowLine(Engine::UI::Image* background, Engine::GameObject* completeIcon,
                                       Engine::UI::Text* text, int count, int total) {
    text->SetText(std::to_string(count) + "/" + std::to_string(total));
    // Equality decides: 12/12 is complete, 11/12 is not. An empty book shows 0/0 and so counts as
    // complete.
    const bool complete = count == total;
    background->SetColor(complete ? kCompleteColor : kIncompleteColor);
    completeIcon->SetActive(complete);
}

Engine::GameObject* RecipeProgressPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RecipeProgressPanelView", parent);
    auto* view = screen.root()->AddComponent<RecipeProgressPanelView>();
    screen.DrawAt(kSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    // Board and CloseButton are looked up by name, so BuildPopup has to run first and give its
    // children exactly these names.
    Engine::GameObject* board = content->transform()->Find("Board")->gameObject();
    Engine::UI::RectTransform::Of(board)->SetSizeDelta({900, 1060});
    Engine::UI::RectTransform::Of(content->transform()->Find("CloseButton")->gameObject())->SetAnchoredPosition({400, 480});
    view->CookbookBackground = screen.Picture("CookbookBackground", content, "frame_cookbook", {0, 300});
    view->CookbookFrame = screen.Picture("CookbookFrame", content, "frame_cookbook_bg", {0, 300});
    view->CookbookIcon = screen.Picture("CookbookIcon", content, "icon_tool_pan", {-230, 330});
    view->CookbookText = screen.SizedLabel("CookbookText", content, {70, 360}, 48, 460);
    view->DescriptionText = screen.SizedLabel("DescriptionText", content, {70, 270}, 32, 460);
    // Points at the view's own fields, so that one loop can create the three lines and store each
    // widget where Init reads it.
    struct Line {
        const char* name;
        const char* labelKey;
        Engine::Ref<Engine::UI::Image>* background;
        Engine::Ref<Engine::GameObject>* completeIcon;
        Engine::Ref<Engine::UI::Text>* text;
        const char* textName;
    };
    const Line lines[] = {
        {"RecipeProgress", "RecipeProgressRecipeText", &view->RecipeProgressBackground, &view->RecipeProgressCompleteIcon,
         &view->RecipeProgressText, "RecipeProgressText"},
        {"ShinyProgress", "RecipeProgressShinyText", &view->ShinyProgressBackground, &view->ShinyProgressCompleteIcon,
         &view->ShinyRecipeProgressText, "ShinyRecipeProgressText"},
        {"RatingProgress", "RecipeProgressRatingText", &view->RatingProgressBackground, &view->RatingProgressCompleteIcon,
         &view->RatingProgressText, "RatingProgressText"}};
    // The lines end up at 60, -90 and -240.
    float y = 60;
    for (const Line& line : lines) {
        Engine::UI::Image* background = screen.Picture(std::string(line.name) + "Background", content, "cookbook_progress_line", {0, y});
        *line.background = background;
        Engine::GameObject* row = background->gameObject();
        // This label has a fixed text key and joins UITextList; the count beside it stays out,
        // since ShowLine writes it.
        view->UITextList.emplace_back(screen.SizedLabel(line.labelKey, row, {-110, 0}, 36, 460));
        *line.text = screen.SizedLabel(line.textName, row, {230, 0}, 40, 180);
        *line.completeIcon = screen.Picture(std::string(line.name) + "CompleteIcon", row, "icon_complete", {360, 0})->gameObject();
        y -= 150;
    }
    return screen.root();
}

}  // namespace ZUV::Views
