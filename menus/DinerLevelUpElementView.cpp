/*
 * Fills and animates one cell of the level-up grid. The cell holds two containers, one for a
 * reward with its amount and one for an unlock with a caption. An Init overload first picks the
 * container through ShowReward, then sets icon and texts and ends with RefreshLanguage;
 * PlayFadeInAnimation can bring the cell into view afterwards. Build wires the widgets, which the
 * other methods use without null checks.
 */
#include "menus/DinerLevelUpElementView.h"

#include "core/views/Converters.h"
#include "core/views/RewardDisplay.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/Ingredient.h"
#include "data/business/Reward.h"
#include "data/business/Tool.h"
#include "data/business/Vocabularies.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// The panel's grid lays its cells out at the same 280 by 300. Labels are 30 narrower, so 250 wide.
constexpr Engine::Vector2 kCellSize{280, 300};
constexpr Engine::Vector2 kIconSize{140, 140};

}  // namespace

// Branches on the reward type: currency, ingredient, or another item that RewardDisplay can
// resolve. The first two leave exactly one of the two icons active, as both stand in the same
// place. A type that fits no branch gets only its amount written.
void DinerLevelUpElementView::Init(const Business::Reward& reward) {
    ShowReward(true);
    const std::string& type = reward.RewardType();
    if (RewardDisplay::IsCurrency(type)) {
        RewardTypeText->SetColor({1, 1, 1, 1});
        RewardTypeText->SetText(UserService()->GetUIText(type + "Text"));
        SetUISprite(ViewManager(), CurrencyIcon.Get(), RewardDisplay::CurrencyIconName(type));
        CurrencyIcon->gameObject()->SetActive(true);
        IngredientIcon->gameObject()->SetActive(false);
    } else if (type == Business::RewardType::Ingredient) {
        // An unknown ingredient id leaves text and sprite as they were, but the icon is still
        // switched on and the amount still written.
        if (const auto ingredient = UserService()->GetIngredient(reward.RewardReferenceId())) {
            if (auto* manager = ViewManager()) manager->UpdateRarityText(RewardTypeText.Get(), ingredient->Rarity());
            SetUISprite(ViewManager(), IngredientIcon.Get(), ingredient->Icon());
        }
        IngredientIcon->gameObject()->SetActive(true);
        CurrencyIcon->gameObject()->SetActive(false);
    } else if (const auto item = RewardDisplay::ItemOf(ViewManager(), *UserService(), reward)) {
        // ShowItemCell is handed the amount text as well, so this branch returns before the shared
        // line below would overwrite it. That is why it calls RefreshLanguage itself.
        RewardDisplay::ShowItemCell(*item, IngredientIcon.Get(), CurrencyIcon.Get(), RewardTypeText.Get(),
                                    RewardAmountText.Get());
        RefreshLanguage();
        return;
    }
    RewardAmountText->SetText(Converters::ShortenNumberText(reward.RewardAmount()));
    RefreshLanguage();
}

// All new recipes share one cell: the count is passed to the format string, so five recipes take
// one cell and not five.
void DinerLevelUpElementView::Init(int unlockRecipeCount) {
    ShowReward(false);
    SetUISprite(ViewManager(), UnlockIcon.Get(), "icon_cookbook");
    UnlockText->SetText(Engine::Format(UserService()->GetUIText("DinerLevelUpPanelText4"), unlockRecipeCount));
    RefreshLanguage();
}

void DinerLevelUpElementView::Init(const Business::Ingredient& unlockIngredient) {
    ShowReward(false);
    SetUISprite(ViewManager(), UnlockIcon.Get(), unlockIngredient.Icon());
    if (auto* manager = ViewManager()) manager->UpdateRarityText(UnlockText.Get(), unlockIngredient.Rarity());
    RefreshLanguage();
}

