/*
 * Shows a buff's icon and countdown, driven by its RemainTime property: Init sets the icon,
 * Resubcribe attaches the listener, and OnRemainTimeChanged updates the text or hides the badge.
 */
#include "kitchen/HUDBuffElementView.h"

#include "core/subscriptions/PropertyWeakSubscription.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "data/business/Buff.h"
#include "data/business/UserBuff.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kBadgeSize{150, 150};

}  // namespace

void HUDBuffElementView::Init(std::shared_ptr<Business::UserBuff> userBuff) {
    UpdateScrollView();
    UserBuff = std::move(userBuff);
    // Buff() is read without a check, which is why HUDView creates no badge for a user buff
    // without one.
    SetUISprite(ViewManager(), BuffIcon.Get(), UserBuff->Buff()->Icon());
    Resubcribe();
}

void HUDBuffElementView::Resubcribe() {
    // Dropping the old subscription first keeps a single listener when this runs again.
    ClearDisposables();
    AddDisposable(Tavlek::PropertyWeakSubscription::Subscribe(UserBuff, "RemainTime", [this] { OnRemainTimeChanged(); }));
    OnRemainTimeChanged();
}

void HUDBuffElementView::OnRemainTimeChanged() {
    const bool running = UserBuff->RemainTime() > 0;
    // Switches the object only when its state differs, since this runs at each time change. At 0
    // the old text stays, unseen on the hidden badge.
    if (gameObject()->activeSelf() != running) gameObject()->SetActive(running);
    if (running) BuffRemainText->SetText(Converters::UnitTimerText(UserBuff->RemainTime(), true, 2));
}

Engine::GameObject* HUDBuffElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("HUDBuffElementView", parent);
    auto* view = screen.root()->AddComponent<HUDBuffElementView>();
    screen.MakeCell(kBadgeSize);
    view->BuffIcon = screen.Picture("BuffIcon", screen.root(), "buff_auto_magic_powder", {0, 15});
    view->BuffIcon->SetRaycastTarget(false);
    view->BuffRemainText = screen.SizedLabel("BuffRemainText", screen.root(), {0, -55}, 28, 150);
    return screen.root();
}

}  // namespace ZUV::Views
