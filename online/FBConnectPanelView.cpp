/*
 * Drives a popup through a login, a fetch of the stored save and a result, with one container for
 * each of the states connect, success and failure. The connect button hides the panel behind a
 * loading text, and the answers come back through nested callbacks that end in ShowResult.
 * Confirming the result closes the panel and, if a save was fetched, opens the save panel with it.
 * Build must run before Init, which shows the connect state and refreshes the texts.
 */
#include "online/FBConnectPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "kitchen/HUDView.h"
#include "online/FBSavePanelView.h"
#include "online/OnlinePanelLayout.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void FBConnectPanelView::Init(std::function<void()> connectCallback) {
    _connectCallback = std::move(connectCallback);
    ConnectContainer->SetActive(true);
    ConnectSuccessContainer->SetActive(false);
    ConnectFailContainer->SetActive(false);
    RefreshLanguage();
}

const std::shared_ptr<Services::ZUVFacebookService>& FBConnectPanelView::FacebookService() {
    return Tavlek::SC::TryResolveKept(_FacebookService);
}

// Hides the panel and shows the loading text before the login starts. ShowResult undoes both, so a
// new outcome added here has to end there too, or the player would be left with the loading text.
void FBConnectPanelView::OnConnectButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    const auto facebook = FacebookService();
    gameObject()->SetActive(false);
    if (auto* manager = ViewManager()) manager->ShowLoadingText(true);
    // Login and fetch may answer after the panel has gone, so both callbacks test this reference
    // before they touch it. They also hold their own pointer to the service, which keeps it alive
    // until the answers are in.
    const Engine::Ref<FBConnectPanelView> self(this);
    const auto loggedIn = [self, facebook](bool success) {
        if (!self) return;
        if (!success) {
            Engine::Log::Info("--- facebook connect failed");
            return self->ShowResult(false);
        }
        facebook->GetData([self, facebook](bool ok, std::shared_ptr<Services::FBSaveDataInfo> save) {
            if (!self) return;
            // Success and having a save are separate. A fetch that works but finds nothing clears
            // this flag and leaves _fbSaveDataInfo empty, yet still shows the success container.
            facebook->SetHasSaveToRestore(ok && save);
            Engine::Log::Info(std::string("--- facebook server success: ") + (ok ? "True" : "False") +
                              ", data not null: " + (save ? "True" : "False"));
            // Moving empties save, so the flag and the log line, which both read it, have to come
            // before this.
            self->_fbSaveDataInfo = ok ? std::move(save) : nullptr;
            if (!ok) facebook->SetHasSaveToRestore(false);
            self->ShowResult(ok);
        });
    };
    // Without a service the same callback is run with false, which takes the failure path and
    // never reaches the service pointer.
    if (facebook) facebook->Login(loggedIn);
    else loggedIn(false);
}

void FBConnectPanelView::ShowResult(bool success) {
    gameObject()->SetActive(true);
    if (auto* manager = ViewManager()) {
        manager->ShowLoadingText(false);
        if (success && manager->HUDView) manager->HUDView->HideFacebookConnectButton();
    }
    ConnectContainer->SetActive(false);
    ConnectSuccessContainer->SetActive(success);
    ConnectFailContainer->SetActive(!success);
    // Runs after a failure as well as a success and gets no result, so it tells the caller just
    // that the attempt is over.
    if (_connectCallback) _connectCallback();
}

void FBConnectPanelView::OnConfirmButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
    // Without a fetched save, confirming just closes the panel.
    if (!_fbSaveDataInfo) return;
    auto* manager = ViewManager();
    manager->FBSavePanelView->Show(true);
    manager->FBSavePanelView->Init(_fbSaveDataInfo);
}

// While the connect container is up, back means close. On a result it acts as the confirm button,
// so leaving that way still offers the fetched save.
void FBConnectPanelView::OnBackButtonClick() {
    if (ConnectContainer->activeSelf()) OnCloseButtonClick();
    else OnConfirmButtonClick();
}

Engine::GameObject* FBConnectPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("FBConnectPanelView", parent);
    auto* view = screen.root()->AddComponent<FBConnectPanelView>();
    screen.DrawAt(kSocialSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view, "fb_board");
    // Builds one state's container with a title, a text and an icon. No wording is passed in; the
    // labels are collected in UITextList, and Init calls RefreshLanguage.
    const auto state = [&](const char* name, const char* title, const char* text) {
        Engine::GameObject* container = screen.Stretched(name, content);
        view->UITextList.emplace_back(Paragraph(screen, title, container, {0, 380}, 52, 2));
        view->UITextList.emplace_back(Paragraph(screen, text, container, {0, 150}, 40, 4));
        screen.Picture(std::string(name) + "Icon", container, "icon_fb_connect", {0, -100});
        return container;
    };
    view->ConnectContainer = state("ConnectContainer", "FBConnectTitleText", "FBConnectDescriptionText");
    view->UITextList.emplace_back(LabelledButton(screen, "ConnectButton", "FBConnectButtonText",
                                               view->ConnectContainer.Get(), "button_fb_connect", {0, -370}, 44, 340,
                                               [view] { view->OnConnectButtonClick(); }));
    view->ConnectSuccessContainer = state("ConnectSuccessContainer", "FBConnectSuccessText", "FBConnectSuccessDescriptionText");
    view->ConnectFailContainer = state("ConnectFailContainer", "FBConnectFailText", "FBConnectFailDescriptionText");
    // The success and failure containers each get their own button, as hiding a container hides
    // its children. Both buttons lead to OnConfirmButtonClick.
    for (Engine::GameObject* container : {view->ConnectSuccessContainer.Get(), view->ConnectFailContainer.Get()})
        view->UITextList.emplace_back(LabelledButton(screen, "ConfirmButton", "FBConfirmButtonText", container,
                                                   "button_confirm", {0, -370}, 44, 340,
                                                   [view] { view->OnConfirmButtonClick(); }));
    return screen.root();
}

}  // namespace ZUV::Views
