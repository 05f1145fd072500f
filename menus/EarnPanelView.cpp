/*
 * Fills the popup that tells the player what was earned. The Init overloads play the sound, fill
 * either a grid of slots for counted rewards or a single large item for a customization, buff or
 * tool, and refresh the language. UpdateReward is the shared path: given a Reward, it sorts by
 * type and passes currencies and ingredients on to the overloads that fill a slot. Build has to
 * come first, as it fills the slot lists that the others index without a check.
 */
#include "menus/EarnPanelView.h"

#include <optional>

#include "core/SoundManager.h"
#include "core/animation/UIAnimation.h"
#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/Customization.h"
#include "data/business/Ingredient.h"
#include "data/business/Reward.h"
#include "data/business/StoreProduct.h"
#include "data/business/Tool.h"
#include "data/business/Vocabularies.h"
#include "menus/DailyBonusPanelView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "core/views/RewardDisplay.h"
#include "rules/UserService.h"

namespace ZUV::Views {

using RewardDisplay::ShowSprite;
using RewardDisplay::ShowUISprite;

namespace {

constexpr Engine::Vector2 kSlotSize{220, 300};
constexpr Engine::Vector2 kSlotIconSize{130, 130};
constexpr Engine::Vector2 kItemIconSize{200, 200};

// Containers and slots may be missing; a null reference is passed over.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void EarnPanelView::Init(const std::string& currencyType, std::int32_t amount) {
    PlayRewardSound();
    ShowGrid();
    UpdateReward(0, currencyType, amount);
    // Slots may still show rewards of an earlier call, so those past the first are switched off.
    HideSlotsFrom(1);
    RefreshLanguage();
}

void EarnPanelView::Init(const Business::Ingredient* ingredient, std::int32_t amount) {
    PlayRewardSound();
    ShowGrid();
    UpdateReward(0, ingredient, amount);
    HideSlotsFrom(1);
    RefreshLanguage();
}

void EarnPanelView::Init(const Business::Customization& customization) {
    PlayRewardSound();
    ShowSingleItem(false);
    ShowCustomization(customization.CustomizationId());
    RefreshLanguage();
}

void EarnPanelView::Init(const Business::Buff& buff, std::int32_t duration) {
    PlayRewardSound();
    ShowSingleItem(true);
    ShowBuff(buff, duration);
    RefreshLanguage();
}

// The layout is not chosen here but in UpdateReward, by the reward's type. A null reward leaves
// all the slots hidden.
void EarnPanelView::Init(const Business::Reward* reward) {
    PlayRewardSound();
    UpdateReward(0, reward);
    HideSlotsFrom(1);
    RefreshLanguage();
}

void EarnPanelView::Init(const Business::StoreProduct& storeProduct) {
    PlayRewardSound();
    const auto rewards = UserService()->GetRewardList(storeProduct.RewardGroup());
    using Business::RewardType;
    // Only a lone buff or customization skips the loop. With 2 rewards, the loop fills slots 0 and
    // 1 and hides the rest; rewards beyond kSlotCount are not shown. A lone tool still ends up in
    // the single-item layout, because UpdateReward switches to it after ShowGrid.
    const bool singleItem = rewards.size() == 1 && (rewards.front()->RewardType() == RewardType::Buff ||
                                                    rewards.front()->RewardType() == RewardType::Customization);
    if (singleItem) {
        UpdateReward(0, rewards.front().get());
    } else {
        ShowGrid();
        for (int i = 0; i < kSlotCount; ++i) {
            if (static_cast<std::size_t>(i) < rewards.size()) UpdateReward(i, rewards[static_cast<std::size_t>(i)].get());
            else ShowSlot(i, false);
        }
    }
    RefreshLanguage();
}

// An empty type hides the slot. The amount is not tested, so a currency with amount 0 still gets
// one.
void EarnPanelView::UpdateReward(int index, const std::string& currencyType, std::int32_t amount) {
    if (currencyType.empty()) {
        ShowSlot(index, false);
        return;
    }
    ShowSlot(index, true);
    Engine::Log::Info("earn panel: " + std::to_string(amount) + " " + currencyType + "sText");
    // Amounts below 2 take the singular key: for a type named Coin, 1 gives CoinText and 5 gives
    // CoinsText. Zero and negative amounts count as singular too.
    const std::string key = currencyType + (amount < 2 ? "Text" : "sText");
    SetSlot(index, UserService()->GetUIText(key), RewardDisplay::CurrencyIconName(currencyType), amount);
}

// Unlike a currency, an ingredient with an amount of zero or less hides its slot. A null
// ingredient does the same, so a failed lookup can be passed straight in.
void EarnPanelView::UpdateReward(int index, const Business::Ingredient* ingredient, std::int32_t amount) {
    if (!ingredient || amount <= 0) {
        ShowSlot(index, false);
        return;
    }
    ShowSlot(index, true);
    SetSlot(index, UserService()->GetUIText(ingredient->IngredientType() + "Text"), ingredient->Icon(), amount);
}

// Currencies and ingredients use the slot at index; the other types replace the whole grid with
// the single item, so for them the index has no visible effect.
void EarnPanelView::UpdateReward(int index, const Business::Reward* reward) {
    if (!reward) {
        ShowSlot(index, false);
        return;
    }
    ShowSlot(index, true);
    const std::string& type = reward->RewardType();
    if (type.empty()) return;
    const auto& service = UserService();
    const int id = reward->RewardReferenceId();
    using Business::RewardType;
    if (RewardDisplay::IsCurrency(type)) {
        ShowGrid();
        UpdateReward(index, type, reward->RewardAmount());
    } else if (type == RewardType::Ingredient) {
        ShowGrid();
        UpdateReward(index, service->GetIngredient(id).get(), reward->RewardAmount());
    } else if (type == RewardType::Customization) {
        ShowSingleItem(false);
        ShowCustomization(id);
    } else if (type == RewardType::Buff) {
        ShowSingleItem(true);
        // For a buff the reward amount is its duration. An unknown id leaves icon and text as they
        // were.
        if (const auto buff = service->GetBuff(id)) ShowBuff(*buff, reward->RewardAmount());
    } else if (type == RewardType::Tool) {
        ShowSingleItem(false);
        const auto tool = service->GetTool(id);
        // An unknown tool gives an empty icon name, while the name text is looked up by id
        // regardless.
        ShowUISprite(ViewManager(), OtherIcon.Get(), tool ? tool->Icon() : std::string());
        OtherText->SetText(service->GetOtherText("ToolName", id));
    }
}

void EarnPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
    // The daily bonus's popup ends the bonus in one press.
    auto* manager = ViewManager();
    if (manager && manager->DailyBonusPanelView && manager->DailyBonusPanelView->IsShowing())
        manager->DailyBonusPanelView->Close();
}

