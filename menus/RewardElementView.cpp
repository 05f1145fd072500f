/*
 * Fills and animates one reward cell. Init branches on the reward type: a currency and an
 * ingredient each have their own icon widget and set the label themselves, while other rewards are
 * resolved through RewardDisplay::ItemOf and drawn by ShowItemCell. PlayFadeInAnimation works on
 * the CanvasGroup that holds the whole cell and does not depend on the reward. Both need the
 * widgets that Build stores in the view.
 */
#include "menus/RewardElementView.h"

#include <string>

#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/Reward.h"
#include "data/business/Vocabularies.h"
#include "core/views/RewardDisplay.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr Engine::Vector2 kCellSize{200, 260};
constexpr Engine::Vector2 kFrameSize{160, 160};
// Icon and frame share one position, so 100 inside 160 leaves a margin of 30 on each side.
constexpr Engine::Vector2 kIconSize{100, 100};
constexpr Engine::Vector2 kIconPosition{0, 45};

// Sets both states, so a cell filled again with another kind of reward does not show two icons.
void ShowOneIcon(Engine::UI::Image* shown, Engine::UI::Image* hidden) {
    shown->gameObject()->SetActive(true);
    hidden->gameObject()->SetActive(false);
}

}  // namespace

void RewardElementView::Init(const Business::Reward& reward) {
    const auto& service = UserService();
    auto* manager = ViewManager();
    const std::string& type = reward.RewardType();
    if (RewardDisplay::IsCurrency(type)) {
        // Set on each currency, so that the label does not keep a colour from an earlier reward.
        RewardTypeText->SetColor({1, 1, 1, 1});
        RewardTypeText->SetText(service->GetUIText(type + "Text"));
        RewardDisplay::ShowUISprite(manager, CurrencyIcon.Get(), RewardDisplay::CurrencyIconName(type));
        ShowOneIcon(CurrencyIcon.Get(), IngredientIcon.Get());
    } else if (type == Business::RewardType::Ingredient) {
        // The lookup can come back empty; the rarity label is then left as it was and an empty
        // icon name is passed on.
        const auto ingredient = service->GetIngredient(reward.RewardReferenceId());
        if (ingredient) manager->UpdateRarityText(RewardTypeText.Get(), ingredient->Rarity());
        RewardDisplay::ShowUISprite(manager, IngredientIcon.Get(), ingredient ? ingredient->Icon() : std::string());
        ShowOneIcon(IngredientIcon.Get(), CurrencyIcon.Get());
    } else if (const auto item = RewardDisplay::ItemOf(manager, *service, reward)) {
        RewardDisplay::ShowItemCell(*item, IngredientIcon.Get(), CurrencyIcon.Get(), RewardTypeText.Get(),
                                    RewardAmountText.Get());
        // ShowItemCell was given the amount label too, so the shortened number below must not
        // overwrite it.
        return;
    }
    RewardAmountText->SetText(Converters::ShortenNumberText(reward.RewardAmount()));
}

void RewardElementView::PlayFadeInAnimation() {
    gameObject()->SetActive(true);
    // The starting state is set before the tweens begin, as they run from the current values to 1.
    ButtonBackground->SetAlpha(0);
    Engine::Transform* background = ButtonBackground->gameObject()->transform();
    background->SetLocalScale({0.9f, 0.9f, 0.9f});
    // The fade takes half as long as the scaling, so the cell is fully opaque while it is still
    // growing.
    Engine::TweenFade(ButtonBackground.Get(), 1, 0.15f);
    // OutBack overshoots, so the cell grows a little past its full size before it settles at 1.
    Engine::TweenScale(background, 1, 0.3f).SetEase(Engine::Ease::OutBack, 3);
}

Engine::GameObject* RewardElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RewardElementView", parent);
    auto* view = screen.root()->AddComponent<RewardElementView>();
    screen.MakeCell(kCellSize);
    Engine::GameObject* background = screen.Stretched("ButtonBackground", screen.root());
    // A CanvasGroup's alpha covers its children, so one fade reaches the frame, the icons and both
    // texts.
    view->ButtonBackground = background->AddComponent<Engine::UI::CanvasGroup>();
    const auto icon = [&](const char* name, const char* sprite, Engine::Vector2 size) {
        Engine::UI::Image* image = screen.Picture(name, background, sprite, kIconPosition);
        Engine::UI::RectTransform::Of(image->gameObject())->SetSizeDelta(size);
        image->SetRaycastTarget(false);
        return image;
    };
    // Not stored in the view, since the frame stays the same for each reward.
    icon("RewardFrame", "reward_frame", kFrameSize);
    view->CurrencyIcon = icon("CurrencyIcon", "", kIconSize);
    view->IngredientIcon = icon("IngredientIcon", "", kIconSize);
    view->RewardTypeText = screen.SizedLabel("RewardTypeText", background, {0, -62}, 28, kCellSize.x);
    view->RewardAmountText = screen.SizedLabel("RewardAmountText", background, {0, -106}, 30, kCellSize.x);
    return screen.root();
}

}  // namespace ZUV::Views
