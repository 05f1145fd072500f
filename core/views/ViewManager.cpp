/*
 * Provides what the screens share: sprites from three atlases, colours for prices and rarities,
 * descriptions filled from templates, outside links and the support mail. Texts and game state are
 * asked of UserServiceCalls at the moment of use, so without the user service descriptions come
 * out empty and payments are refused. A description starts as a template found by type and id,
 * whose bracketed marks are then replaced by numbers. The screens are references that may be
 * unset, and the methods that open one test it first and otherwise do nothing.
 */
#include "core/views/ViewManager.h"

#include <algorithm>
#include <cctype>

#include "core/views/AnimatedBackgroundView.h"
#include "core/services/ApplicationDetails.h"
#include "core/views/Atlas.h"
#include "core/views/ColorCode.h"
#include "core/services/CommonString.h"
#include "core/services/CommonUIFunction.h"
#include "core/views/Converters.h"
#include "core/views/GameOverlayView.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/LoadingTextView.h"
#include "core/dialogs/NotEnoughGemPanelView.h"
#include "core/dialogs/QuitGamePanelView.h"
#include "core/services/SceneService.h"
#include "core/SoundManager.h"
#include "core/views/TextColor.h"
#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/UserServiceCalls.h"
#include "data/business/Booster.h"
#include "data/business/Customization.h"
#include "data/business/PlayerSkillLevel.h"
#include "data/business/Reward.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserData.h"
#include "data/business/UserPlayerSkill.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Codec.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Managers {

namespace {

// The height at which a recipe sprite's pivot is placed, in the units of the anchored position.
constexpr float kRecipeBaseline = 70;

// A bright colour reads on any board inside a dark outline.
void SetOutlinedColor(Engine::UI::Text* text, Engine::Color color) {
    text->SetColor(color);
    // An outline already on the label is kept with its own colour and distance, so recolouring a
    // label again does not stack a second one.
    if (text->GetComponent<Engine::UI::Outline>()) return;
    auto* outline = text->gameObject()->AddComponent<Engine::UI::Outline>();
    outline->SetEffectColor(OutlineColor::InkOutline);
    outline->SetEffectDistance({2, -2});
}

void SetSpriteFrom(const Atlas* atlas, Engine::UI::Image* image, const std::string& name) {
    // A missing atlas or sprite puts an empty sprite on the image, whereas SetUISprite would leave
    // the old one in place.
    const auto sprite = atlas ? atlas->GetSprite(name) : std::nullopt;
    image->SetSprite(sprite.value_or(Engine::SpriteRef{}));
}

// The invariant culture's general date-time form, "MM/dd/yyyy HH:mm:ss".
std::string GeneralDateTime(const Engine::DateTime& time) {
    return Engine::Format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", time.month, time.day, time.year, time.hour,
                          time.minute, time.second);
}

// "[AMOUNT]" as the amount and "[PERCENTAGE]" as a hundred times it.
std::string AmountText(std::string text, float amount) {
    // An amount of 0.25 fills "[AMOUNT]" with 0.25 and "[PERCENTAGE]" with 25, so a template
    // chooses its form by the mark it uses.
    Engine::ReplaceAll(text, "[AMOUNT]", Engine::ToString(amount));
    Engine::ReplaceAll(text, "[PERCENTAGE]", Engine::ToString(amount * 100));
    return text;
}

// "[HOUR]", "[DAY]" and "[TIME]" from a duration in seconds.
std::string DurationText(std::string text, int seconds) {
    // Each mark gets the whole duration in its own unit, rounded down, and not a remainder: 90000
    // seconds give 25 for "[HOUR]" and 1 for "[DAY]".
    Engine::ReplaceAll(text, "[HOUR]", std::to_string(seconds / 3600));
    Engine::ReplaceAll(text, "[DAY]", std::to_string(seconds / 86400));
    Engine::ReplaceAll(text, "[TIME]", Converters::InlineTimerText(seconds));
    return text;
}

