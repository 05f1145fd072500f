/*
 * Asks the player, in the game's language, about personalized ads and passes the yes or no to a
 * callback. Build creates the panel and wires its buttons; Init must come after it, since it
 * stores the callback and writes into the text fields that Build sets. The two buttons and the
 * close handler all close the panel and then report through Answer.
 */
#include "online/AppTrackingPanelView.h"

#include <map>
#include <utility>

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/services/CommonUIFunction.h"
#include "core/views/LoadingScreenView.h"
#include "core/views/ScreenBuilder.h"
#include "online/OnlinePanelLayout.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

namespace {

using TextTable = std::map<std::string, std::string>;

}  // namespace

bool AppTrackingPanelView::IsFirstTimePopup() {
    // A key that was never stored reads as the default 0, so a new installation counts as the
    // first time.
    return Engine::Preferences::Shared().GetInt(IsFirstTimePopupKey, 0) == 0;
}

// Ask IsFirstTimePopup() before calling this: the flag is stored here, so from then on it returns
// false. An empty cb is accepted, because Answer tests it.
void AppTrackingPanelView::Init(std::function<void(bool)> cb) {
    _cb = std::move(cb);
    // Marked before the answer: the prompt opens once per installation, answered or not.
    if (IsFirstTimePopup()) Engine::Preferences::Shared().SetInt(IsFirstTimePopupKey, 1);
    // Read once and kept, so the four texts share one language and Language() reports the one they
    // were chosen by. Before this it is "EN".
    _language = CommonUIFunction::GetLanguage();
    OptInTitleText->SetText(GetOptInTitle(_language));
    OptInDescText->SetText(GetOptInDesc(_language));
    YesPleaseText->SetText(GetYesPlease(_language));
    NoThanksText->SetText(GetNoThanksText(_language));
}

void AppTrackingPanelView::OnBtnYesClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    // Close() and not this class's OnCloseButtonClick(), which would also send false and give the
    // callback two answers to one tap. The panel is closed before the callback runs, so anything
    // the callback opens comes afterwards.
    Close();
    Answer(true);
}

void AppTrackingPanelView::OnBtnNoClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    Close();
    Answer(false);
}

// Dismissing the panel counts as a no, so a caller that waits for the callback gets its answer
// this way too.
void AppTrackingPanelView::OnCloseButtonClick() {
    BasePanelView::OnCloseButtonClick();
    Answer(false);
}

void AppTrackingPanelView::Answer(bool yes) {
    // The test covers a panel without a callback; calling an empty std::function throws
    // std::bad_function_call.
    if (_cb) _cb(yes);
}

std::string AppTrackingPanelView::GetOptInTitle(const std::string& language) {
    // Chinese is keyed "zhTW" and "zhCN" in this and the next three tables, not "CN" and "ZH" as
    // in AppTrackingMessage, so a code must not be carried from one set to the other.
    static const TextTable texts = {
        {"zhTW", "最佳化你所接收的廣告！"},
        {"zhCN", "优化你所接收的广告！"},
        {"FR", "Conditions d'utilisation Confidentialité"},
        {"JP", "参加すると、受け取る広告を最適化します。"},
        {"KR", "맞춤형 광고를 받으세요!"},
        {"EN", "Opt in for Personalized Ads!"},
    };
    return TextOfLanguage(texts, language);
}

std::string AppTrackingPanelView::GetOptInDesc(const std::string& language) {
    static const TextTable texts = {
        {"zhTW", "請在下一頁按下<b>「允許」</b>，可助你獲得更好的廣告；感謝你支持遊戲與製作團隊。"},
        {"zhCN", "请在下一页按下<b>「允许」</b>，可助你获得更好的广告；感谢你支持游戏与制作团队。"},
        {"FR", "Touchez Autoriser dans le volet suivant afin de participer pour obtenir de meilleures récompenses et une "
               "expérience publicitaire personnalisée !"},
        {"JP", "次の画面で<b>[許可]</b>をタップして、 より高い報酬と個人化の広告体験 をオプトインします！"},
        {"KR", "다음 패널에 <b>\"허용\"</b>을 눌러서 더 좋은 보상과 광고를 경험하세요!"},
        {"EN", "Tap <b>\"Allow\"</b> in the next panel to opt in for better personalized advertising experience!"},
    };
    return TextOfLanguage(texts, language);
}

std::string AppTrackingPanelView::GetYesPlease(const std::string& language) {
    static const TextTable texts = {
        {"zhTW", "下一頁"},   {"zhCN", "下一页"},         {"FR", "Continuez"},
        {"JP", "次ページへ続く"}, {"KR", "다음 페이지에 계속"}, {"EN", "Continue"},
    };
    return TextOfLanguage(texts, language);
}

std::string AppTrackingPanelView::GetNoThanksText(const std::string& language) {
    static const TextTable texts = {
        {"zhTW", "不用了"}, {"zhCN", "不用了"}, {"FR", "Non, merci"},
        {"JP", "見ないよ"}, {"KR", "싫어요"},  {"EN", "No Thanks"},
    };
    return TextOfLanguage(texts, language);
}

// Returns the root with the callback still unset and the localized texts not yet filled in; Init
// does both.
Engine::GameObject* AppTrackingPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("AppTrackingPanelView", parent);
    auto* view = screen.root()->AddComponent<AppTrackingPanelView>();
    // The first step of the start-up: it stands over the loading screen.
    screen.DrawAt(LoadingScreenView::kSortingOrder + 1);
    Engine::GameObject* content = BuildPopup(screen, view, "app_tracking_board");
    view->OptInTitleText = Paragraph(screen, "OptInTitleText", content, {0, 330}, 56, 2);
    view->OptInDescText = Paragraph(screen, "OptInDescText", content, {0, 70}, 40, 5);
    // The click handlers hold a plain pointer to the view. The view is a component of the root
    // that these buttons are built under, so it has to stay there as long as they can be clicked.
    view->YesPleaseText = LabelledButton(screen, "YesButton", "YesPleaseText", content, "app_tracking_button_yes",
                                         {0, -220}, 48, 540, [view] { view->OnBtnYesClick(); });
    view->NoThanksText = LabelledButton(screen, "NoButton", "NoThanksText", content, "app_tracking_button_no",
                                        {0, -370}, 40, 540, [view] { view->OnBtnNoClick(); });
    return screen.root();
}

}  // namespace ZUV::Views
