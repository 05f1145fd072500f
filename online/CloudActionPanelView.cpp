/*
 * Runs one popup board that holds three containers, backup, restore and result, and shows one of
 * them at a time. Build creates the widgets and wires the buttons, then Init picks the language
 * and the mode and fills in the texts. In backup mode the upload button commits the user data,
 * hands the upload to the cloud service and swaps to the result container when the answer arrives.
 * In restore mode the two buttons pass a yes or no to the callback given to Init. The date of the
 * last upload is shared with the cloud service through the preferences.
 */
#include "online/CloudActionPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "online/OnlinePanelLayout.h"
#include "core/services/CommonString.h"
#include "core/services/CommonUIFunction.h"
#include "core/services/SC.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/UISprite.h"
#include "online/CloudService.h"
#include "online/OnlinePanelLayout.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

// Fills the tables that Text() reads, each keyed by language code. They must keep the same set of
// languages, because Init tests the current language against CloudActionPanelText5 alone and then
// uses the result for all the tables. A new language therefore has to be added to each table, not
// just to that one.
CloudActionPanelView::CloudActionPanelView() {
    CloudActionPanelText5 = {
        {"EN", "Cloud Save"},
        {"zhTW", "雲端儲存"},
        {"zhCN", "云端储存"},
        {"FR", "Sauvegarde dans le cloud"},
        {"JP", "クラウドセーブ"},
        {"KR", "클라우드 저장"},
    };
    CloudActionPanelText6 = {
        {"EN", "After your first upload, your save will be automatically uploaded in the future."},
        {"zhTW", "在第一次儲存成功後, 我們將定期備份你的遊戲記錄."},
        {"zhCN", "在第一次储存成功后, 我们将定期备份你的游戏记录."},
        {"FR", "Après votre premier chargement, vos futures sauvegardes seront automatiquement chargées."},
        {"JP", "一度アップロードを行えば、その後は 自動で定期的にアップロードされます"},
        {"KR", "처음으로 업로드를 하면, 그 뒤부터는 자동으로 저장이 업로드됩니다."},
    };
    CloudUploadText = {
        {"EN", "Upload"},
        {"zhTW", "上傳"},
        {"zhCN", "上传"},
        {"FR", "Charger"},
        {"JP", "アップロード"},
        {"KR", "업로드"},
    };
    CloudActionPanelText1 = {
        {"EN", "Last upload:"},
        {"zhTW", "最後上傳時間:"},
        {"zhCN", "最后上传时间:"},
        {"FR", "Dernier chargement\u00A0:"},
        {"JP", "更新:"},
        {"KR", "마지막 업로드:"},
    };
    CloudActionPanelText2 = {
        {"EN", "Cloud save success!"},
        {"zhTW", "雲端儲存成功!"},
        {"zhCN", "云端储存成功!"},
        {"FR", "Sauvegarde dans le cloud réussie\u00A0!"},
        {"JP", "クラウドセーブ 完了！"},
        {"KR", "클라우드 저장 성공!"},
    };
    CloudActionPanelText3 = {
        {"EN", "Cloud save failed!"},
        {"zhTW", "雲端儲存失敗!"},
        {"zhCN", "云端储存失败!"},
        {"FR", "Échec de la sauvegarde dans le cloud\u00A0!"},
        {"JP", "クラウドセーブ 失敗！"},
        {"KR", "클라우드 저장 실패!"},
    };
    // Shown below the title for any failed upload. The callback delivers just a bool, so an
    // unavailable store, a database that could not be copied and a failed write lead to this same
    // text.
    CloudActionPanelText4 = {
        {"EN", "Cloud save failed, go to Settings > iCloud to check if you have signed into iCloud."},
        {"zhTW", "雲端儲存失敗! 請重新登入iCloud."},
        {"zhCN", "云端储存失败! 请重新登入iCloud."},
        {"FR",
         "La sauvegarde dans le cloud a échoué, allez à Paramètres > iCloud pour vérifier si vous êtes connecté(e) à "
         "iCloud."},
        {"JP", "クラウドセーブができませんでした。 「設定」>「iCloud」で、iCloud にサインインしているかご確認ください"},
        {"KR", "클라우드 저장 실패. 설정 > iCloud로 가서 iCloud에 로그인되어 있는지 확인하세요."},
    };
    CloudConfirmText = {
        {"EN", "OKAY"},
        {"zhTW", "好"},
        {"zhCN", "好"},
        {"FR", "OK"},
        {"JP", "OK"},
        {"KR", "확인"},
    };
    CloudActionPanelText7 = {
        {"EN", "Cloud Restore"},
        {"zhTW", "復原遊戲記錄"},
        {"zhCN", "复原游戏记录"},
        {"FR", "Restaurer le cloud"},
        {"JP", "クラウド復元"},
        {"KR", "클라우드 복원"},
    };
    CloudActionPanelText8 = {
        {"EN", "We have detected a uploaded cloud version of the game, use that saved file?"},
        {"zhTW", "我們找到你有上傳了的遊戲記錄, 是否使用?"},
        {"zhCN", "我们找到你有上传了的游戏记录, 是否使用?"},
        {"FR", "Nous avons détecté une version du jeu dans le cloud, utiliser ce fichier sauvegardé\u00A0?"},
        {"JP", "クラウドにアップロードされているセーブデータを 発見しました。そのセーブファイルを使いますか？"},
        {"KR", "업로드된 클라우드 버전이 발견되었습니다. 해당 저장 파일을 사용하시겠습니까?"},
    };
    CloudActionPanelText9 = {
        {"EN", "You can restore once per day!"},
        {"zhTW", "每天只可以復原一次."},
        {"zhCN", "每天只可以复原一次."},
        {"FR", "Vous pouvez restaurer une fois par jour\u00A0!"},
        {"JP", "復元は1日に1度しかできません！"},
        {"KR", "복원은 하루에 한 번만 할 수 있습니다!"},
    };
    CloudRejectText = {
        {"EN", "No Thanks"},
        {"zhTW", "不用了"},
        {"zhCN", "不用了"},
        {"FR", "Non, merci"},
        {"JP", "見ないよ"},
        {"KR", "괜찮습니다"},
    };
    CloudRestoreText = {
        {"EN", "Restore"},
        {"zhTW", "使用"},
        {"zhCN", "使用"},
        {"FR", "Restaurer"},
        {"JP", "復元"},
        {"KR", "복원"},
    };

}

