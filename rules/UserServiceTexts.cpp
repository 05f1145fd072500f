/*
 * Picks a text row by name, type or id from the cached tables and hands it to TextIn with the
 * current language. The language is held in _CurrentLanguage and read afresh on each call, so a
 * change shows in the next text fetched, while strings already handed out stay as they were.
 */
#include <string>

#include "core/services/CommonUIFunction.h"
#include "data/business/TextInLanguage.h"
#include "platform/Preferences.h"
#include "rules/ContentDraws.h"
#include "rules/UserService.h"

namespace ZUV::Services {

using Business::TextIn;

namespace {

// Renaming this key would leave a choice that is already stored behind under the old name.
constexpr const char* kLanguageKey = "language";

}  // namespace

// Changes the language in memory only; SetLanguage is the one that also stores it.
void UserService::SetCurrentLanguage(const std::string& language) {
    _CurrentLanguage = language;
}

void UserService::SetLanguage(const std::string& language) {
    SetCurrentLanguage(language);
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    preferences.SetString(kLanguageKey, language);
    preferences.Save();
}

// Overwrites the stored preference too, because it goes through SetLanguage.
void UserService::InitLanguage() { SetLanguage(CommonUIFunction::GetLanguage()); }

std::string UserService::GetUIText(const std::string& uiTextName) {
    return TextIn(UITextDict().Find(uiTextName), _CurrentLanguage);
}

// If two rows share type and id, the earlier one in the list wins.
std::string UserService::GetRecipeText(const std::string& recipeTextType, int recipeId) {
    const auto row = FirstWhere(RecipeTextList(), [&](const Business::RecipeText& text) {
        return text.RecipeTextType() == recipeTextType && text.RecipeId() == recipeId;
    });
    return TextIn(row, _CurrentLanguage);
}

std::string UserService::GetOtherText(const std::string& otherTextType, int referenceId) {
    const auto row = FirstWhere(OtherTextList(), [&](const Business::OtherText& text) {
        return text.OtherTextType() == otherTextType && text.ReferenceId() == referenceId;
    });
    return TextIn(row, _CurrentLanguage);
}

// Draws one of all matching rows, so two calls with the same arguments can differ; keep the string
// if it has to stay on screen.
std::string UserService::GetTriggerEventText(const std::string& triggerEventTextType, int triggerEventId) {
    const auto row =
        ContentDraws::RandomChoice(AllWhere(TriggerEventTextList(), [&](const Business::TriggerEventText& text) {
            return text.TriggerEventTextType() == triggerEventTextType && text.TriggerEventId() == triggerEventId;
        }));
    return TextIn(row, _CurrentLanguage);
}

std::string UserService::GetTutorialText(const std::string& tutorialName) {
    return TextIn(TutorialTextDict().Find(tutorialName), _CurrentLanguage);
}

int UserService::GetTutorialNpc(const std::string& tutorialName) {
    const auto row = TutorialTextDict().Find(tutorialName);
    // 0 means that the tutorial has no text row.
    return row ? row->NpcId() : 0;
}

std::string UserService::GetRandomScheduleNotificationText(const std::string& scheduleNotificationType) {
    const auto row = ContentDraws::RandomChoice(
        AllWhere(ScheduleNotificationTextList(), [&](const Business::ScheduleNotificationText& text) {
            return text.ScheduleNotificationType() == scheduleNotificationType;
        }));
    return TextIn(row, _CurrentLanguage);
}

}  // namespace ZUV::Services
