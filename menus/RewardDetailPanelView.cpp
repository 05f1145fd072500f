/*
 * Shows one reward in a popup with an icon, a title and a description. Init asks
 * RewardDisplay::ItemOf what the reward stands for: without an item it is handled as a currency,
 * otherwise the item gives the sprite and the name, and Description chooses the text by reward
 * type. Two icon widgets share one place, and ShowIcon keeps one of them active. Build creates the
 * widgets Init writes to, so it has to come first.
 */
#include "menus/RewardDetailPanelView.h"

#include <string>

#include "core/dialogs/PopupLayout.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Reward.h"
#include "data/business/UserCustomization.h"
#include "data/business/Vocabularies.h"
#include "core/views/RewardDisplay.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kIconSize{200, 200};
constexpr float kTextWidth = 760;

}  // namespace

void RewardDetailPanelView::Init(const Business::Reward& reward) {
    const auto& service = UserService();
    auto* manager = ViewManager();
    const std::string& type = reward.RewardType();
    const auto item = RewardDisplay::ItemOf(manager, *service, reward);
    if (!item) {
        // A currency: its singular name and the whole amount, never shortened.
        ShowIcon(false);
        RewardDisplay::ShowUISprite(manager, BuffIcon.Get(), RewardDisplay::CurrencyIconName(type));
        // The reward type doubles as the text key once Text is appended, so a new currency needs a
        // UI text under that name.
        const std::string name = service->GetUIText(type + "Text");
        TitleText->SetText(name);
        DescriptionText->SetText(name + " x " + std::to_string(reward.RewardAmount()));
        return;
    }
    // Of the items, a buff alone goes to BuffIcon; the rest, ingredients included, use
    // SpecialIcon.
    const bool buff = type == Business::RewardType::Buff;
    ShowIcon(!buff);
    RewardDisplay::ShowSprite(buff ? BuffIcon.Get() : SpecialIcon.Get(), item->sprite);
    TitleText->SetText(item->name);
    DescriptionText->SetText(Description(reward, item->name));
}

std::string RewardDetailPanelView::Description(const Business::Reward& reward, const std::string& name) {
    const auto& service = UserService();
    const std::string& type = reward.RewardType();
    const int id = reward.RewardReferenceId();
    using Business::RewardType;
    if (type == RewardType::Customization) {
        // The lookup can find nothing, and the description is then left empty.
        const auto owned = service->GetUserCustomization(id);
        return owned ? ViewManager()->GetCustomizationDescription(*owned) : std::string();
    }
    if (type == RewardType::Tool) return service->GetOtherText("ToolDescription", id);
    // A buff's amount goes into its description instead of being shown as a count.
    if (type == RewardType::Buff) return ViewManager()->GetBuffDescription(id, reward.RewardAmount());
    // An ingredient: how many of it, as a currency's amount reads.
    return name + " x " + std::to_string(reward.RewardAmount());
}

// Sets both icons on each call, so a buff shown after a tool leaves no old icon behind.
void RewardDetailPanelView::ShowIcon(bool special) {
    SpecialIcon->gameObject()->SetActive(special);
    BuffIcon->gameObject()->SetActive(!special);
}

Engine::GameObject* RewardDetailPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RewardDetailPanelView", parent);
    auto* view = screen.root()->AddComponent<RewardDetailPanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);
    const auto icon = [&](const char* name) {
        Engine::UI::Image* image = screen.Picture(name, content, "", {0, 130});
        Engine::UI::RectTransform::Of(image->gameObject())->SetSizeDelta(kIconSize);
        // The icon is only decoration and must not take taps.
        image->SetRaycastTarget(false);
        return image;
    };
    view->SpecialIcon = icon("SpecialIcon");
    view->BuffIcon = icon("BuffIcon");
    view->TitleText = screen.SizedLabel("TitleText", content, {0, -40}, 48, kTextWidth);
    view->DescriptionText = screen.SizedLabel("DescriptionText", content, {0, -170}, 34, kTextWidth);
    Engine::UI::RectTransform::Of(view->DescriptionText->gameObject())->SetSizeDelta({kTextWidth, 150});
    return screen.root();
}

}  // namespace ZUV::Views
