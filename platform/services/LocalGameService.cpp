/*
 * Signs a player in locally, keeps achievement progress and scores in a JSON file, and builds the
 * achievement screen from plain widgets. Reports go through Record, which reads the whole file
 * with Load, changes one entry and writes everything back, so the data lives in the file and not
 * in memory. The sign-in flag gates what is stored and turns true only when the work posted by
 * Authenticate runs, so a first report made before that frame is not kept. Work posted through
 * later_ captures this and is dropped once the service is gone.
 */
#include "platform/services/LocalGameService.h"

#include <utility>

#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

namespace {

// Above every screen of the game, as the platform's own screens are.
constexpr int kPanelSortingOrder = 30000;
constexpr float kLineHeight = 70;

// A child spanning its parent's width, `height` high, its top `top` below the parent's top edge
// (or, with `fromBottom`, its bottom that far above the bottom edge).
GameObject* Row(const char* name, GameObject* parent, float height, float offset, bool fromBottom) {
    GameObject* object = UI::CreateUIObject(name, parent);
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    // Anchors and pivot share one edge, so the offset is measured from that edge. With height 70
    // and offset 220 from the top, the row covers 220 to 290 below the parent's top.
    const float edge = fromBottom ? 0.0f : 1.0f;
    rect->SetAnchorMin({0, edge});
    rect->SetAnchorMax({1, edge});
    rect->SetPivot({0.5f, edge});
    // The anchors already span the full width, so -80 leaves a margin of 40 on each side.
    rect->SetSizeDelta({-80, height});
    rect->SetAnchoredPosition({0, fromBottom ? offset : -offset});
    return object;
}

UI::Text* Label(GameObject* object, const std::string& text, int size) {
    auto* label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Presses pass through the text to what lies under it, such as the image of a button.
    label->SetRaycastTarget(false);
    return label;
}

UI::Button* TextButton(const char* name, GameObject* parent, const std::string& text, float bottom) {
    GameObject* object = Row(name, parent, 120, bottom, true);
    object->AddComponent<UI::Image>()->SetColor({0.25f, 0.55f, 0.9f, 1});
    GameObject* label = UI::CreateUIObject("Text", object);
    Label(label, text, 48)->SetColor({1, 1, 1, 1});
    UI::RectTransform* rect = UI::RectTransform::Of(label);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return object->AddComponent<UI::Button>();
}

}  // namespace

void LocalGameService::Authenticate(Answer answer, bool) {
    later_.Post([this, answer = std::move(answer)] {
        authenticated_ = settings_.signIn;
        if (answer) answer(authenticated_);
    });
}

void LocalGameService::LoadAchievements(std::function<void(std::vector<std::string>)> loaded) {
    later_.Post([this, loaded = std::move(loaded)] {
        std::vector<std::string> ids;
        // A named copy, because items() refers to the value it walks and the result of Load() is a
        // temporary.
        const nlohmann::json reported = Load()["achievements"];
        for (const auto& [id, progress] : reported.items()) ids.push_back(id);
        if (loaded) loaded(std::move(ids));
    });
}

void LocalGameService::ReportProgress(const std::string& achievementId, double progress, Answer answer) {
    Record("achievements", achievementId, progress, std::move(answer));
}

void LocalGameService::ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) {
    Record("scores", leaderboardId, score, std::move(answer));
}

// Nothing is kept for a player who is not signed in.
void LocalGameService::Record(const char* section, const std::string& key, const nlohmann::json& value,
                              Answer answer) {
    // Stays false without a sign-in or when the write fails, and the answer passes that on.
    bool stored = false;
    if (authenticated_) {
        nlohmann::json file = Load();
        // A repeated key is overwritten without comparing: progress 50 after 100 leaves 50.
        file[section][key] = value;
        stored = Files::WriteAllText(kFileName, file.dump(2));
    }
    if (!answer) return;
    if (settings_.confirmLater) later_.Post([answer = std::move(answer), stored] { answer(stored); });
    else answer(stored);
}

// A missing or unreadable file holds nothing yet.
nlohmann::json LocalGameService::Load() const {
    const auto text = Files::ReadAllText(kFileName);
    // With exceptions switched off, broken text parses to a discarded value. That is not an
    // object, so the next check replaces it, as it does a valid array such as [1].
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    if (!json.is_object()) json = nlohmann::json::object();
    // Both sections are objects from here on, so callers can index and walk them without checks.
    for (const char* section : {"achievements", "scores"})
        if (!json[section].is_object()) json[section] = nlohmann::json::object();
    return json;
}

void LocalGameService::ShowAchievements(std::function<void(int)> closed) {
    // A second call while the screen is open does nothing, and its callback is not kept.
    if (panel_) return;
    GameObject* panel = UI::CreateUIObject(kPanelName, nullptr);
    UI::RectTransform* rect = UI::RectTransform::Of(panel);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* canvas = panel->AddComponent<UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kPanelSortingOrder);
    panel->AddComponent<UI::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.97f});
    Label(Row("TitleText", panel, 100, 80, false), "Game service achievements", 56)->SetColor({1, 1, 1, 1});
    // The title covers 80 to 180, so the rows start below it and step by kLineHeight: 220, 290,
    // 360.
    float top = 220;
    const nlohmann::json reported = Load()["achievements"];
    if (reported.empty()) Label(Row("EmptyText", panel, kLineHeight, top, false), "No achievement yet", 40);
    for (const auto& [id, progress] : reported.items()) {
        Label(Row("AchievementText", panel, kLineHeight, top, false), id, 40)->SetColor({1, 1, 1, 1});
        top += kLineHeight;
    }
    // Buttons are 120 high: this one covers 260 to 380 from the bottom, clear of Close at 100 to
    // 220.
    TextButton(kSignOutButtonName, panel, "Sign out", 260)->onClick.Subscribe([this, closed] {
        SignOut();
        ClosePanel(closed);
    });
    TextButton(kCloseButtonName, panel, "Close", 100)->onClick.Subscribe([this, closed] { ClosePanel(closed); });
    panel_ = panel;
}

// Both buttons end here and report the same kClosed, so a caller learns of a sign-out from
// IsAuthenticated.
void LocalGameService::ClosePanel(const std::function<void(int)>& closed) {
    if (!panel_) return;
    Destroy(panel_.Get());
    // Cleared at once, so a new screen can be opened before the callback runs.
    panel_.Reset();
    later_.Post([closed] {
        if (closed) closed(kClosed);
    });
}

}  // namespace Engine