std::string OtherText(const std::string& type, int referenceId) {
    return ZUV::UserServiceCalls::GetOtherText(type, referenceId).value_or(std::string());
}

}  // namespace

void ViewManager::OnDestroy() { Tavlek::UnregisterSceneService(this); }

void ViewManager::InitLoadingScreen() {
    if (!LoadingScreenView) return;
    LoadingScreenView->gameObject()->SetActive(true);
    LoadingScreenView->Init();
}

ViewManager::RateUsDecision ViewManager::DecideRateUs(const std::string& previousVersionString,
                                                      const std::vector<int>& previousVersion,
                                                      const std::string& currentVersion, bool answeredBefore) {
    // Versions 1.8 and 1.8.3 predate the prompt and 1.9 does not. The size test guards the two
    // reads, so a list with fewer than two numbers counts as not predating it.
    const bool predatesPrompt = previousVersion.size() >= 2 && previousVersion[0] <= 1 && previousVersion[1] <= 8;
    const bool answered = answeredBefore || predatesPrompt;
    // The panel is enabled only when the version string has changed and the prompt is unanswered
    // by either measure. Starting the same version again never enables it.
    return {predatesPrompt, previousVersionString != currentVersion && !answered};
}

void ViewManager::AddToDisplayPanelList(Views::BasePanelView* panel) { _DisplayPanelList.emplace_back(panel); }

void ViewManager::RemoveFromDisplayPanelList(Views::BasePanelView* panel) {
    // A panel that is not in the list is ignored, and the remaining entries keep their order, on
    // which the topmost panel depends.
    const auto found = std::find(_DisplayPanelList.begin(), _DisplayPanelList.end(), panel);
    if (found != _DisplayPanelList.end()) _DisplayPanelList.erase(found);
}

void ViewManager::OpenQuitGamePanel() {
    if (!QuitGamePanelView) return;
    QuitGamePanelView->Init();
    QuitGamePanelView->Show(true);
}

void ViewManager::CheckCanSpendCurrency(const std::string& currencyType, std::int32_t amount,
                                        const std::function<void()>& successCallback) {
    if (UserServiceCalls::CanSpendCurrency(currencyType, amount)) {
        // The callback runs before this method returns, and only on this path. Nothing is deducted
        // here, so spending is left to the callback.
        if (successCallback) successCallback();
        return;
    }
    // Only a lack of gems has a panel to offer; for other currencies the call ends without a
    // message and without the callback.
    if (currencyType != "Gem" || !NotEnoughGemPanelView) return;
    NotEnoughGemPanelView->Show(true);
    // The panel receives the full price asked for, not the part the player is short of.
    NotEnoughGemPanelView->Init(amount);
}

void ViewManager::ResumeMapMusic() {
    if (auto* sound = Tavlek::SceneService<SoundManager>()) sound->PlayMusic("BG_kitchen");
}

void ViewManager::ShowAnimatedBackground(const std::string& colorCode, int depth) {
    if (AnimatedBackgroundView) AnimatedBackgroundView->ShowAnimatedBackground(colorCode, depth);
}

void ViewManager::HideAnimatedBackground() {
    if (AnimatedBackgroundView) AnimatedBackgroundView->HideAnimatedBackground();
}

void ViewManager::ShowLoadingText(bool show) {
    if (!LoadingTextView) return;
    if (!show) {
        LoadingTextView->Close();
        return;
    }
    LoadingTextView->Show(true);
    LoadingTextView->Init();
}

std::optional<Engine::SpriteRef> ViewManager::GetRecipeSprite(const std::string& recipeIcon) const {
    if (!RecipeAtlas) return std::nullopt;
    if (auto sprite = RecipeAtlas->GetSprite(recipeIcon)) return sprite;
    // The result is empty only when the atlas is unset or lacks the placeholder as well.
    return RecipeAtlas->GetSprite("recipe_dummy");
}

