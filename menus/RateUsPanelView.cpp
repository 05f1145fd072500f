/*
 * Asks the player for a rating on one popup with two pages that replace each other. A high rating
 * is recorded, opens the app link and closes the panel, while a low one leads to the mail page,
 * where the player can write to support or just confirm. Build creates both pages and connects the
 * buttons, and Init has to run on each opening to put the question page back in front.
 */
#include "menus/RateUsPanelView.h"

#include "core/SoundManager.h"
#include "core/dialogs/PopupLayout.h"
#include "core/services/SceneService.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "menus/UpgradeMenuLayout.h"
#include "online/AppsFlyerService.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/StatsType.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

constexpr const char* kFiveStarRating = "five_star_rating";

}  // namespace

::AppsFlyerService* RateUsPanelView::AppsFlyerService() { return Tavlek::FindSceneService(_appsFlyerService); }

void RateUsPanelView::Init() {
    const auto& service = UserService();
    service->TrackStats(Services::StatsType::RateUsOpen, "", "", "");
    // Cleared as soon as the panel opens, so the flag is already off whichever button the player
    // presses, or if none is pressed.
    service->UpdateShowRateUsPanel(false);
    // A low rating swaps the pages, so both are set explicitly to undo a swap from an earlier
    // opening.
    RateUsContainer->SetActive(true);
    MailContainer->SetActive(false);
    RefreshLanguage();
}

// The click and the rating are recorded before the link is opened. A missing attribution service
// or view manager only skips its own step, and the panel closes regardless.
void RateUsPanelView::OnHighRatingButtonClick() {
    PlayButtonSound();
    const auto& service = UserService();
    service->UpdateHighRatingButtonClicked();
    service->TrackStats(Services::StatsType::RateUsRating, "5", "", "");
    if (auto* attribution = AppsFlyerService()) attribution->TrackEvent(kFiveStarRating, {});
    if (auto* manager = ViewManager()) manager->OpenAppLink();
    Close();
}

void RateUsPanelView::OnLowRatingButtonClick() {
    PlayButtonSound();
    // The low choice is recorded as "0" and the high one as "5"; no values in between are sent.
    // The panel stays open for the mail page.
    UserService()->TrackStats(Services::StatsType::RateUsRating, "0", "", "");
    RateUsContainer->SetActive(false);
    MailContainer->SetActive(true);
}

// Does not close the panel, so the player comes back to the mail page and leaves it with the
// confirm button.
void RateUsPanelView::OnMailButtonClick() {
    PlayButtonSound();
    if (auto* manager = ViewManager()) manager->SendSupportMail();
}

void RateUsPanelView::OnConfirmButtonClick() {
    PlayButtonSound();
    Close();
}

void RateUsPanelView::PlayButtonSound() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

namespace {

// Takes the handler as a pointer to a member function, so one helper serves all four buttons. The
// label text also joins the view's UITextList.
Engine::UI::Button* LabelledButton(const ScreenBuilder& screen, RateUsPanelView* view, const std::string& name,
                                   Engine::GameObject* parent, const std::string& sprite, Engine::Vector2 position,
                                   const std::string& label, void (RateUsPanelView::*handler)()) {
    Engine::UI::Button* button = screen.Button(name, parent, sprite, position);
    button->onClick.Subscribe([view, handler] { (view->*handler)(); });
    view->UITextList.emplace_back(screen.SizedLabel(label, button->gameObject(), {0, 0}, 36, 300));
    return button;
}

}  // namespace

Engine::GameObject* RateUsPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("RateUsPanelView", parent);
    auto* view = screen.root()->AddComponent<RateUsPanelView>();
    screen.DrawAt(kNoticeSortingOrder);
    Engine::GameObject* content = BuildPopup(screen, view);

    Engine::GameObject* question = screen.Stretched("RateUsContainer", content);
    view->RateUsContainer = question;
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "RateUsTitleText", question, {0, 220}, 48, 680, 1));
    view->UITextList.emplace_back(
        UpgradeMenuLayout::TextBlock(screen, "RateUsDescriptionText", question, {0, 60}, 34, 720, 3));
    LabelledButton(screen, view, "HighRatingButton", question, "button_confirm", {-180, -200}, "RateUsHighRatingText",
                   &RateUsPanelView::OnHighRatingButtonClick);
    LabelledButton(screen, view, "LowRatingButton", question, "button_cancel", {180, -200}, "RateUsLowRatingText",
                   &RateUsPanelView::OnLowRatingButtonClick);

    // Fills the same content area as the question page, with its buttons at the same two
    // positions, so just one page may be active at a time.
    Engine::GameObject* mail = screen.Stretched("MailContainer", content);
    view->MailContainer = mail;
    view->UITextList.emplace_back(UpgradeMenuLayout::TextBlock(screen, "RateUsMailText", mail, {0, 120}, 34, 720, 4));
    LabelledButton(screen, view, "MailButton", mail, "button_blue_2", {-180, -200}, "RateUsMailButtonText",
                   &RateUsPanelView::OnMailButtonClick);
    LabelledButton(screen, view, "ConfirmButton", mail, "button_confirm", {180, -200}, "RateUsConfirmText",
                   &RateUsPanelView::OnConfirmButtonClick);
    // Starts hidden, which matches the state that Init sets.
    mail->SetActive(false);
    return screen.root();
}

}  // namespace ZUV::Views