// Looks the service up on first use and keeps it. While the lookup finds nothing the pointer stays
// null and the next call tries again, so callers have to test the result. Inside this class the
// plain name CloudService means this method, which is why the type is written with its namespace.
const std::shared_ptr<Services::CloudService>& CloudActionPanelView::CloudService() {
    if (!_CloudService) Tavlek::SC::TryResolve(_CloudService);
    return _CloudService;
}

const std::string& CloudActionPanelView::Text(const TextTable& table) const {
    return TextOfLanguage(table, _language);
}

// Can be called again to switch modes, since it sets the visibility of the three containers each
// time. The language has to be settled before InitRestoreMode or InitBackupMode runs, because both
// read their texts through it.
void CloudActionPanelView::Init(bool restore, std::function<void(bool)> restoreCallback) {
    _restoreCallback = std::move(restoreCallback);
    _restore = restore;
    _language = CommonUIFunction::GetLanguage();
    // A language without texts here falls back to English; the code "DE", for example, is not in
    // the table and becomes "EN".
    if (!CloudActionPanelText5.contains(_language)) _language = "EN";
    BackupContainer->SetActive(!restore);
    RestoreContainer->SetActive(restore);
    ResultContainer->SetActive(false);
    if (restore) InitRestoreMode();
    else InitBackupMode();
}

