#include "menus/RewardElementView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/views/Converters.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/Reward.h"
#include "core/views/UISprite.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsCurrency(const std::string& type) {
    return type == "Coin" || type == "Gem" || type == "Cash" || type == "MagicPowder";
}

}  // namespace

void RewardElementView::Init(const Business::Reward& reward) {
    const auto& service = UserService();
    auto* manager = ViewManager();
    const std::string& type = reward.RewardType();
    if (IsCurrency(type)) {
        SetUISprite(manager, RewardIcon.Get(), "icon_" + Lower(type));
        RewardNameText->SetText(service->GetUIText(type + "Text"));
        RewardNameText->SetColor({1, 1, 1, 1});
    } else if (type == "Ingredient") {
        if (const auto ingredient = service->GetIngredient(reward.RewardReferenceId())) {
            SetUISprite(manager, RewardIcon.Get(), ingredient->Icon());
            manager->UpdateRarityText(RewardNameText.Get(), ingredient->Rarity());
        }
    }
    RewardIcon->SetNativeSize();
    RewardAmountText->SetText(Converters::ShortenNumberText(reward.RewardAmount()));
}

Engine::GameObject* RewardElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RewardElementView", parent);
    auto* view = screen.root()->AddComponent<RewardElementView>();
    screen.MakeCell({200, 240});
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    view->RewardIcon = screen.Picture("RewardIcon", content, "icon_coin", {0, 30});
    view->RewardNameText = screen.SizedLabel("RewardNameText", content, {0, -55}, 28, 200);
    view->RewardAmountText = screen.SizedLabel("RewardAmountText", content, {0, -95}, 34, 200);
    return screen.root();
}

}  // namespace ZUV::Views
