/*
 * Builds and fills one row of the mailbox, which shows either a mail or a refund. Build lays the
 * row out once, and each Init then overwrites what the row showed before, because the panel reuses
 * its rows. Both Init methods therefore clear the pointer of the other kind and call HideReward
 * before they switch on what they need. The row grants nothing itself: a press on its button hands
 * the row to the panel, by the method that fits the pointer that is set.
 */
#include "online/ServerMailElementView.h"

#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "core/views/Converters.h"
#include "core/views/RewardDisplay.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "data/business/Buff.h"
#include "data/business/Customization.h"
#include "data/business/Tool.h"
#include "data/business/UserRefund.h"
#include "data/business/Vocabularies.h"
#include "online/ServerMailPanelView.h"
#include "online/ServerMailService.h"
#include "online/ZUVMailRewardType.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Services::ZUVMailRewardType;

constexpr Engine::Vector2 kCellSize{1000, 240};
constexpr Engine::Vector2 kRewardIconSize{110, 110};

// The price of the item a refund gives back, in its currency.
struct RefundPrice {
    std::string name;
    std::string currencyType;
    std::int32_t amount = 0;
};

// The refund's type chooses the table that its reference id is looked up in. An unknown type, or
// an id the table lacks, gives nullopt, and the row then shows neither a price nor a message.
std::optional<RefundPrice> PriceOf(Services::UserService& service, const Business::UserRefund& refund) {
    const int id = refund.RefundReferenceId();
    if (refund.RefundType() == Business::RefundType::Customization) {
        if (const auto item = service.GetCustomization(id))
            return RefundPrice{service.GetOtherText("CustomizationName", id), item->UnlockType(),
                               item->UnlockCurrencyAmount()};
    } else if (refund.RefundType() == Business::RefundType::Tool) {
        if (const auto tool = service.GetTool(id))
            return RefundPrice{service.GetOtherText("ToolName", id), tool->UnlockType(), tool->UnlockRequireAmount()};
    }
    return std::nullopt;
}

Engine::UI::Text* LeftLabel(const ScreenBuilder& screen, const std::string& name, Engine::GameObject* parent,
                            Engine::Vector2 position, int fontSize, Engine::Vector2 size) {
    Engine::UI::Text* text = screen.SizedLabel(name, parent, position, fontSize, size.x);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // SizedLabel took only the width, so the height is set here, after the label exists.
    Engine::UI::RectTransform::Of(text->gameObject())->SetSizeDelta(size);
    return text;
}

}  // namespace

void ServerMailElementView::Init(std::shared_ptr<Tavlek::MailService::MailInfo> mail) {
    _mailInfo = std::move(mail);
    _userRefund = nullptr;
    // Named after what it shows, so a script can tap it.
    gameObject()->SetName("Mail" + std::to_string(_mailInfo->ServerMailId));
    MailTitleText->SetText(_mailInfo->Title);
    MailMessageText->SetText(_mailInfo->Message);
    HideReward();
    // Only the first reward is shown, and the panel likewise grants only the first, so the two
    // have to change together. An amount outside the range of RewardAmount leaves the row without
    // a reward, but the mail is still listed.
    if (!_mailInfo->RewardList.empty()) {
        const auto& reward = _mailInfo->RewardList.front();
        if (const auto amount = Services::ServerMailService::RewardAmount(reward)) ShowMailReward(reward, *amount);
    }
    UpdateScrollView();
}

// The meaning of `amount` depends on the type: it is the id of a customization or a tool, the sum
// of a currency, and for a buff the time shown as a timer. The types with a fixed name are tested
// first, then the currencies, then the buffs. This method only switches icons on, so HideReward
// must have run before it.
void ServerMailElementView::ShowMailReward(const Tavlek::MailService::MailRewardInfo& reward, std::int32_t amount) {
    const auto& service = UserService();
    auto* manager = ViewManager();
    const std::string& type = reward.RewardType;
    if (type == ZUVMailRewardType::Customization) {
        // An id the game does not know returns before the icon is switched on, so the row shows no
        // empty picture.
        if (!service->GetCustomization(amount)) return;
        MailRewardIcon->gameObject()->SetActive(true);
        RewardDisplay::ShowSprite(MailRewardIcon.Get(),
                                  manager ? manager->GetCustomizationSprite(amount) : std::nullopt);
    } else if (type == ZUVMailRewardType::Tool) {
        const auto tool = service->GetTool(amount);
        if (!tool) return;
        MailRewardIcon->gameObject()->SetActive(true);
        RewardDisplay::ShowUISprite(manager, MailRewardIcon.Get(), tool->Icon());
    } else if (const std::string currency = ZUVMailRewardType::CurrencyType(type); !currency.empty()) {
        MailCurrencyIcon->gameObject()->SetActive(true);
        RewardDisplay::ShowUISprite(manager, MailCurrencyIcon.Get(), RewardDisplay::CurrencyIconName(currency));
        MailCurrencyAmountText->SetText(std::to_string(amount));
    } else if (const auto buff = service->GetBuff(ZUVMailRewardType::BuffId(type))) {
        MailCurrencyIcon->gameObject()->SetActive(true);
        RewardDisplay::ShowUISprite(manager, MailCurrencyIcon.Get(), buff->Icon());
        MailCurrencyAmountText->SetText(Converters::UnitTimerText(amount, true, 2));
    }
    // Keeps the sprite's shape inside the row.
    Engine::UI::RectTransform::Of(MailRewardIcon->gameObject())->SetSizeDelta(kRewardIconSize);
}