void EarnPanelView::ShowGrid() {
    SetActive(OtherObject, false);
    SetActive(RewardGrid, true);
}

// The two icons stand in the same place, so exactly one of them is made active. OtherText serves
// both.
void EarnPanelView::ShowSingleItem(bool buff) {
    SetActive(OtherObject, true);
    SetActive(RewardGrid, false);
    BuffIcon->gameObject()->SetActive(buff);
    OtherIcon->gameObject()->SetActive(!buff);
}

// The index must lie between 0 and kSlotCount - 1, as the list access is unchecked.
void EarnPanelView::ShowSlot(int index, bool show) {
    SetActive(RewardObjectList[static_cast<std::size_t>(index)], show);
}

void EarnPanelView::HideSlotsFrom(int index) {
    for (int i = index; i < kSlotCount; ++i) ShowSlot(i, false);
}

// The three lists run in parallel, so one index reaches the texts and the icon of the same slot.
void EarnPanelView::SetSlot(int index, const std::string& typeText, const std::string& iconName, std::int32_t amount) {
    const auto slot = static_cast<std::size_t>(index);
    RewardTypeTextList[slot]->SetText(typeText);
    ShowUISprite(ViewManager(), RewardIconList[slot].Get(), iconName);
    RewardAmountTextList[slot]->SetText(Converters::ShortenNumberText(amount));
}

void EarnPanelView::ShowCustomization(int customizationId) {
    auto* manager = ViewManager();
    // Without a manager ShowSprite receives an empty optional; the name below is set either way.
    ShowSprite(OtherIcon.Get(), manager ? manager->GetCustomizationSprite(customizationId) : std::nullopt);
    OtherText->SetText(UserService()->GetOtherText("CustomizationName", customizationId));
}