void DinerLevelUpElementView::Init(const Business::Tool& unlockTool) {
    ShowReward(false);
    SetUISprite(ViewManager(), UnlockIcon.Get(), unlockTool.Icon());
    UnlockText->SetText(UserService()->GetUIText(unlockTool.ToolType() + "Text"));
    RefreshLanguage();
}

void DinerLevelUpElementView::Init(const Business::Customization& customization) {
    ShowReward(false);
    auto* manager = ViewManager();
    const auto sprite = manager ? manager->GetCustomizationSprite(customization.CustomizationId()) : std::nullopt;
    // Without a manager, or without a sprite for this id, the icon keeps the sprite it had; the
    // caption is set either way.
    if (sprite) UnlockIcon->SetSprite(*sprite);
    const bool outfit = Services::UserService::IsPlayerCustomization(customization.CustomizationType());
    UnlockText->SetText(UserService()->GetUIText(outfit ? "PlayerCustomizationText" : "DecorationText"));
    RefreshLanguage();
}

// Pops the cell in: alpha runs from 0 to 1 in 0.15 seconds while the scale goes from 0.9 to 1 in
// 0.3, passing its target briefly through OutBack. The start values are set before the tweens, so
// the cell is not seen at full strength first. Both tweens are unscaled and keep running while
// game time is stopped.
void DinerLevelUpElementView::PlayFadeInAnimation() {
    gameObject()->SetActive(true);
    ButtonBackground->SetAlpha(0);
    Engine::Transform* background = ButtonBackground->transform();
    background->SetLocalScale({0.9f, 0.9f, 0.9f});
    Engine::TweenFade(ButtonBackground.Get(), 1, 0.15f).SetUnscaled();
    Engine::TweenScale(background, 1, 0.3f).SetEase(Engine::Ease::OutBack, 3).SetUnscaled();
}

// One flag drives both containers, so a cell cannot show a reward and an unlock together.
void DinerLevelUpElementView::ShowReward(bool reward) {
    RewardContainer->SetActive(reward);
    UnlockContainer->SetActive(!reward);
}

Engine::GameObject* DinerLevelUpElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("DinerLevelUpElementView", parent);
    auto* view = screen.root()->AddComponent<DinerLevelUpElementView>();
    screen.MakeCell(kCellSize);
    Engine::UI::Image* background = screen.Picture("ButtonBackground", screen.root(), "level_up_element_board", {0, 0});
    background->SetRaycastTarget(false);
    // The group sits on the background, the parent of both containers, so one alpha fades board,
    // icons and texts together.
    view->ButtonBackground = background->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* board = background->gameObject();
    const auto icon = [&](const std::string& name, Engine::GameObject* container) {
        Engine::UI::Image* image = screen.Picture(name, container, "", {0, 40});
        Engine::UI::RectTransform::Of(image->gameObject())->SetSizeDelta(kIconSize);
        image->SetRaycastTarget(false);
        return image;
    };

    Engine::GameObject* reward = screen.Placed("RewardContainer", board, {0, 0});
    view->RewardContainer = reward;
    view->CurrencyIcon = icon("CurrencyIcon", reward);
    view->IngredientIcon = icon("IngredientIcon", reward);
    view->RewardTypeText = screen.SizedLabel("RewardTypeText", reward, {0, -70}, 30, kCellSize.x - 30);
    view->RewardAmountText = screen.SizedLabel("RewardAmountText", reward, {0, -120}, 34, kCellSize.x - 30);

    Engine::GameObject* unlock = screen.Placed("UnlockContainer", board, {0, 0});
    view->UnlockContainer = unlock;
    view->UnlockIcon = icon("UnlockIcon", unlock);
    view->UnlockText = screen.SizedLabel("UnlockText", unlock, {0, -95}, 28, kCellSize.x - 30);
    Engine::UI::RectTransform::Of(view->UnlockText->gameObject())->SetSizeDelta({kCellSize.x - 30, 80});
    unlock->SetActive(false);
    return screen.root();
}

}  // namespace ZUV::Views
