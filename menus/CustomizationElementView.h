#pragma once
#include <functional>
#include <memory>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace ZUV::Business {
class UserCustomization;
}

namespace ZUV::Views {

// A cell of the outfit or the decoration panel: one item, its new badge, its event's frame and whether it is in
// its slot. A tap reads it, then puts on an item owned or offers one that is not.
class CustomizationElementView : public BaseElementView {
public:
    Engine::Ref<Engine::UI::Image> EquippedBackground;
    Engine::Ref<Engine::GameObject> NewIcon;
    Engine::Ref<Engine::GameObject> EventFrame;
    Engine::Ref<Engine::UI::Image> EventIcon;

    const std::shared_ptr<Business::UserCustomization>& UserCustomization() const { return _userCustomization; }
    bool Equipped() const { return _equipped; }

    virtual void OnIsUnlockedChanged() = 0;
    void OnIsNewChanged();
    void UpdateEquippedState(int customizationId);

protected:
    // The tap target, open unless the item is in its slot with nothing new to show.
    virtual Engine::UI::Button* SelectButton() const = 0;

    // Finds the scroll view, keeps the item and shows its event's frame.
    void Bind(std::shared_ptr<Business::UserCustomization> userCustomization);
    // Follows the item's two flags, each handler run once at once.
    void SubscribeFlags();
    bool BelowUnlockLevel();
    // `afterRead` runs once the item is read; `beforeOffer` before an item not owned is offered.
    void Select(const std::function<void()>& afterRead, const std::function<void()>& beforeOffer);

private:
    void UpdateButton();

    std::shared_ptr<Business::UserCustomization> _userCustomization;
    bool _equipped = false;
};

}  // namespace ZUV::Views
