/*
 * Declares the panel for one starter pack, which it holds in _userStarterPack. Build is static and
 * sets the panel up under a parent object, while Init and the On... handlers work on the finished
 * instance. The public references are the widgets those methods write to, split into a single and
 * a double container for the top rewards and a set of lists for the currency rows.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class Reward;
class UserStarterPack;
}  // namespace ZUV::Business

// Declared at global scope on purpose of lookup: inside ZUV::Views the same line would introduce a
// different type.
class PetAnimator;

namespace ZUV::Views {

// The running starter-pack offer: its one or two top rewards, up to three currency rows, its
// price and worth, and its countdown. It closes itself when the offer ends.
class StarterPackPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/StarterPackPanelView";
    static constexpr int kCurrencyRowCount = 3;

    Engine::Ref<Engine::UI::Text> BundleNameText;
    Engine::Ref<Engine::UI::Text> RemainTimeText;
    Engine::Ref<Engine::GameObject> SingleContainer;
    Engine::Ref<Engine::UI::Image> SingleTopIcon;
    Engine::Ref<PetAnimator> SinglePetAnimator;
    Engine::Ref<Engine::UI::Text> SingleDescriptionText;
    Engine::Ref<Engine::GameObject> DoubleContainer;
    Engine::Ref<Engine::UI::Image> DoubleTopIcon1;
    Engine::Ref<Engine::UI::Image> DoubleTopIcon2;
    Engine::Ref<PetAnimator> DoublePetAnimator1;
    Engine::Ref<PetAnimator> DoublePetAnimator2;
    Engine::Ref<Engine::UI::Text> DoubleDescriptionText;
    // These four lists run in parallel: the container, type text, icon and amount text at one
    // index belong to the same currency row.
    std::vector<Engine::Ref<Engine::GameObject>> CurrencyContainerList;
    std::vector<Engine::Ref<Engine::UI::Text>> CurrencyTypeTextList;
    std::vector<Engine::Ref<Engine::UI::Image>> CurrencyIconList;
    std::vector<Engine::Ref<Engine::UI::Text>> CurrencyAmountTextList;
    Engine::Ref<Engine::UI::Text> BundleValueText;
    Engine::Ref<Engine::UI::Text> BuyButtonText;

    void Init();
    void UpdateTopReward(Engine::UI::Image* topIcon, PetAnimator* topPetAnimator, const Business::Reward& reward);
    void UpdateTopIcon(Engine::UI::Image* icon, const Business::Reward& reward);
    void OnActionTypeChanged();
    void OnRemainTimeChanged();
    void OnBuyButtonClick();
    void OnCloseButtonClick() override;

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowCurrencyRows(const std::vector<std::shared_ptr<Business::Reward>>& rewards);

    // Shared ownership keeps the pack alive for as long as the panel refers to it.
    std::shared_ptr<Business::UserStarterPack> _userStarterPack;
};

}  // namespace ZUV::Views
