/*
 * Declares a panel that runs two gacha machines, normal and event, through one set of helpers.
 * Each machine has its own state pointer, its own energy, countdown, play and refill widgets, and
 * its own click and change handlers. ShowEnergy, ShowRemainTime, OpenGame and
 * UpdateRefillContainer instead take the machine as an argument, so one body can serve both. The
 * public Refs are the widget slots, and the private shared pointers hold the data shown in them.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"
#include "platform/Routine.h"

// Declared at global scope on purpose: inside ZUV::Views the same line would introduce a different
// class, and the ::NpcAnimator member below would not find it.
class NpcAnimator;

namespace Engine::UI {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserData;
class UserShopGacha;
class UserShopSlot;
}  // namespace ZUV::Business

namespace ZUV::Views {

class ShopBuyElementView;

// The ingredient shop: one element per slot with the refresh countdown, the normal gacha with its
// energy, the event gacha while a server event runs, and the gem refill of a machine's energy.
class ShopPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ShopPanelView";

    // This member has the same name as its type, so the type has to be written with its full
    // namespace here.
    Engine::Ref<Engine::UI::ScrollRect> ScrollRect;
    Engine::Ref<::NpcAnimator> NpcAnimator;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::UI::Text> ShopBuyRemainTimeText;
    Engine::Ref<Engine::UI::Text> NormalGachaEnergyText;
    Engine::Ref<Engine::UI::Text> NormalGachaRemainTimeText;
    Engine::Ref<Engine::GameObject> NormalGachaButton;
    Engine::Ref<Engine::GameObject> NormalRefillEnergyButton;
    Engine::Ref<Engine::GameObject> EventGachaContainer;
    Engine::Ref<Engine::GameObject> EventGachaTextContainer;
    Engine::Ref<Engine::GameObject> EventMatchTextContainer;
    Engine::Ref<Engine::UI::Text> EventGachaLockedText;
    Engine::Ref<Engine::GameObject> EventGachaUnlockedContainer;
    Engine::Ref<Engine::UI::Text> EventGachaEnergyText;
    Engine::Ref<Engine::UI::Text> EventGachaRemainTimeText;
    Engine::Ref<Engine::GameObject> EventGachaButton;
    Engine::Ref<Engine::GameObject> EventRefillEnergyButton;
    Engine::Ref<Engine::GameObject> RefillContainer;
    Engine::Ref<Engine::UI::Image> RefillBlocker;
    Engine::Ref<Engine::GameObject> RefillContent;
    Engine::Ref<Engine::UI::Text> RefillGachaCountText;
    Engine::Ref<Engine::GameObject> RefillEnergyButton;
    Engine::Ref<Engine::UI::Text> RefillEnergyGemText;

    // Hands out a reference to the live vector, so a caller's iterators do not survive changes to
    // the list; copy it before doing anything that may rebuild the elements.
    const std::vector<Engine::Ref<ShopBuyElementView>>& ElementList() const { return _elementList; }
    const std::shared_ptr<Business::UserShopGacha>& EventShopGacha() const { return _eventShopGacha; }

    void Init();
    void Close() override;
    void RefreshLanguage() override;

    void OnNormalGachaButtonClick();
    void OnEventGachaButtonClick();
    void OnNormalOpenRefillButtonClick();
    void OnEventOpenRefillButtonClick();
    void OnRefillEnergyButtonClick();
    void OnCloseRefillContainerButtonClick();

    void OnShopBuyRefreshRemainTimeChanged();
    void OnNormalGachaEnergyChanged();
    void OnNormalGachaRemainTimeChanged();
    void OnEventGachaEnergyChanged();
    void OnEventGachaRemainTimeChanged();

    void UpdateElementList();
    ShopBuyElementView* CreateElementView(const std::shared_ptr<Business::UserShopSlot>& userShopSlot);
    void UpdateRefillContainer(const std::shared_ptr<Business::UserShopGacha>& shopGacha);
    void DisableScrollRect();
    // A Routine rather than a plain call, so the animation can spread over several frames.
    Engine::Routine ShowRefillAnimation();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // The widgets of one machine's button.
    struct GachaWidgets {
        // Plain pointers without default values: whoever builds this struct has to fill in all
        // four. The struct is declared ahead of the functions below because their signatures name
        // it.
        Engine::UI::Text* energyText;
        Engine::UI::Text* remainTimeText;
        Engine::GameObject* button;
        Engine::GameObject* refillButton;
    };
    void ShowEnergy(const Business::UserShopGacha& gacha, const GachaWidgets& widgets);
    void ShowRemainTime(const Business::UserShopGacha& gacha, Engine::UI::Text* text);
    void InitEventGacha();
    void OpenGame(const std::shared_ptr<Business::UserShopGacha>& gacha);
    GachaWidgets NormalWidgets() const;
    GachaWidgets EventWidgets() const;

    bool _inited = false;
    std::shared_ptr<Business::UserData> _userData;
    // Both machines have the same type, so the compiler cannot notice when the two pointers are
    // swapped.
    std::shared_ptr<Business::UserShopGacha> _normalShopGacha;
    std::shared_ptr<Business::UserShopGacha> _eventShopGacha;
    std::vector<std::shared_ptr<Business::UserShopSlot>> _userShopSlotList;
    std::vector<Engine::Ref<ShopBuyElementView>> _elementList;
    // There is one refill container for two machines and its click handler takes no argument, so
    // the machine being refilled has to be remembered between calls. Empty until one is assigned.
    std::shared_ptr<Business::UserShopGacha> _refillShopGacha;
};

}  // namespace ZUV::Views
