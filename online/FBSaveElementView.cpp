/*
 * Shows one save as a tappable cell and supplies the figure and text helpers that
 * FBRestorePanelView shares. FiguresOf gathers the numbers, from the inspected container for a
 * backend save or from the live user data for the device's. WriteTexts turns them into labels. The
 * element caches the figures, so a language change rewrites the texts without inspecting the save
 * again. A tap hands the save on to the restore panel.
 */
#include "online/FBSaveElementView.h"

#include <array>
#include <cstdio>

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/UserData.h"
#include "online/FBRestorePanelView.h"
#include "online/CloudService.h"
#include "online/FBSaveDataInfo.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "{0}: {1}" with the singular key for exactly one.
std::string AmountText(Services::UserService& service, std::int32_t amount, const char* one, const char* many) {
    // Zero takes the plural key as well, since only an amount of exactly 1 takes the singular.
    return service.GetUIText(amount == 1 ? one : many) + ": " + std::to_string(amount);
}

}  // namespace

// Gives local time in a fixed English form, such as "Mar 05, 2024 (09:07)". If the time cannot be
// converted, the plain number of seconds is returned so that the title is not left blank.
std::string FBSaveElementView::DateText(std::int64_t unixSeconds) {
    const auto local = Engine::WallClock::ToLocal(unixSeconds);
    if (!local) return std::to_string(unixSeconds);
    char text[48];
    // The month counts from 1 and the table from 0, so March, 3, reads entry 2. Output longer than
    // the buffer would be cut off by snprintf, not written past its end.
    std::snprintf(text, sizeof text, "%s %02d, %04d (%02d:%02d)", kMonths[static_cast<std::size_t>(local->month - 1)],
                  local->day, local->year, local->hour, local->minute);
    return text;
}

// A null save selects the device's current data. In that case problem is not written, so a caller
// that reuses its variable has to clear it first.
FBSaveElementView::Figures FBSaveElementView::FiguresOf(const Services::FBSaveDataInfo* save,
                                                        Services::UserService& service,
                                                        std::optional<std::string>* problem) {
    if (save) {
        // The payload's own figures are never compared with its database: they are not shown.
        const auto inspection = Services::CloudService::InspectSave(save->Data.get());
        if (problem) *problem = inspection.problem;
        const auto& held = inspection.figures;
        return {held.coin, held.gem, held.dinerLevel, save->LastServerUpdatedTime};
    }
    const auto& data = *service.UserData();
    // The time of 0 marks these figures as the device's own; WriteTexts relies on it.
    return {data.UserCoin(), data.UserGem(), data.DinerLevel(), 0};
}

// The title depends on serverUpdatedTime alone: 0 gives the current-save text and any other value
// the date. All four label pointers must be set.
void FBSaveElementView::WriteTexts(Services::UserService& service, const Figures& figures, const Texts& texts) {
    texts.coin->SetText(AmountText(service, figures.coin, "CoinText", "CoinsText"));
    texts.gem->SetText(AmountText(service, figures.gem, "GemText", "GemsText"));
    texts.dinerLevel->SetText(std::to_string(figures.dinerLevel));
    texts.title->SetText(figures.serverUpdatedTime == 0
                             ? service.GetUIText("CurrentSaveText")
                             : service.GetUIText("DateText") + ": " + DateText(figures.serverUpdatedTime));
}

void FBSaveElementView::Init(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo) {
    _fbSaveDataInfo = std::move(fbSaveDataInfo);
    // Whether a save was passed is what tells the two kinds of cell apart; null means the
    // device's.
    _isServerSave = static_cast<bool>(_fbSaveDataInfo);
    _figures = FiguresOf(_fbSaveDataInfo.get(), *UserService());
    RefreshLanguage();
}

void FBSaveElementView::Resubscribe() {
    // The device's coins, gems and level can change while the cell is kept, so they are read
    // again. A backend save keeps the figures found in Init.
    if (!_isServerSave) _figures = FiguresOf(nullptr, *UserService());
    RefreshLanguage();
}

void FBSaveElementView::RefreshLanguage() {
    BaseElementView::RefreshLanguage();
    WriteTexts(*UserService(), _figures, {TitleText.Get(), CoinText.Get(), GemText.Get(), DinerLevelText.Get()});
}

void FBSaveElementView::OnElementButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* panel = ViewManager()->FBRestorePanelView.Get();
    panel->Show(true);
    // The restore panel gets the save and not the cached figures. It inspects the save itself,
    // because it also needs the reason a save cannot be restored.
    panel->Init(_fbSaveDataInfo, _isServerSave);
}

Engine::GameObject* FBSaveElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FBSaveElementView", parent);
    screen.MakeCell({800, 260});
    auto* view = screen.root()->AddComponent<FBSaveElementView>();
    // The button is the face of the cell and the parent of its icons and labels, so they move with
    // it.
    Engine::UI::Button* button = screen.Button("ElementButton", screen.root(), "fb_save_element", {0, 0});
    button->onClick.Subscribe([view] { view->OnElementButtonClick(); });
    Engine::GameObject* face = button->gameObject();
    view->TitleText = screen.SizedLabel("TitleText", face, {0, 80}, 44, 740);
    screen.Picture("CoinIcon", face, "icon_coin", {-330, -10});
    view->CoinText = screen.SizedLabel("CoinText", face, {-130, -10}, 36, 330);
    screen.Picture("GemIcon", face, "icon_gem", {-330, -85});
    view->GemText = screen.SizedLabel("GemText", face, {-130, -85}, 36, 330);
    screen.Picture("DinerLevelIcon", face, "icon_fb_diner_level", {230, -45});
    view->DinerLevelText = screen.Label("DinerLevelText", face, {230, -45}, 48);
    return screen.root();
}

}  // namespace ZUV::Views