void EarnPanelView::ShowBuff(const Business::Buff& buff, std::int32_t duration) {
    auto* manager = ViewManager();
    ShowUISprite(manager, BuffIcon.Get(), buff.Icon());
    // The description needs the manager. Without one the text is emptied, so that of an earlier
    // item does not stay.
    OtherText->SetText(manager ? manager->GetBuffDescription(buff.BuffId(), duration) : std::string());
}

// Called from the Init overloads and not from UpdateReward, so a product with several rewards
// plays one sound.
void EarnPanelView::PlayRewardSound() {
    if (auto* sound = SoundManager()) sound->Play("SFX_reward");
}

// Layout.

namespace {

// An icon of a fixed size, whatever its sprite's own size.
Engine::UI::Image* Icon(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                        Engine::Vector2 position, Engine::Vector2 size) {
    Engine::UI::Image* icon = screen.Picture(name, parent, "", position);
    Engine::UI::RectTransform::Of(icon->gameObject())->SetSizeDelta(size);
    icon->SetRaycastTarget(false);
    return icon;
}

// Appends to four lists in one go, so the calls have to come in index order for list positions and
// slots to agree. The index itself goes only into the object's name.
void BuildSlot(const ScreenBuilder& screen, EarnPanelView* view, Engine::GameObject* grid, int index) {
    const std::string n = std::to_string(index);
    Engine::GameObject* slot = screen.Placed("RewardObject" + n, grid, {0, 0});
    Engine::UI::RectTransform::Of(slot)->SetSizeDelta(kSlotSize);
    screen.Picture("RewardFrame", slot, "reward_frame", {0, 50})->SetRaycastTarget(false);
    view->RewardObjectList.emplace_back(slot);
    view->RewardIconList.emplace_back(Icon(screen, "RewardIcon", slot, {0, 50}, kSlotIconSize));
    view->RewardTypeTextList.emplace_back(screen.SizedLabel("RewardTypeText", slot, {0, -72}, 30, kSlotSize.x));
    view->RewardAmountTextList.emplace_back(screen.SizedLabel("RewardAmountText", slot, {0, -122}, 34, kSlotSize.x));
}

}  // namespace

Engine::GameObject* EarnPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("EarnPanelView", parent);
    auto* view = screen.root()->AddComponent<EarnPanelView>();
    screen.DrawAt(kSortingOrder);
    // The backdrop stands beside Content and not inside it, so the canvas group handed to the fade
    // does not cover it.
    screen.Stretched("Backdrop", screen.root())->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    view->TransitionInAnimation = fade;
    screen.Picture("Board", content, "popup_board", {0, 0});
    view->UITextList.emplace_back(screen.SizedLabel("EarnPanelTitleText", content, {0, 240}, 52, 760));

    Engine::GameObject* grid = screen.Placed("RewardGrid", content, {0, 20});
    // The width holds three slots: 3 * 220 + 2 * 30 = 720 of 800. A fourth would need 970.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({800, kSlotSize.y});
    auto* layout = grid->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    for (int i = 0; i < kSlotCount; ++i) BuildSlot(screen, view, grid, i);
    view->RewardGrid = grid;

    Engine::GameObject* item = screen.Placed("OtherObject", content, {0, 20});
    view->BuffIcon = Icon(screen, "BuffIcon", item, {0, 50}, kItemIconSize);
    view->OtherIcon = Icon(screen, "OtherIcon", item, {0, 50}, kItemIconSize);
    view->OtherText = screen.SizedLabel("OtherText", item, {0, -110}, 34, 760);
    Engine::UI::RectTransform::Of(view->OtherText->gameObject())->SetSizeDelta({760, 110});
    view->OtherObject = item;
    // Hidden until ShowSingleItem asks for it, so a new panel starts with the grid.
    item->SetActive(false);

    Engine::UI::Button* confirm = screen.Button("ConfirmButton", content, "button_confirm", {0, -220});
    view->UITextList.emplace_back(screen.Label("OkayText", confirm->gameObject(), {0, 0}, 44));
    confirm->onClick.Subscribe([view] { view->OnConfirmButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
