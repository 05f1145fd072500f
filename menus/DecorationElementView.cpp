/*
 * Fills and builds one cell of the decoration list. Init binds the item and sets what depends on
 * the item alone, its pictures and bonus mark, then hands over to Resubscribe for the texts,
 * subscriptions, lock and price. Resubscribe can be run again on a bound cell, since it drops the
 * old subscriptions first. The unlock type decides between a price, a lock with its condition, or
 * no lock. Build creates the objects that these methods fill, so it has to set each field they
 * use.
 */
#include "menus/DecorationElementView.h"

#include "core/views/RectLayoutExtensions.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/UserCustomization.h"
#include "data/business/Vocabularies.h"
#include "menus/CustomizationList.h"
#include "menus/UpgradeMenuLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Shared by the icon and its copy on the locked cover, so that the two match in size.
constexpr float kIconSize = 180;
constexpr Engine::Color kPriceStrip{0.3f, 0.22f, 0.16f, 0.9f};
// The bonus mark stands left of the description, which keeps its place without it.
constexpr Engine::Vector2 kDescription{10, -62};
constexpr float kDescriptionWidth = 340;

}  // namespace

void DecorationElementView::Init(std::shared_ptr<Business::UserCustomization> userCustomization) {
    // Has to come first: everything below, Resubscribe included, reads the item through
    // UserCustomization().
    Bind(std::move(userCustomization));
    const auto& customization = *UserCustomization()->Customization();
    const bool bonus = !customization.BonusType().empty();
    SkillIcon->SetActive(bonus);
    // Without a bonus mark the description goes back to the position and width that Build gave it.
    if (!bonus) {
        auto* rect = Engine::UI::RectTransform::Of(DecorationDescriptionText->gameObject());
        rect->SetAnchoredPosition(kDescription);
        RectLayoutExtensions::SetWidth(rect, kDescriptionWidth);
    }
    if (auto* manager = ViewManager()) {
        // A reused cell never keeps the last item's picture.
        const auto sprite = manager->GetCustomizationSprite(UserCustomization()->CustomizationId());
        // A missing sprite becomes an empty one instead of being skipped, which clears the old
        // picture. The locked cover has its own icon and needs the same sprite.
        DecorationIcon->SetSprite(sprite.value_or(Engine::SpriteRef{}));
        LockedDecorationIcon->SetSprite(sprite.value_or(Engine::SpriteRef{}));
    }
    Resubscribe();
}

void DecorationElementView::Resubscribe() {
    // Without this, each further call would add another set of subscriptions to those of the last
    // one.
    ClearDisposables();
    const auto& service = UserService();
    auto* manager = ViewManager();
    const int id = UserCustomization()->CustomizationId();
    DecorationNameText->SetText(service->GetOtherText("CustomizationName", id));
    // Copied from the label just filled, so the name on the cover cannot differ from the one
    // beneath it.
    LockedDecorationNameText->SetText(DecorationNameText->text());
    if (manager) DecorationDescriptionText->SetText(manager->GetCustomizationDescription(*UserCustomization()));
    SubscribeFlags();
    const auto& customization = *UserCustomization()->Customization();
    const std::string& type = customization.UnlockType();
    const bool owned = UserCustomization()->IsUnlocked();
    // Bought with a currency: the price is filled in whether or not the item is locked, and the
    // cover depends on the player's level.
    if (UpgradeMenuLayout::IsCurrencyPrice(type)) {
        UpgradeMenuLayout::ShowPrice(manager, CurrencyIcon.Get(), CurrencyText.Get(), type,
                                     customization.UnlockCurrencyAmount(), true);
        if (manager) manager->UpdateCurrencyText(CurrencyText.Get(), type);
        // Owning the item beats the level: an owned one stays uncovered even below its unlock
        // level. One not owned is covered until the level is reached, and then shows just its
        // price.
        LockedContainer->SetActive(BelowUnlockLevel() && !owned);
        LockedText->SetText(Engine::Format(service->GetUIText("ReachLevelText"), customization.UnlockDinerLevel()));
    } else if (type == Business::UnlockType::Event || type == Business::UnlockType::FBInvite) {
        // These are earned rather than bought, so no level counts: the cover stays until the item
        // is owned and its text tells how to get it.
        LockedContainer->SetActive(!owned);
        LockedText->SetText(CustomizationList::LockText(*service, customization));
        // OnIsUnlockedChanged shows the price strip for any item not owned, so it is switched off
        // here, after SubscribeFlags, for items that have no price.
        CurrencyContainer->SetActive(false);
    } else {
        // Other unlock types get no cover, and the price strip is left as it was.
        LockedContainer->SetActive(false);
    }
}

