/*
 * Declares a panel made of public references to scene objects and private state: the user data,
 * the list of elements and the ingredient picked for removal. Upgrading and removing each have
 * their own container, an animation routine and handlers to open, close and confirm.
 * OpenRemoveContainer receives the ingredient while OnConfirmRemoveButtonClick takes no argument,
 * so the choice has to live in the panel between the two calls.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Engine::UI {
// The header names these types only inside Ref, so declarations are enough and the UI headers stay
// out of it.
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserData;
class UserIngredient;
}  // namespace ZUV::Business

namespace ZUV::Views {

class IngredientElementView;

// The ingredient storage: the stock, how full the storage is, the next storage level for sale and
// the removal of an event ingredient's whole stock.
class IngredientPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/IngredientPanelView";
    static constexpr float kCellSize = 300;
    // Three columns of 300 make 900 units of cells across, before any spacing.
    static constexpr int kColumns = 3;

    Engine::Ref<Engine::UI::Text> CapacityText;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::GameObject> OpenUpgradeContainerButton;
    Engine::Ref<Engine::GameObject> UpgradeContainer;
    Engine::Ref<Engine::GameObject> UpgradeContent;
    Engine::Ref<Engine::UI::Text> UpgradeCountText;
    Engine::Ref<Engine::UI::Text> UpgradeDescriptionText;
    Engine::Ref<Engine::UI::Button> UpgradeButton;
    Engine::Ref<Engine::UI::Image> UpgradeButtonBackground;
    Engine::Ref<Engine::UI::Image> UpgradeCurrencyIcon;
    Engine::Ref<Engine::UI::Text> UpgradeCurrencyAmountText;
    Engine::Ref<Engine::GameObject> RemoveContainer;
    Engine::Ref<Engine::GameObject> RemoveContent;
    Engine::Ref<Engine::UI::Image> RemoveIngredientIcon;
    Engine::Ref<Engine::UI::Text> RemoveIngredientRarityText;
    Engine::Ref<Engine::UI::Text> RemoveIngredientQuantityText;
    Engine::Ref<Engine::UI::Text> RemoveDescriptionText;

    // A reference to the panel's own vector: it shows later changes and is valid only while the
    // panel lives.
    const std::vector<Engine::Ref<IngredientElementView>>& ElementList() const { return _elementList; }

    // The options menu calls this right after Show(true).
    void Init();
    void OnInventoryLevelChanged();
    void OnOpenUpgradeContainerButtonClick();
    Engine::Routine ShowUpgradeContainerAnimation();
    void OnCloseUpgradeContainerButtonClick();
    void OnUpgradeButtonClick();
    // Taken by value, so the call holds its own share of the ingredient whatever the caller does
    // with its pointer.
    void OpenRemoveContainer(std::shared_ptr<Business::UserIngredient> userIngredient);
    Engine::Routine ShowRemoveContainerAnimation();
    void OnCloseRemoveContainerButtonClick();
    void OnConfirmRemoveButtonClick();
    void RefreshLanguage() override;
    void Close() override;
    // The open upgrade container closes first.
    void OnBackButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElements();
    void TrackStorage(std::string_view statsType);
    void Upgrade();

    std::shared_ptr<Business::UserData> _userData;
    std::vector<Engine::Ref<IngredientElementView>> _elementList;
    // While set, this share keeps the ingredient alive even if the user data lets go of it.
    std::shared_ptr<Business::UserIngredient> _currentRemoveIngredient;
    bool _inited = false;
};

}  // namespace ZUV::Views
