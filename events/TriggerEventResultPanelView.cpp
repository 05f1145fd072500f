/*
 * Shows what the answer to a trigger event brought and leads the player back to the restaurant.
 * Build creates three alternative containers on one board, for earnings, effects and
 * customizations. Init hides all three, then picks one by the option's output type and writes the
 * amount, title, description and button text. The option is kept as shared state because the
 * placeholder filling reads it again for each description. Collecting starts the switch-scene
 * overlay, whose callback closes this card and the story panel and resumes the map music.
 */
#include "events/TriggerEventResultPanelView.h"

#include <string>

#include "core/SoundManager.h"
#include "core/animation/UIAnimation.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Ingredient.h"
#include "data/business/TriggerEventOption.h"
#include "data/business/Vocabularies.h"
#include "events/TriggerEventPanelView.h"
#include "core/views/UISprite.h"
#include "kitchen/PlayerSpot.h"
#include "platform/Transform.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/Saturating.h"
#include "rules/UserService.h"

namespace ZUV::Views {

using namespace Business;

namespace {

// Rich-text tags around amounts that count against the player: longer cooking, dearer shop, longer
// refresh. Amounts in the player's favour stay untagged. The two must be used as a pair.
constexpr const char* kRed = "<color=#FF0000>";
constexpr const char* kRedEnd = "</color>";

// The last field is a key for GetUIText, not the text itself.
struct EarnKind {
    const char* outputType;
    const char* icon;
    const char* typeText;
};

// A further currency needs just a row here, provided its first string equals the option's output
// type exactly. Ingredients are not in the table because their icon and rarity come from the
// ingredient row.
constexpr EarnKind kEarnKinds[] = {{"EarnCoin", "icon_coin", "CoinText"},
                                   {"EarnGem", "icon_gem", "GemText"},
                                   {"EarnCash", "icon_cash", "CashText"},
                                   {"EarnMagicPowder", "icon_magicpowder", "MagicPowderText"}};

// The timer text ends in a blank, which would stand inside the colour tags.
}  // namespace

// The output type decides how the single amount is read: as a count, a time or a fraction. Without
// an option the method stops once the containers are hidden.
void TriggerEventResultPanelView::Init(const std::shared_ptr<TriggerEventOption>& triggerEventOption, int referenceId) {
    if (auto* sound = SoundManager()) sound->Play("SFX_reward");
    // Stored before any text is set, since Filled dereferences it without a check.
    _triggerEventOption = triggerEventOption;
    _referenceId = referenceId;
    // A panel that is shown again would otherwise ignore its collect button, as the flag is still
    // set from the last time.
    _collected = false;
    // All three are hidden first because an earlier Init may have left one of them on, and the
    // branches below just turn containers on.
    EarnContainer->SetActive(false);
    EffectContainer->SetActive(false);
    CustomizationContainer->SetActive(false);
    if (!_triggerEventOption) return;
    const auto& option = *_triggerEventOption;
    auto* manager = ViewManager();
    // The container is not chosen yet, so both icons get the option's sprite. For the currencies
    // ShowEarn replaces it afterwards with the one from the table, and an ingredient brings its
    // own.
    if (!option.Icon().empty()) {
        SetUISprite(manager, EarnIcon.Get(), option.Icon());
        SetUISprite(manager, EffectIcon.Get(), option.Icon());
    }
    const auto& service = UserService();
    const float amount = service->GetTriggerEventOptionOutputAmount(option);
    EarnAmountText->SetText(Engine::ToString(amount));
    // The timer text takes a whole number, so the amount is converted first.
    const std::int32_t n = Services::WholeSetting(amount);
    const std::string time = Converters::InlineTimerText(n);
    // The amount is a fraction here: 0.25 is multiplied to 25 before the percent sign is added.
    const std::string percent = Engine::ToString(amount * 100) + "%";
    const std::string& type = option.OutputType();
    using Out = TriggerEventOutputType;
    // Runs through the whole table without a break, so output types must be unique in it; of two
    // equal rows the later one would set the texts last.
    for (const EarnKind& kind : kEarnKinds)
        if (type == kind.outputType) {
            ShowEarn(kind.icon, service->GetUIText(kind.typeText));
            SetTexts("TriggerEventSuccessTitleText", service->GetUIText("HereIsRewardText"), "CollectText");
        }
    if (type == Out::EarnIngredient) {
        // The ingredient comes from the caller's reference id, whereas a customization below comes
        // from the option's own. If it is not found, the option's icon stays and rarity 0 is
        // shown.
        const auto ingredient = service->GetIngredient(_referenceId);
        EarnContainer->SetActive(true);
        if (ingredient) SetUISprite(manager, EarnIcon.Get(), ingredient->Icon());
        manager->UpdateRarityText(EarnTypeText.Get(), ingredient ? ingredient->Rarity() : 0);
        SetTexts("TriggerEventSuccessTitleText", service->GetUIText("HereIsRewardText"), "CollectText");
    } else if (type == Out::UnlockCustomization) {
        CustomizationContainer->SetActive(true);
        if (auto sprite = manager->GetCustomizationSprite(option.OutputReferenceId())) {
            CustomizationIcon->SetSprite(*sprite);
            // Customization sprites differ in size; without this the image would keep the size it
            // had and stretch the new sprite.
            CustomizationIcon->SetNativeSize();
        }
        const std::string name = service->GetOtherText("CustomizationName", option.OutputReferenceId());
        SetTexts("TriggerEventSuccessTitleText", Engine::Format(service->GetUIText("YouReceivedText2"), name),
                 "CollectText");
    } else if (type == Out::IncreaseCookPeriod) {
        // The inner brackets are needed: they make a std::string first. Without them two character
        // pointers would be added, which does not compile.
        ShowEffect(kRed + ("+" + time) + kRedEnd);
        SetTexts("TriggerEventFailTitleText", service->GetUIText("IncreaseCookPeriodText"), "OkayText");
    } else if (type == Out::DecreaseCookPeriod) {
        // The cook period grows by a time but shrinks by a share, so the amount is a fraction for
        // this type: 0.5 gives a reduction of 50 percent.
        ShowEffect("-" + percent);
        SetTexts("TriggerEventSuccessTitleText", service->GetUIText("DecreaseCookPeriodText"), "OkayText");
    } else if (type == Out::AutoMagicPowder) {
        // No sign in front, as this is how long the effect lasts and not a change to another
        // value.
        ShowEffect(time);
        SetTexts("TriggerEventSuccessTitleText", service->GetUIText("InfiniteMagicPowderText"), "OkayText");
    } else if (type == Out::IncreaseShopPrice) {
        ShowEffect(kRed + ("+" + percent) + kRedEnd);
        SetTexts("TriggerEventFailTitleText", service->GetUIText("IncreaseShopPriceText"), "OkayText");
    } else if (type == Out::DecreaseShopPrice) {
        ShowEffect("-" + percent);
        SetTexts("TriggerEventSuccessTitleText", service->GetUIText("DecreaseShopPriceText"), "OkayText");
    } else if (type == Out::IncreaseShopRefreshTime) {
        ShowEffect(kRed + ("+" + time) + kRedEnd);
        SetTexts("TriggerEventFailTitleText", service->GetUIText("IncreaseShopRefreshTimeText"), "OkayText");
    } else if (type == Out::DecreaseShopRefreshTime) {
        ShowEffect("-" + time);
        SetTexts("TriggerEventSuccessTitleText", service->GetUIText("DecreaseShopRefreshTimeText"), "OkayText");
    }
    RefreshLanguage();
}

// The amount is not set here; Init has already written it to EarnAmountText.
void TriggerEventResultPanelView::ShowEarn(const std::string& icon, const std::string& typeText) {
    EarnContainer->SetActive(true);
    SetUISprite(ViewManager(), EarnIcon.Get(), icon);
    EarnTypeText->SetText(typeText);
}

void TriggerEventResultPanelView::ShowEffect(const std::string& effect) {
    EffectContainer->SetActive(true);
    EffectText->SetText(effect);
}

// The effect texts name the amount as a percentage or a time.
std::string TriggerEventResultPanelView::Filled(std::string text) {
    // Works on its own copy of the text and needs a stored option. A text without placeholders
    // comes back unchanged.
    const float amount = UserService()->GetTriggerEventOptionOutputAmount(*_triggerEventOption);
    // Just the number is inserted, so the percent sign has to be in the text: with 0.25,
    // "[PERCENTAGE]%" turns into 25 and the sign.
    Engine::ReplaceAll(text, "[PERCENTAGE]", Engine::ToString(amount * 100));
    Engine::ReplaceAll(text, "[TIME]", Converters::InlineTimerText(Services::WholeSetting(amount)));
    return text;
}

// Title and button are text keys that are looked up here, but the description must already be
// looked up, because callers may have formatted a name into it.
void TriggerEventResultPanelView::SetTexts(const char* title, const std::string& description, const char* button) {
    const auto& service = UserService();
    ResultTitleText->SetText(service->GetUIText(title));
    ResultDescriptionText->SetText(Filled(description));
    CollectButtonText->SetText(service->GetUIText(button));
}

// The outcome was applied with the story's answer (see TriggerEventPanelView); a second tap while
// the return to the kitchen runs is ignored.
void TriggerEventResultPanelView::OnCollectButtonClick() {
    if (_collected || !_triggerEventOption) return;
    // Set before the overlay starts, so a tap during the transition finds it set.
    _collected = true;
    if (auto* sound = SoundManager()) sound->PlayButtonCollect();
    // Both panels close inside the callback and not here, so the card stays up until the overlay
    // calls back.
    ViewManager()->GameOverlayView->ShowSwitchSceneOverlay(
        [this] {
            BasePanelView::Close();
            auto* manager = ViewManager();
            // The story panel may be gone by now, hence the check.
            if (manager->TriggerEventPanelView) manager->TriggerEventPanelView->Close();
            manager->ResumeMapMusic();
        },
        MapType::Restaurant, false);
}

// Fills the widget references that Init uses without checking them, so a widget removed here has
// to go from Init as well.
Engine::GameObject* TriggerEventResultPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("TriggerEventResultPanelView", parent);
    auto* view = screen.root()->AddComponent<TriggerEventResultPanelView>();
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    auto* fade = screen.root()->AddComponent<FadeInAnimation>();
    // The fade works on this group, so it must sit on the object that holds the dimming image and
    // the board.
    fade->Content = content->AddComponent<Engine::UI::CanvasGroup>();
    view->TransitionInAnimation = fade;
    content->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    Engine::GameObject* board = screen.Picture("Board", content, "trigger_event_result_board", {0, 40})->gameObject();
    view->ResultTitleText = screen.SizedLabel("ResultTitleText", board, {0, 370}, 56, 760);
    Engine::GameObject* earn = screen.Placed("EarnContainer", board, {0, 90});
    view->EarnContainer = earn;
    view->EarnIcon = screen.Picture("EarnIcon", earn, "icon_coin", {0, 60});
    view->EarnIcon->transform()->SetLocalScale({2, 2, 1});
    view->EarnTypeText = screen.SizedLabel("EarnTypeText", earn, {0, -60}, 40, 600);
    view->EarnAmountText = screen.SizedLabel("EarnAmountText", earn, {0, -130}, 56, 600);
    Engine::GameObject* effect = screen.Placed("EffectContainer", board, {0, 90});
    view->EffectContainer = effect;
    view->EffectIcon = screen.Picture("EffectIcon", effect, "icon_time", {0, 60});
    view->EffectIcon->transform()->SetLocalScale({2, 2, 1});
    view->EffectText = screen.SizedLabel("EffectText", effect, {0, -100}, 56, 600);
    Engine::GameObject* customization = screen.Placed("CustomizationContainer", board, {0, 90});
    view->CustomizationContainer = customization;
    view->CustomizationIcon = screen.Picture("CustomizationIcon", customization, "", {0, 0});
    view->ResultDescriptionText = screen.SizedLabel("ResultDescriptionText", board, {0, -200}, 40, 760);
    // Keeps the width of 760 and sets the height to 130, room for about three lines at size 40.
    Engine::UI::RectTransform::Of(view->ResultDescriptionText->gameObject())->SetSizeDelta({760, 130});
    Engine::UI::Button* collect = screen.Button("CollectButton", board, "button_confirm", {0, -360});
    // The raw pointer is fine to hold because the button lies below the view's own root object and
    // goes with it.
    collect->onClick.Subscribe([view] { view->OnCollectButtonClick(); });
    view->CollectButtonText = screen.SizedLabel("CollectButtonText", collect->gameObject(), {0, 0}, 44, 280);
    return screen.root();
}

}  // namespace ZUV::Views