void ViewManager::UpdateRecipeIconPosition(Engine::UI::Image* recipeIcon, Engine::UI::Image* recipeMaskOutline) const {
    const Engine::SpriteRef& sprite = recipeIcon->sprite();
    // The pivot is a fraction of the sprite's size, so this is its height above the sprite's
    // bottom edge. A sprite 200 high with a pivot of 0.25 gives 50: the icon moves to 70 - 50 = 20
    // and the outline to -20. The two offsets always cancel out, which keeps an outline parented
    // to the icon where it was.
    const float pivotY = sprite.pivot.y * sprite.size.y;
    Engine::UI::RectTransform::Of(recipeIcon->gameObject())->SetAnchoredPosition({0, kRecipeBaseline - pivotY});
    if (recipeMaskOutline)
        Engine::UI::RectTransform::Of(recipeMaskOutline->gameObject())->SetAnchoredPosition({0, pivotY - kRecipeBaseline});
}

void ViewManager::UpdateStarList(int value, const std::vector<Engine::UI::Image*>& starList,
                                 bool isAchievement) const {
    const std::string full = isAchievement ? "achievement_icon_star" : "icon_star";
    const std::string empty = full + "_empty";
    // Stars count from 1 while the list counts from 0. A value of 3 fills the first three and
    // empties the other two, a value above 5 fills all five, and images past the fifth are not
    // touched.
    for (int i = 1; i <= 5 && i <= static_cast<int>(starList.size()); ++i)
        SetSpriteFrom(UIAtlas.Get(), starList[i - 1], i <= value ? full : empty);
}

void ViewManager::UpdateRarityText(Engine::UI::Text* text, int rarity) const {
    UpdateRarityColor(text, rarity);
    // Without the text service the label keeps its old text, although its colour has already
    // changed.
    if (auto name = UserServiceCalls::GetOtherText("Rarity", rarity)) text->SetText(*name);
}

// A rarity outside 1 to 3 leaves both colour and outline as they were.
void ViewManager::UpdateRarityColor(Engine::UI::Text* text, int rarity) const {
    switch (rarity) {
        case 1: SetOutlinedColor(text, TextColor::Common); break;
        case 2: SetOutlinedColor(text, TextColor::Rare); break;
        case 3: SetOutlinedColor(text, TextColor::Epic); break;
        default: break;
    }
}

// An unknown currency type leaves the label unchanged, so a reused label still shows its previous
// colour.
void ViewManager::UpdateCurrencyText(Engine::UI::Text* text, const std::string& currencyType) const {
    if (currencyType == "Coin") SetOutlinedColor(text, TextColor::Coin);
    else if (currencyType == "Gem") SetOutlinedColor(text, TextColor::Gem);
    else if (currencyType == "Cash") SetOutlinedColor(text, TextColor::Cash);
    else if (currencyType == "MagicPowder") SetOutlinedColor(text, TextColor::MagicPowder);
}

// The colours for prices differ from those for amounts: gems are white here and violet in
// UpdateCurrencyText. "MagicPowder" has no case, so its label is left alone.
void ViewManager::UpdateBuyCurrencyText(Engine::UI::Text* text, const std::string& currencyType) const {
    if (currencyType == "Coin") SetOutlinedColor(text, TextColor::CoinBuy);
    else if (currencyType == "Gem") SetOutlinedColor(text, TextColor::GemBuy);
    else if (currencyType == "Cash") SetOutlinedColor(text, TextColor::CashBuy);
}

std::optional<Engine::SpriteRef> ViewManager::GetCustomizationSprite(int customizationId) const {
    const auto service = UserServiceCalls::Service();
    const auto customization = service ? service->GetCustomization(customizationId) : nullptr;
    const std::string type = customization ? customization->CustomizationType() : std::string();
    const std::string icon = customization ? customization->Icon() : std::string();
    // The type decides both the atlas and the name. A "KitchenBackground" whose icon is "wall" is
    // looked up as "icon_wall" among the decorations, while the three player types use the plain
    // icon name in the UI atlas.
    if (type == "KitchenBackground") return DecorationAtlas ? DecorationAtlas->GetSprite("icon_" + icon) : std::nullopt;
    if (type == "PlayerHat" || type == "PlayerHead" || type == "PlayerBody")
        return UIAtlas ? UIAtlas->GetSprite(icon) : std::nullopt;
    // Other types use the plain name in the decoration atlas, and so does an unknown
    // customization, whose type and icon are empty.
    return DecorationAtlas ? DecorationAtlas->GetSprite(icon) : std::nullopt;
}

