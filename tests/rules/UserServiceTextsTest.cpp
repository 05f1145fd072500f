/*
 * Compares the texts the service returns with the columns of the game data, language by language,
 * and checks how the language itself is chosen, stored and repaired. Expected texts are read by
 * SQL and not written out, so they may be reworded without touching the tests. The language lives
 * in two places, the running service and the preferences, and the later tests set them apart on
 * purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "core/services/CommonUIFunction.h"
#include "platform/Preferences.h"
#include "tests/rules/UserServiceFixture.h"

namespace {

using ZUV::Testing::ReadBack;

struct LanguageColumn {
    const char* code;
    const char* column;
};

// Pairs each language code with the column that holds its texts. A language added to the game
// needs a row here, or the tests neither cover it nor accept it as the device's language.
const LanguageColumn kLanguages[] = {{"EN", "text_en"}, {"zhTW", "text_zhtw"}, {"zhCN", "text_zhcn"},
                                     {"JP", "text_jp"}, {"KR", "text_kr"},     {"FR", "text_fr"},
                                     {"TH", "text_th"}};

using UserServiceTextsTest = ZuvTest::UserServiceFixture;

TEST_F(UserServiceTextsTest, EveryLookUpReadsTheColumnOfTheCurrentLanguage) {
    for (const auto& [code, column] : kLanguages) {
        SCOPED_TRACE(code);
        service->SetCurrentLanguage(code);
        const std::string c(column);
        EXPECT_EQ(service->GetUIText("LevelText2"),
                  StoredContent("SELECT " + c + " FROM ui_text WHERE ui_text_name = 'LevelText2'"));
        EXPECT_EQ(service->GetTutorialText("IntroDialog"),
                  StoredContent("SELECT " + c + " FROM tutorial_text WHERE tutorial_name = 'IntroDialog'"));
        // Several rows can match a type and an id. The look-up has to give the first by row id,
        // which the query pins with ORDER BY and LIMIT 1.
        EXPECT_EQ(service->GetRecipeText("Name", 1),
                  StoredContent("SELECT " + c + " FROM recipe_text WHERE recipe_text_type = 'Name' AND recipe_id = 1 "
                          "ORDER BY rowid LIMIT 1"));
        EXPECT_EQ(service->GetOtherText("Rarity", 1),
                  StoredContent("SELECT " + c + " FROM other_text WHERE other_text_type = 'Rarity' AND reference_id = 1 "
                          "ORDER BY rowid LIMIT 1"));
        // Without this, the comparison above would also pass if both sides were empty.
        EXPECT_FALSE(service->GetUIText("LevelText2").empty());
        EXPECT_EQ(service->GetUIText("NoSuchText"), "");
        EXPECT_EQ(service->GetOtherText("Rarity", 999), "");
    }
    // The speaker's number does not depend on the language, so it is checked once, outside the
    // loop. An unknown step gives 0 instead of failing.
    EXPECT_EQ(service->GetTutorialNpc("IntroDialog"), std::stoi(StoredContent(
        "SELECT npc_id FROM tutorial_text WHERE tutorial_name = 'IntroDialog'")));
    EXPECT_EQ(service->GetTutorialNpc("NoSuchStep"), 0);
}

// An unknown code is accepted as the current language, and look-ups then give an empty text; they
// do not fall back to English.
TEST_F(UserServiceTextsTest, AnUnknownLanguageGivesEmptyTexts) {
    for (const char* code : {"DE", ""}) {
        service->SetCurrentLanguage(code);
        EXPECT_EQ(service->GetUIText("LevelText2"), "");
        EXPECT_EQ(service->GetTutorialText("IntroDialog"), "");
        EXPECT_EQ(service->GetRecipeText("Name", 1), "");
        EXPECT_EQ(service->GetRandomScheduleNotificationText(
                      StoredContent("SELECT schedule_notification_type FROM schedule_notification_text LIMIT 1")),
                  "");
    }
}

TEST_F(UserServiceTextsTest, RandomTextsComeFromTheMatchingRows) {
    const auto row = ReadBack(data.Path() / "app.gamedata",
                              "SELECT trigger_event_text_type, trigger_event_id, text_en FROM trigger_event_text "
                              "ORDER BY rowid LIMIT 1")[0];
    // Collects all the rows that share the type and id of the first row, since any of them may be
    // drawn. The query reads text_en, so English has to be the current language here.
    const std::string candidates = "SELECT text_en FROM trigger_event_text WHERE trigger_event_text_type = '" + row[0] +
                                   "' AND trigger_event_id = " + row[1];
    const auto texts = ReadBack(data.Path() / "app.gamedata", candidates);
    const std::string drawn = service->GetTriggerEventText(row[0], std::stoi(row[1]));
    // The draw is random, so the test asks only whether the text is among the candidates, and
    // prints it if it is not.
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const auto& text) { return text[0] == drawn; })) << drawn;
    EXPECT_EQ(service->GetTriggerEventText(row[0], 999), "");
}

TEST_F(UserServiceTextsTest, TheChoiceIsStoredEvenWhenAlreadyCurrentAndAStoredLanguageIsKept) {
    service->SetCurrentLanguage("FR");
    // Sets the stored choice apart from the running one: the service has FR, the preferences have
    // KR. A SetLanguage that returned early because FR is already current would leave KR stored.
    Engine::Preferences::Shared().SetString("language", "KR");
    service->SetLanguage("FR");
    EXPECT_EQ(service->CurrentLanguage(), "FR");
    EXPECT_EQ(Engine::Preferences::Shared().GetString("language"), "FR");

    Engine::Preferences::Shared().SetString("language", "JP");
    RestartLoaded();
    EXPECT_EQ(service->CurrentLanguage(), "JP");
}

// A stored value that is no language of the game gives way to the device's, told once.
TEST_F(UserServiceTextsTest, AnUnknownStoredLanguageFallsBackToTheDevicesWithOneWarning) {
    // Removed first, so that no stored choice can take part in the answer of the next call.
    Engine::Preferences::Shared().DeleteKey("language");
    const std::string device = CommonUIFunction::GetLanguage();
    const auto* column = std::ranges::find_if(kLanguages, [&](const auto& l) { return l.code == device; });
    // Must stop the test here, since the loop below reads through this pointer.
    ASSERT_NE(column, std::end(kLanguages));
    // Besides unknown codes, these cover a known code in the wrong case ("en" is not "EN") and
    // values stored as a number where a text is expected.
    const std::function<void(Engine::Preferences&)> values[] = {
        [](Engine::Preferences& p) { p.SetString("language", "DE"); },
        [](Engine::Preferences& p) { p.SetString("language", ""); },
        [](Engine::Preferences& p) { p.SetString("language", "en"); },
        [](Engine::Preferences& p) { p.SetInt("language", 5); },
        [](Engine::Preferences& p) { p.SetFloat("language", 1.5f); },
    };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        values[i](Engine::Preferences::Shared());
        log.Clear();  // the wait below is for this start's loading, not the last one's
        Restart();
        WaitForLoading();
        EXPECT_EQ(service->CurrentLanguage(), device);
        EXPECT_EQ(service->GetUIText("LevelText2"),
                  StoredContent(std::string("SELECT ") + column->column + " FROM ui_text WHERE ui_text_name = 'LevelText2'"));
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "preference language is no language"), 1u);
        // The start also writes the device's language back, so the bad value is replaced in the
        // preferences and not merely ignored.
        EXPECT_EQ(Engine::Preferences::Shared().GetString("language"), device);
    }
}

}  // namespace