void CloudActionPanelView::InitRestoreMode() {
    RestoreText->SetText(Text(CloudActionPanelText7));
    RestoreDescriptionText->SetText(Text(CloudActionPanelText8));
    RestoreDescriptionText2->SetText(Text(CloudActionPanelText9));
    RejectButtonText->SetText(Text(CloudRejectText));
    RestoreButtonText->SetText(Text(CloudRestoreText));
    // With the close button hidden, the board offers just the reject and restore buttons, and both
    // of them answer the callback.
    CloseButton->SetActive(false);
}

void CloudActionPanelView::InitBackupMode() {
    BackupText->SetText(Text(CloudActionPanelText5));
    BackupDescriptionText->SetText(Text(CloudActionPanelText6));
    UploadButtonText->SetText(Text(CloudUploadText));
    // CloudService::CloudSave writes this preference, so the key is missing until a first upload
    // has been answered or a restored save has brought a date along. Without it the whole frame is
    // hidden, and LastUploadLine is not asked for a date that does not exist.
    const bool uploadedBefore = Engine::Preferences::Shared().HasKey(CommonString::LastCloudSaveDate);
    LastUploadFrame->SetActive(uploadedBefore);
    if (uploadedBefore) LastUploadText->SetText(LastUploadLine());
    CloseButton->SetActive(true);
}

// Joins the translated label to the placeholder first and formats afterwards, so in English the
// pattern is "Last upload: {0}". The date is inserted as the stored text, without being parsed or
// translated again. Callers make sure that the date has been written.
std::string CloudActionPanelView::LastUploadLine() const {
    return Engine::Format(Text(CloudActionPanelText1) + " {0}",
                          Engine::Preferences::Shared().GetString(CommonString::LastCloudSaveDate));
}

// Commits before uploading because the service copies the committed database; changes still
// pending in the unit of work would otherwise be missing from the save. The unit of work goes
// first, so that its changes are part of what CommitDatabase then commits. Without a user service
// the commit is skipped and the upload still goes ahead, while without a cloud service the panel
// stays as it is.
void CloudActionPanelView::OnUploadButtonClick() {
    PlayButtonSound();
    if (const auto& service = UserService()) {
        service->CommitUnitOfWork();
        service->CommitDatabase();
    }
    if (!CloudService()) return;
    // The answer may arrive after the panel has gone. The lambda therefore holds a Ref and tests
    // it, rather than using a bare this pointer, and drops the result when there is no panel left
    // to show it.
    CloudService()->UploadDatabaseToCloud([self = Engine::Ref<CloudActionPanelView>(this)](bool result) {
        if (self) self->ShowUploadResult(result);
    });
}

// Replaces the backup container with the result. The close button is left alone, so it stays
// visible beside the confirm button.
void CloudActionPanelView::ShowUploadResult(bool success) {
    BackupContainer->SetActive(false);
    ResultContainer->SetActive(true);
    ConfirmButtonText->SetText(Text(CloudConfirmText));
    SetUISprite(ViewManager(), ResultIcon.Get(), success ? "icon_cloud" : "icon_cloud_fail");
    if (success) {
        ResultText->SetText(Text(CloudActionPanelText2));
        // The date shown is already that of this upload, because CloudSave stores the new date in
        // the preferences before it calls back.
        ResultDescriptionText->SetText(Text(CloudActionPanelText2) + "\n" + LastUploadLine());
    } else {
        ResultText->SetText(Text(CloudActionPanelText3));
        ResultDescriptionText->SetText(Text(CloudActionPanelText4));
    }
}

// The restore prompt can come before the sound manager is there.
void CloudActionPanelView::PlayButtonSound() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

void CloudActionPanelView::OnRejectButtonClick() {
    PlayButtonSound();
    // Calls a local copy, so the function stays alive while it runs even if it leads to another
    // Init that replaces the member. The panel does not close itself here; that is left to whoever
    // supplied the callback. An empty callback is skipped.
    if (const auto callback = _restoreCallback) callback(false);
}