std::string ViewManager::GetPlayerSkillDescription(const Business::UserPlayerSkill& userPlayerSkill,
                                                   bool showNext) const {
    const bool next = showNext || !userPlayerSkill.CurrentPlayerSkillLevel();
    const auto& level = next ? userPlayerSkill.NextPlayerSkillLevel() : userPlayerSkill.CurrentPlayerSkillLevel();
    // The chosen level can be null, for instance when there is no next one; the template is then
    // filled with 0.
    return AmountText(OtherText("PlayerSkillDescription", userPlayerSkill.PlayerSkillId()), level ? level->Amount() : 0);
}

std::string ViewManager::GetCustomizationDescription(const Business::UserCustomization& userCustomization) const {
    const auto& customization = userCustomization.Customization();
    return AmountText(OtherText("CustomizationDescription", userCustomization.CustomizationId()),
                      customization ? customization->BonusAmount() : 0);
}

std::string ViewManager::GetBoosterDescription(const Business::Booster& booster) const {
    const auto service = UserServiceCalls::Service();
    // With no service the list is empty, just as for a group without rewards, and the amount
    // becomes 0.
    const auto rewards =
        service ? service->GetRewardList(booster.RewardGroup()) : Services::ContentList<Business::Reward>{};
    const int amount = rewards.empty() ? 0 : rewards.front()->RewardAmount();
    std::string text = OtherText("BoosterDescription", booster.BoosterId());
    // The first reward's amount serves both as a count and as seconds, and the template picks the
    // reading. An amount of 7200 gives 7200 for "[AMOUNT]" and 2 for "[HOUR]".
    Engine::ReplaceAll(text, "[AMOUNT]", std::to_string(amount));
    return DurationText(text, amount);
}

std::string ViewManager::GetBuffDescription(int buffId, int buffDuration) const {
    std::string text = OtherText("BuffDescription", buffId);
    // The duration is in seconds and only whole minutes count, so 150 gives 2.
    Engine::ReplaceAll(text, "[MINUTE]", std::to_string(buffDuration / 60));
    return DurationText(text, buffDuration);
}

std::string ViewManager::GetTweenerText(Engine::UI::Text* textField, const std::string& originalText) const {
    static constexpr const char* kMarker = "[NEW_LINE]";
    std::string text = originalText;
    // Double breaks become markers before single ones are deleted, and "\r\n" is handled before
    // its two characters alone; in another order paragraph breaks would be lost. "a\n\nb\nc" ends
    // up as "a\nbc": a double break survives as one, and a single break vanishes without leaving a
    // space.
    Engine::ReplaceAll(text, "\r\n\r\n", kMarker);
    Engine::ReplaceAll(text, "\r\n", "");
    Engine::ReplaceAll(text, "\r\r", kMarker);
    Engine::ReplaceAll(text, "\r", "");
    Engine::ReplaceAll(text, "\n\n", kMarker);
    Engine::ReplaceAll(text, "\n", "");
    Engine::ReplaceAll(text, kMarker, "\n");

    textField->SetText(text);
    // The lines read next come from the field's layout, which must first be brought up to date
    // with the text just set.
    Engine::UI::Canvas::ForceUpdateCanvases();
    const auto& lines = textField->GetLines();
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line runs up to the start of the next one, and the last runs to the end of the text.
        const std::size_t end = i + 1 < lines.size() ? lines[i + 1].startIndex : text.size();
        std::string line = text.substr(lines[i].startIndex, end - lines[i].startIndex);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        // Trailing white space, including a line's own break, has been trimmed by now, so each
        // boundary gets exactly one break. If "ab cd" wraps before "cd", the second line starts at
        // 3 and the result is "ab\ncd".
        if (i > 0) joined += '\n';
        joined += line;
    }
    // The field was needed only for measuring and is left empty, so the caller has to put the
    // returned text into it.
    textField->SetText("");
    return joined;
}

