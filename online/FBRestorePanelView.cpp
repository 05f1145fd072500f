/*
 * Asks the player to confirm a save and carries out the restore. Init takes the save and works out
 * its figures along with any reason it cannot be used. The restore button then either closes the
 * panels, for the device's own save, or goes through the version check to RestoreServerSave. That
 * method refuses or, past the point of no return, runs the quit handling, writes the file and
 * reloads the main scene. The version alert and the refusal both leave the running game untouched.
 */
#include "online/FBRestorePanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/AlertPanelView.h"
#include "core/dialogs/PopupLayout.h"
#include "core/dialogs/YesNoAlertPanelView.h"
#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "online/CloudService.h"
#include "online/FBSaveDataInfo.h"
#include "online/FBSavePanelView.h"
#include "online/OnlinePanelLayout.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

const std::shared_ptr<Services::ZUVFacebookService>& FBRestorePanelView::FacebookService() {
    return Tavlek::SC::TryResolveKept(_FacebookService);
}

// A null save stands for the device's current one, and the figures then come from the user
// service.
void FBRestorePanelView::Init(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo, bool isServerSave) {
    _fbSaveDataInfo = std::move(fbSaveDataInfo);
    _isServerSave = isServerSave;
    // Needed because FiguresOf leaves the problem alone for a null save. Without the reset, the
    // reason found for a backend save shown earlier would still be there when the device's save is
    // opened.
    _problem.reset();
    _figures = FBSaveElementView::FiguresOf(_fbSaveDataInfo.get(), *UserService(), &_problem);
    FBSaveElementView::WriteTexts(*UserService(), _figures,
                                  {TitleText.Get(), CoinText.Get(), GemText.Get(), DinerLevelText.Get()});
    RefreshLanguage();
}

void FBRestorePanelView::OnRestoreButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // The device's save is already the one being played, so choosing it restores nothing: this
    // panel and the save list behind it are simply closed.
    if (!_isServerSave || !_fbSaveDataInfo) {
        Close();
        if (auto* manager = ViewManager()) manager->FBSavePanelView->Close();
        return;
    }
    // The version is tested before anything is changed; a save that carries none is tested as an
    // empty string.
    if (!Services::CloudService::CanRestoreVersion(_fbSaveDataInfo->Version.value_or(""))) return ShowVersionAlert();
    RestoreServerSave();
}

void FBRestorePanelView::ShowVersionAlert() {
    const auto& service = UserService();
    auto* manager = ViewManager();
    manager->YesNoAlertPanelView->Show(true);
    // The one action handed to the dialog opens the app link. The restore is not continued from
    // here, whatever the player answers.
    manager->YesNoAlertPanelView->Init(service->GetUIText("SaveVersionNotMatchText"), service->GetUIText("DownloadText"),
                                       service->GetUIText("RejectText"), [manager] { manager->OpenAppLink(); });
}

// The game goes on as it is, on the device's save.
void FBRestorePanelView::ShowRefusal() {
    // The exact reason goes to the log only, and the player gets a general text. The fallback
    // wording covers the case where the save had no problem but no cloud service was found.
    Engine::Log::Warning("backend save: restore refused, " + _problem.value_or("it cannot be written"));
    auto* manager = ViewManager();
    manager->AlertPanelView->Show(true);
    manager->AlertPanelView->Init(UserService()->GetUIText("FBRestoreFailText"), {});
}

// The steps cannot be reordered freely: refusals come first, then the quit handling, then the
// write, and last the scene load that reads what is now in place. Data is used without another
// check, so _problem must already cover a save that has no container.
void FBRestorePanelView::RestoreServerSave() {
    std::shared_ptr<Services::CloudService> cloud;
    Tavlek::SC::TryResolve(cloud);
    // Checked before the quit handling, which would take the game away even for a save refused.
    if (_problem || !cloud) return ShowRefusal();
    // The restore does not depend on the Facebook service; without it just this flag is left
    // alone.
    if (const auto& facebook = FacebookService()) facebook->SetHasSaveToRestore(false);
    ViewManager()->RunQuitHandling();
    // A write that fails now leaves the device's file as it was; either way the game starts
    // again on what is in place.
    if (!cloud->RestoreDatabaseFromCloud(*_fbSaveDataInfo->Data, "user.gamedata"))
        Engine::Log::Warning("backend save: the restore was refused; the device's save stays");
    Engine::SceneManager::LoadScene("MainScene");
}

void FBRestorePanelView::OnRejectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
}

Engine::GameObject* FBRestorePanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FBRestorePanelView", parent);
    auto* view = screen.root()->AddComponent<FBRestorePanelView>();
    screen.DrawAt(kSocialSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view, "fb_board");
    view->UITextList.emplace_back(Paragraph(screen, "FBRestoreQuestionText", content, {0, 400}, 48, 2));
    // This label and the coin, gem and diner level ones are kept out of UITextList, since Init
    // writes them from the save's figures.
    view->TitleText = Paragraph(screen, "TitleText", content, {0, 220}, 44, 1);
    screen.Picture("CoinIcon", content, "icon_coin", {-300, 90});
    view->CoinText = Paragraph(screen, "CoinText", content, {20, 90}, 40, 1, 520);
    screen.Picture("GemIcon", content, "icon_gem", {-300, -20});
    view->GemText = Paragraph(screen, "GemText", content, {20, -20}, 40, 1, 520);
    screen.Picture("DinerLevelIcon", content, "icon_fb_diner_level", {0, -170});
    view->DinerLevelText = screen.Label("DinerLevelText", content, {0, -170}, 48);
    view->UITextList.emplace_back(LabelledButton(screen, "RejectButton", "FBRejectButtonText", content,
                                                 "button_grey_2", {-210, -400}, 44, 340,
                                                 [view] { view->OnRejectButtonClick(); }));
    view->UITextList.emplace_back(LabelledButton(screen, "RestoreButton", "FBRestoreButtonText", content,
                                                 "button_confirm", {210, -400}, 44, 340,
                                                 [view] { view->OnRestoreButtonClick(); }));
    return screen.root();
}

}  // namespace ZUV::Views
