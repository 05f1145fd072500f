#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class Buff;
class Customization;
class Ingredient;
class Reward;
class StoreProduct;
}  // namespace ZUV::Business

namespace ZUV::Views {

// The one popup that tells the player what has just arrived. The caller grants first (or just
// after) through the game-state service; the popup itself changes nothing.
class EarnPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/EarnPanelView";
    // Above the notices, since a purchase from the gem offers shows it over them.
    static constexpr int kSortingOrder = 21;
    static constexpr int kSlotCount = 3;

    // The single-item view: a customization, a buff or a tool.
    Engine::Ref<Engine::GameObject> OtherObject;
    Engine::Ref<Engine::UI::Image> BuffIcon;
    Engine::Ref<Engine::UI::Image> OtherIcon;
    Engine::Ref<Engine::UI::Text> OtherText;
    // The grid of slots: currencies and ingredients. The four lists are aligned by slot.
    Engine::Ref<Engine::GameObject> RewardGrid;
    std::vector<Engine::Ref<Engine::GameObject>> RewardObjectList;
    std::vector<Engine::Ref<Engine::UI::Image>> RewardIconList;
    std::vector<Engine::Ref<Engine::UI::Text>> RewardTypeTextList;
    std::vector<Engine::Ref<Engine::UI::Text>> RewardAmountTextList;

    void Init(const std::string& currencyType, std::int32_t amount);
    // An absent ingredient or an amount below 1 shows an empty grid.
    void Init(const Business::Ingredient* ingredient, std::int32_t amount);
    void Init(const Business::Customization& customization);
    // `duration` in seconds.
    void Init(const Business::Buff& buff, std::int32_t duration);
    // An absent reward shows an empty grid.
    void Init(const Business::Reward* reward);
    // The first three rewards of the product's reward group.
    void Init(const Business::StoreProduct& storeProduct);

    void UpdateReward(int index, const std::string& currencyType, std::int32_t amount);
    void UpdateReward(int index, const Business::Ingredient* ingredient, std::int32_t amount);
    // Also switches between the grid and the single-item view by the reward's type.
    void UpdateReward(int index, const Business::Reward* reward);

    // Closes the popup, and the daily bonus panel beneath it when that is open.
    void OnConfirmButtonClick();
    void OnBackButtonClick() override { OnConfirmButtonClick(); }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowGrid();
    // `buff` picks the buff's icon over the other one.
    void ShowSingleItem(bool buff);
    void ShowSlot(int index, bool show);
    void HideSlotsFrom(int index);
    void SetSlot(int index, const std::string& typeText, const std::string& iconName, std::int32_t amount);
    void ShowCustomization(int customizationId);
    void ShowBuff(const Business::Buff& buff, std::int32_t duration);
    void PlayRewardSound();
};

}  // namespace ZUV::Views