void ServerMailElementView::Init(std::shared_ptr<Business::UserRefund> refund) {
    // OnRewardButtonClick tests the mail first, so a mail left over from the row's earlier use
    // would be collected in place of this refund.
    _mailInfo = nullptr;
    _userRefund = std::move(refund);
    gameObject()->SetName("Refund" + _userRefund->RefundType() + std::to_string(_userRefund->RefundReferenceId()));
    const auto& service = UserService();
    MailTitleText->SetText(service->GetUIText("RefundTitleText"));
    HideReward();
    MailCurrencyIcon->gameObject()->SetActive(true);
    const auto price = PriceOf(*service, *_userRefund);
    // Without a price the amount stays blank as HideReward left it, while the message has to be
    // cleared here, because a reused row could still hold its former text.
    if (price) {
        MailCurrencyAmountText->SetText(std::to_string(price->amount));
        MailMessageText->SetText(Engine::Format(service->GetUIText("RefundDescriptionText"), price->name,
                                                service->GetUIText(price->currencyType + "Text")));
    } else {
        MailMessageText->SetText("");
    }
    RewardDisplay::ShowUISprite(ViewManager(), MailCurrencyIcon.Get(),
                                RewardDisplay::CurrencyIconName(price ? price->currencyType : std::string()));
    UpdateScrollView();
}

void ServerMailElementView::HideReward() {
    MailCurrencyIcon->gameObject()->SetActive(false);
    MailRewardIcon->gameObject()->SetActive(false);
    MailCurrencyAmountText->SetText("");
}

// The sound comes first, so a press is heard even when there is no panel to collect through.
void ServerMailElementView::OnRewardButtonClick() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
    auto* manager = ViewManager();
    if (!manager || !manager->ServerMailPanelView) return;
    if (_mailInfo)
        manager->ServerMailPanelView->CollectMail(*this);
    else if (_userRefund)
        manager->ServerMailPanelView->CollectUserRefund(*this);
}

Engine::GameObject* ServerMailElementView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ServerMailElementView", parent);
    auto* view = screen.root()->AddComponent<ServerMailElementView>();
    screen.MakeCell(kCellSize);
    // The first child: the scroll view's culling switches it.
    Engine::GameObject* content = screen.Stretched("Content", screen.root());
    screen.Picture("ElementBoard", content, "mail_element_board", {0, 0});
    // Positions count from the middle of the cell. A label 640 wide around -150 reaches from -470
    // to 170, which keeps it inside the cell's left edge at -500 and clear of the icons on the
    // right.
    view->MailTitleText = LeftLabel(screen, "MailTitleText", content, {-150, 70}, 38, {640, 60});
    // Three lines of a long message fit.
    view->MailMessageText = LeftLabel(screen, "MailMessageText", content, {-150, -35}, 28, {640, 130});
    // The currency icon with its amount and the larger reward icon share the same corner: the
    // latter, 110 wide around 350, would cover the other two. That is why a row switches on one
    // icon at most.
    view->MailCurrencyIcon = screen.Picture("MailCurrencyIcon", content, "icon_gem", {300, 55});
    view->MailCurrencyAmountText = screen.SizedLabel("MailCurrencyAmountText", content, {415, 55}, 36, 150);
    view->MailRewardIcon = screen.Picture("MailRewardIcon", content, "", {350, 55});
    view->RewardButton = screen.Button("RewardButton", content, "button_mail_collect", {350, -60});
    // The handler holds a plain pointer to the view, so it relies on the button, which hangs
    // beneath the view's own object, not outliving it.
    view->RewardButton->onClick.Subscribe([view] { view->OnRewardButtonClick(); });
    view->UITextList.emplace_back(
        screen.SizedLabel("MailCollectText", view->RewardButton->gameObject(), {0, 0}, 34, 220));
    return screen.root();
}

}  // namespace ZUV::Views