void ViewManager::OpenAppLink() const { Engine::Device::OpenURL(Links.StorePage); }

void ViewManager::OpenCrossPromotionLink(const std::string& linkId, const std::string& campaign) const {
    // One empty part is enough to stop the link, which leaves a warning in the log and opens
    // nothing.
    if (Links.CrossPromotionHost.empty() || linkId.empty() || campaign.empty()) {
        Engine::Log::Warning("cross-promotion link is not configured");
        return;
    }
    Engine::Device::OpenURL("https://" + Links.CrossPromotionHost + "/" + linkId + "?pid=" + campaign);
}

void ViewManager::OpenOrlunLink() const { OpenCrossPromotionLink(Links.OrlunLinkId, "zuv"); }
void ViewManager::OpenKesmitLink() const { OpenCrossPromotionLink(Links.KesmitLinkId, "zuv"); }
void ViewManager::OpenPelvarLink() const { OpenCrossPromotionLink(Links.PelvarLinkId, "zuv"); }
void ViewManager::OpenWostryLink() const { OpenCrossPromotionLink(Links.WostryLinkId, "zuv"); }
// The campaign comes from the settings here, so this link also needs that field filled, unlike the
// four above.
void ViewManager::OpenFenlagLink() const { OpenCrossPromotionLink(Links.FenlagLinkId, Links.FenlagCampaign); }

std::string ViewManager::SupportMailAddress(const std::string& referenceId, const std::string& utcTime) const {
    const auto details = Tavlek::ApplicationDetails::FindCurrent();
    const std::string applicationName = details ? details->IosInfo.ApplicationName : std::string();
    // The fixed words are already percent-encoded and only the name goes through EscapeURL.
    // Escaping the whole subject would encode the "%" signs a second time.
    const std::string subject = "Support%20For%20" + EscapeURL(applicationName);
    std::shared_ptr<Services::ZUVFacebookService> facebook;
    const std::string fbId = Tavlek::SC::TryResolve(facebook) && facebook ? facebook->GetFbId() : std::string();
    // The code is the Base64 form of the Facebook id, and stays empty when the service or the id
    // is missing.
    const std::string code = fbId.empty() ? std::string() : Engine::Base64Encode(std::string_view(fbId));
    const std::string language = UserServiceCalls::CurrentLanguage().value_or(CommonUIFunction::GetLanguage());
    const std::string body =
        Engine::Format("--------DO NOT DELETE!--------{6} UTC Time:{0}{6} Game:{1}{6} Version:{2}{6} Reference "
                       "ID:{3}{6}{4} OS:{5}{6} Code:{7}{6} Lang:{8}{6}--------DO NOT DELETE!--------{6}",
                       utcTime, details ? details->SkinName : std::string(),
                       details ? details->ApplicationVersion : std::string(), referenceId, Engine::Device::Model(),
                       Engine::Device::OperatingSystem(), "\n", code, language) +
        "Dear Tavlek, \n";
    return "mailto:" + Links.SupportAddress + "?subject=" + subject + "&body=" + EscapeURL(body);
}

void ViewManager::SendSupportMail() const {
    const std::string address =
        SupportMailAddress(Engine::Device::UniqueIdentifier(), GeneralDateTime(Engine::WallClock::NowUtc()));
    // The query carries the device identifier, which keys the player's server mail, and the
    // player's account: the log keeps the address alone, as for every link.
    Engine::Log::Info(address.substr(0, address.find('?')));
    Engine::Device::OpenURL(address);
}

std::string ViewManager::EscapeURL(const std::string& url) { return Engine::EscapeURL(url); }

}  // namespace ZUV::Managers
