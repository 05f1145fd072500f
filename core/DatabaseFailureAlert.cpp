#include "core/DatabaseFailureAlert.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/dialogs/AlertPanelView.h"
#include "core/services/CommonUIFunction.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ViewManager.h"
#include "data/SQLiteConnection.h"
#include "data/business/TextInLanguage.h"
#include "data/business/UIText.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"

namespace ZUV {

namespace {

constexpr const char* kMessageKey = "DataFileErrorText";

// The screen texts in `language`, read from the packaged configuration database alone: the
// player's connection, through which they come otherwise, is what failed. None when that file
// cannot be read either.
std::map<std::string, std::string> PackagedTexts(const std::string& language) {
    std::map<std::string, std::string> texts;
    try {
        Tavlek::Data::SQLiteConnection content(Engine::DataPaths::AssetsFolder() / "app.gamedata",
                                               SQLITE_OPEN_READONLY);
        for (const auto& record : content.Table<Models::DB::UIText>()) {
            auto row = std::make_shared<Business::UIText>();
            row->ReadColumns(*record);
            texts.try_emplace(record->UITextName, Business::TextIn(row, language));
        }
    } catch (const std::exception& error) {
        // The failure itself is logged already; the alert then shows the file alone.
        Engine::Log::Info(std::string("the alert's texts cannot be read: ") + error.what());
    }
    return texts;
}

// The alert with the text of `textKey` (filled with `fill`), or `fallback` when that text is missing.
void ShowAlert(Views::AlertPanelView& alert, const std::string& textKey, const std::string& fill,
               const std::string& fallback, std::function<void()> onConfirm) {
    const std::map<std::string, std::string> texts = PackagedTexts(CommonUIFunction::GetLanguage());
    const auto lookup = [&texts](const std::string& key) -> std::optional<std::string> {
        const auto found = texts.find(key);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    };
    alert.Show(true);
    const std::optional<std::string> message = lookup(textKey);
    alert.Init(message ? Engine::Format(*message, fill) : fallback, std::move(onConfirm));
    alert.RefreshLanguageFrom(lookup);
}

}  // namespace

void ShowDatabaseFailureAlert(Managers::ViewManager& viewManager, const std::filesystem::path& file) {
    Views::AlertPanelView* alert = viewManager.AlertPanelView.Get();
    if (!alert) return;
    if (viewManager.LoadingScreenView) viewManager.LoadingScreenView->PlayCloseAnimation();
    ShowAlert(*alert, kMessageKey, file.string(), file.string(), [] { Engine::Application::Quit(); });
}

void ShowPackagedTextAlert(Managers::ViewManager& viewManager, const std::string& textKey,
                           std::function<void()> onConfirm) {
    Views::AlertPanelView* alert = viewManager.AlertPanelView.Get();
    if (!alert) {
        if (onConfirm) onConfirm();
        return;
    }
    // Shown during the start-up: it stands over the loading screen, as the restore prompt does,
    // and goes back to its own place once confirmed.
    auto* canvas = alert->gameObject()->GetComponent<Engine::UI::Canvas>();
    const int ownOrder = canvas ? canvas->sortingOrder() : 0;
    if (canvas) canvas->SetSortingOrder(Views::LoadingScreenView::kSortingOrder + 1);
    ShowAlert(*alert, textKey, {}, textKey, [canvas = Engine::Ref<Engine::UI::Canvas>(canvas), ownOrder,
                                             onConfirm = std::move(onConfirm)] {
        if (canvas) canvas->SetSortingOrder(ownOrder);
        if (onConfirm) onConfirm();
    });
}

}  // namespace ZUV
