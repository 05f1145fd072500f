#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserData;
}

namespace ZUV::Views {

class RecipeIndexElementView;
class RecipeIndexEventElementView;

// The recipe book's first page: a row per tool type, the running event's block, and a second view of the events
// whose recipes the player has started to collect.
class RecipeIndexPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RecipeIndexPanelView";
    static constexpr int kSortingOrder = 10;

    Engine::Ref<Engine::UI::Text> RecipeProgressText;
    Engine::Ref<Engine::GameObject> CurrentEventContainer;
    Engine::Ref<Engine::UI::Image> CurrentEventIcon;
    Engine::Ref<Engine::UI::Text> CurrentEventTitleText;
    Engine::Ref<Engine::UI::Text> CurrentEventRecipeProgressText;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> EventElementGrid;
    Engine::Ref<Engine::GameObject> BackButton;
    Engine::Ref<Engine::GameObject> CloseButton;
    Engine::Ref<Engine::GameObject> EventButton;
    // The scrolled list that holds the block and both grids.
    Engine::Ref<Engine::UI::RectTransform> ListRect;

    const std::vector<Engine::Ref<RecipeIndexElementView>>& ElementList() const { return _elementList; }
    const std::vector<Engine::Ref<RecipeIndexEventElementView>>& EventElementList() const { return _eventElementList; }
    bool IsEventView() const;

    void Init();
    void UpdateUI(bool isEvent);
    void OnCurrentEventButtonClick();
    void OnCloseButtonClick() override;
    void OnEventButtonClick();
    void OnBackButtonClick() override;
    void Close() override;
    void RefreshLanguage() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();
    RecipeIndexElementView* CreateElementView(const std::string& toolType);
    RecipeIndexEventElementView* CreateEventElementView(int eventId);
    bool HasCurrentEvent();
    void UpdateCurrentEvent();
    // The list as long as what it shows, from its top.
    void FitList();

    std::shared_ptr<Business::UserData> _userData;
    std::vector<Engine::Ref<RecipeIndexElementView>> _elementList;
    std::vector<Engine::Ref<RecipeIndexEventElementView>> _eventElementList;
    bool _inited = false;
    int _currentEventId = 0;
};

}  // namespace ZUV::Views