void CloudActionPanelView::OnRestoreButtonClick() {
    PlayButtonSound();
    // Runs on a copy for the same reason as in OnRejectButtonClick.
    if (const auto callback = _restoreCallback) callback(true);
}

void CloudActionPanelView::OnConfirmButtonClick() {
    PlayButtonSound();
    Close();
}

// Creates the widgets of both modes and of the result at once and returns the root. Texts and
// visibility are not settled here, so Init has to run before the panel is of use. The button
// handlers capture the bare view pointer, which works because the buttons hang below the object
// that carries the view.
Engine::GameObject* CloudActionPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("CloudActionPanelView", parent);
    auto* view = screen.root()->AddComponent<CloudActionPanelView>();
    // Above the loading screen, which covers the start-up's restore prompt otherwise.
    screen.DrawAt(LoadingScreenView::kSortingOrder + 1);
    Engine::GameObject* content = BuildPopup(screen, view, "cloud_board");
    // Found by name, so this relies on BuildPopup giving the board a child called "CloseButton".
    // Renaming that child would break this line, as the result of Find is used without a test.
    view->CloseButton = content->transform()->Find("CloseButton")->gameObject();

    Engine::GameObject* backup = screen.Stretched("BackupContainer", content);
    view->BackupContainer = backup;
    view->BackupText = Paragraph(screen, "BackupText", backup, {0, 400}, 56, 1);
    view->BackupDescriptionText = Paragraph(screen, "BackupDescriptionText", backup, {0, 200}, 40, 4);
    Engine::UI::Image* frame = screen.Picture("LastUploadFrame", backup, "cloud_last_upload_frame", {0, -30});
    view->LastUploadFrame = frame->gameObject();
    // A child of the frame, so hiding LastUploadFrame hides the date with it.
    view->LastUploadText = screen.SizedLabel("LastUploadText", frame->gameObject(), {0, 0}, 36, 760);
    view->UploadButtonText = LabelledButton(screen, "UploadButton", "UploadButtonText", backup, "cloud_button",
                                            {0, -360}, 44, 340, [view] { view->OnUploadButtonClick(); });

    Engine::GameObject* restore = screen.Stretched("RestoreContainer", content);
    view->RestoreContainer = restore;
    view->RestoreText = Paragraph(screen, "RestoreText", restore, {0, 400}, 56, 1);
    view->RestoreDescriptionText = Paragraph(screen, "RestoreDescriptionText", restore, {0, 190}, 40, 4);
    view->RestoreDescriptionText2 = Paragraph(screen, "RestoreDescriptionText2", restore, {0, -60}, 36, 2);
    // The two answers sit side by side, mirrored around the centre at x -210 and 210.
    view->RejectButtonText = LabelledButton(screen, "RejectButton", "RejectButtonText", restore, "cloud_button_grey",
                                            {-210, -360}, 44, 340, [view] { view->OnRejectButtonClick(); });
    view->RestoreButtonText = LabelledButton(screen, "RestoreButton", "RestoreButtonText", restore, "cloud_button",
                                             {210, -360}, 44, 340, [view] { view->OnRestoreButtonClick(); });

    Engine::GameObject* result = screen.Stretched("ResultContainer", content);
    view->ResultContainer = result;
    // This picture is just a start value; ShowUploadResult sets the icon that matches the outcome.
    view->ResultIcon = screen.Picture("ResultIcon", result, "icon_cloud", {0, 340});
    view->ResultText = Paragraph(screen, "ResultText", result, {0, 160}, 48, 2);
    view->ResultDescriptionText = Paragraph(screen, "ResultDescriptionText", result, {0, -90}, 36, 5);
    view->ConfirmButtonText = LabelledButton(screen, "ConfirmButton", "ConfirmButtonText", result, "cloud_button",
                                             {0, -360}, 44, 340, [view] { view->OnConfirmButtonClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