// The price strip shows exactly while the item is not owned, so it goes away when a purchase
// unlocks the item.
void DecorationElementView::OnIsUnlockedChanged() { CurrencyContainer->SetActive(!UserCustomization()->IsUnlocked()); }

void DecorationElementView::OnDecorationButtonClick() {
    // Both callbacks are empty: this cell adds no step of its own to the inherited Select.
    Select([] {}, [] {});
}

Engine::GameObject* DecorationElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("DecorationElementView", parent);
    auto* view = screen.root()->AddComponent<DecorationElementView>();
    // The height must be kCellHeight, because the panel fits its list with the same constant.
    screen.MakeCell({960, kCellHeight});
    UpgradeMenuLayout::SetSprite(screen.root()->AddComponent<Engine::UI::Image>(), "upgrade_cell");
    view->DecorationButton = screen.root()->AddComponent<Engine::UI::Button>();
    view->DecorationButton->onClick.Subscribe([view] { view->OnDecorationButtonClick(); });
    // The cell's content is its first child, which the scroll view's culling switches.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    const auto label = [&](const char* name, Engine::GameObject* at, Engine::Vector2 position, int size, float width,
                           int lines) {
        return UpgradeMenuLayout::TextBlock(screen, name, at, position, size, width, lines,
                                            Engine::UI::TextAnchor::MiddleLeft);
    };
    view->EquippedBackground = screen.Picture("EquippedBackground", content, "button_brown_frame", {-370, 0});
    // Shares the icon's position but measures 215 against 180, so it shows as a rim of about 17
    // units around the picture.
    Engine::UI::RectTransform::Of(view->EquippedBackground->gameObject())->SetSizeDelta({215, 215});
    view->DecorationIcon = screen.Picture("DecorationIcon", content, "", {-370, 0});
    Engine::UI::RectTransform::Of(view->DecorationIcon->gameObject())->SetSizeDelta({kIconSize, kIconSize});
    view->DecorationNameText = label("DecorationNameText", content, {30, 60}, 36, 380, 2);
    Engine::UI::Image* skill = screen.Picture("SkillIcon", content, "icon_customization_skill", {-210, -62});
    view->SkillIcon = skill->gameObject();
    // Uses the same constants that Init restores for an item without a bonus; change them in one
    // place for both.
    view->DecorationDescriptionText = label("DecorationDescriptionText", content, kDescription, 26, kDescriptionWidth, 3);

    Engine::GameObject* price = screen.Placed("CurrencyContainer", content, {340, -55});
    view->CurrencyContainer = price;
    // A dark strip that the currency's colour reads on.
    screen.Cover("CurrencyBackground", price, {-10, 0}, {230, 76}, kPriceStrip, false);
    view->CurrencyIcon = screen.Picture("CurrencyIcon", price, "icon_coin", {-70, 0});
    view->CurrencyText = label("CurrencyText", price, {40, 0}, 40, 150, 1);

    Engine::UI::Image* frame = screen.Picture("EventFrame", content, "tool_event_frame", {340, 60});
    // EventFrame and EventIcon, like EquippedBackground and NewIcon, are inherited fields that
    // this cell's layout has to fill.
    view->EventFrame = frame->gameObject();
    view->EventIcon = screen.Picture("EventIcon", frame->gameObject(), "icon_event_1", {0, 0});

    // Leaves the price in sight: a decoration below its level still tells what it will cost.
    const auto locked = UpgradeMenuLayout::BuildLockedCover(screen, content, kCellHeight, "Decoration", "");
    view->LockedContainer = locked.container;
    view->LockedDecorationIcon = locked.icon;
    // Matches the size of the icon under the cover.
    Engine::UI::RectTransform::Of(locked.icon->gameObject())->SetSizeDelta({kIconSize, kIconSize});
    view->LockedDecorationNameText = locked.nameText;
    view->LockedText = locked.text;
    view->NewIcon = UpgradeMenuLayout::FinishCell(screen, content, {-440, 100});
    return screen.root();
}

}  // namespace ZUV::Views
