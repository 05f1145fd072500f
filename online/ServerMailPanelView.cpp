/*
 * Fills the mailbox with rows for refunds and mails and pays out what the player collects. Init
 * requests the mails, and the answer reaches OnMailList, which adds a row for each entry. AddRow
 * prefers rows from the cache queue, to which TakeOff and Close return them. A mail is first
 * removed at the backend and its reward granted in the answer, while a refund is applied at once
 * from local data; both paths end in CommitGrant.
 */
#include "online/ServerMailPanelView.h"

#include <algorithm>
#include <string>

#include "core/services/SC.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ScrollList.h"
#include "core/views/ViewManager.h"
#include "data/business/Customization.h"
#include "data/business/Tool.h"
#include "data/business/UserCustomization.h"
#include "data/business/UserRefund.h"
#include "data/business/UserTool.h"
#include "data/business/Vocabularies.h"
#include "menus/EarnPanelView.h"
#include "online/MailService.h"
#include "online/ServerMailElementView.h"
#include "online/ServerMailService.h"
#include "online/ZUVMailRewardType.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

using Services::ZUVMailRewardType;

constexpr float kTopBarHeight = 220;
// Must equal the height of the row's cell in ServerMailElementView.cpp, since FitList computes the
// list's height from it rather than measuring the rows.
constexpr float kRowHeight = 240;
constexpr float kRowSpacing = 20;
constexpr float kListWidth = 1000;
constexpr Engine::Color kShade{0.12f, 0.16f, 0.26f, 1};
constexpr Engine::Color kLightText{0.95f, 0.96f, 1, 1};
constexpr Engine::Color kTopBarColor{0.2f, 0.36f, 0.6f, 1};

}  // namespace

const std::shared_ptr<Services::ServerMailService>& ServerMailPanelView::ServerMailService() {
    return Tavlek::SC::TryResolveKept(_ServerMailService);
}

// Expects an empty _list, as Close leaves it: OnMailList only appends, so a second call without a
// Close in between could list entries twice.
void ServerMailPanelView::Init() {
    auto* manager = ViewManager();
    if (manager) manager->ShowLoadingText(true);
    // An example: the first opening is number 1, the player closes the panel and opens it again as
    // number 2. The answer to the first request then finds 2 in _opening and adds no rows, so the
    // mails are not listed twice.
    const int opening = ++_opening;
    if (const auto& mail = ServerMailService()) {
        mail->GetMailList(
            [self = Engine::Ref<ServerMailPanelView>(this), opening](const Tavlek::MailService::MailInfoList& mails) {
                if (!self) return;
                if (self->_opening == opening && self->IsShowing()) {
                    self->OnMailList(mails);
                } else if (auto* viewManager = self->ViewManager()) {
                    viewManager->ShowLoadingText(false);
                }
            },
            false);
    } else {
        // Without a mail service the refunds are still listed, as they come from the user service.
        OnMailList({});
    }
    auto* list = Engine::UI::RectTransform::Of(ElementGrid.Get());
    // The list goes back to its top. The movement is stopped first, or a swipe still running from
    // the last visit could carry the list away again.
    ScrollView->StopMovement();
    list->SetAnchoredPosition({list->anchoredPosition().x, 0});
    // The answer may come later, so the panel's own texts are set now; OnMailList refreshes once
    // more for the rows it has added.
    RefreshLanguage();
}

void ServerMailPanelView::OnMailList(const Tavlek::MailService::MailInfoList& mails) {
    for (const auto& refund : UserService()->GetUserRefundList()) AddRow()->Init(refund);
    for (const auto& mail : mails) AddRow()->Init(mail);
    UpdateMailCount();
    FitList();
    if (auto* manager = ViewManager()) manager->ShowLoadingText(false);
    RefreshLanguage();
}

// The row comes back with its old content or none, so the caller must call Init on it. Position
// and scale are reset for cached and new rows alike, since a cached one was just moved between
// parents.
ServerMailElementView* ServerMailPanelView::AddRow() {
    ServerMailElementView* row = GetCacheElement();
    row->gameObject()->SetParent(ElementGrid.Get());
    row->transform()->SetLocalPosition({0, 0, 0});
    row->transform()->SetLocalScale({1, 1, 1});
    _list.emplace_back(row);
    return row;
}

ServerMailElementView* ServerMailPanelView::GetCacheElement() {
    // Queued rows may have been destroyed meanwhile; those are dropped until a living one turns up
    // or the queue is empty.
    while (!_cacheQueue.empty()) {
        Engine::Ref<ServerMailElementView> row = _cacheQueue.front();
        _cacheQueue.pop_front();
        if (row) {
            row->gameObject()->SetParent(nullptr);
            return row.Get();
        }
    }
    Engine::GameObject* cell = Engine::Resources::Instantiate(ServerMailElementView::kResourcePath, ElementGrid.Get());
    cell->transform()->SetLocalScale({1, 1, 1});
    return cell->GetComponent<ServerMailElementView>();
}

// The parent is inactive, which hides the row while it waits. This does not touch _list, so the
// caller has to remove the row there.
void ServerMailPanelView::CacheElement(ServerMailElementView& row) {
    row.gameObject()->SetParent(CacheElementObject.Get());
    row.transform()->SetLocalPosition({0, 0, 0});
    _cacheQueue.emplace_back(&row);
}

bool ServerMailPanelView::TakeOff(ServerMailElementView& row) {
    const auto found = std::ranges::find_if(_list, [&row](const auto& shown) { return shown.Get() == &row; });
    if (found == _list.end()) return false;
    // Erasing drops only the list's reference; `row` refers to the view itself and stays valid for
    // the calls below.
    _list.erase(found);
    CacheElement(row);
    UpdateMailCount();
    FitList();
    return true;
}

// Refunds count as mail here: 2 refunds and 3 mails read "5 / 30". The user service also learns
// here whether anything is waiting, so each collected row must lead here. Close empties _list
// without this call, and the last reported state stands.
void ServerMailPanelView::UpdateMailCount() {
    MailCountText->SetText(Engine::Format("{0} / {1}", _list.size(), MAX_MAIL_COUNT));
    UserService()->UpdateHasServerMail(!_list.empty(), false);
    NoMailText->gameObject()->SetActive(_list.empty());
}

void ServerMailPanelView::FitList() {
    const auto rows = static_cast<float>(_list.size());
    auto* list = Engine::UI::RectTransform::Of(ElementGrid.Get());
    // Three rows need 3 * 240 + 2 * 20 = 760. An empty list gives 0: the count is a float by now,
    // so rows - 1 is -1 and max() cuts it off, where an unsigned count would wrap around.
    list->SetSizeDelta({list->sizeDelta().x, rows * kRowHeight + std::max(0.0f, rows - 1) * kRowSpacing});
}

void ServerMailPanelView::CollectMail(ServerMailElementView& row) {
    if (!row.MailInfo()) return;
    if (auto* manager = ViewManager()) manager->ShowLoadingText(true);
    // The answer can arrive after the row or the panel is gone, hence the Refs in place of plain
    // pointers. The reward is read from the mail that the backend returns, not from the row, so a
    // vanished row does not stop the grant. A null mail means nothing was removed: the row stays
    // and can be pressed again.
    Tavlek::MailService::MailService::Instance().RemoveMail(
        row.MailInfo()->MailId, [self = Engine::Ref<ServerMailPanelView>(this), cell = Engine::Ref<ServerMailElementView>(&row)](
                                    const std::shared_ptr<Tavlek::MailService::MailInfo>& removed) {
            if (!self) return;
            if (removed) {
                if (!removed->RewardList.empty()) self->CollectMailReward(removed->RewardList.front());
                if (cell) self->TakeOff(*cell);
                self->CommitGrant();
            } else {
                Engine::Log::Warning("mail info is null maybe server problem");
            }
            if (auto* manager = self->ViewManager()) manager->ShowLoadingText(false);
        });
}

// Reads `amount` by type just as the row's ShowMailReward does: an id for a customization or tool,
// a sum for a currency, a value for UpdateBuff otherwise. In each branch the grant comes before
// the popup, so a missing popup costs the player nothing. A type that matches no branch grants
// nothing.
void ServerMailPanelView::CollectMailReward(const Tavlek::MailService::MailRewardInfo& reward) {
    const auto amount = Services::ServerMailService::RewardAmount(reward);
    if (!amount) {
        Engine::Log::Warning("mail reward value out of range: " + std::to_string(reward.RewardValue));
        return;
    }
    const auto& service = UserService();
    const std::string& type = reward.RewardType;
    if (type == ZUVMailRewardType::Customization) {
        const auto item = service->GetUserCustomization(*amount);
        if (!item || !item->Customization()) return;
        service->UnlockUserCustomization(*item, true);
        // The item is not just unlocked but also put to use at once.
        service->AssignUserCustomization(*item);
        auto* manager = ViewManager();
        if (!manager || !manager->EarnPanelView) return;
        manager->EarnPanelView->Show(true);
        manager->EarnPanelView->Init(*item->Customization());
    } else if (type == ZUVMailRewardType::Tool) {
        if (const auto tool = service->GetUserTool(*amount)) service->UnlockUserTool(*tool, true);
    } else if (const std::string currency = ZUVMailRewardType::CurrencyType(type); !currency.empty()) {
        service->EarnCurrency(currency, *amount);
        ShowEarned(currency, *amount);
    } else if (const int buffId = ZUVMailRewardType::BuffId(type); buffId > 0) {
        service->UpdateBuff(buffId, *amount);
        const auto buff = service->GetBuff(buffId);
        auto* manager = ViewManager();
        if (!buff || !manager || !manager->EarnPanelView) return;
        manager->EarnPanelView->Show(true);
        manager->EarnPanelView->Init(*buff, *amount);
    }
}

void ServerMailPanelView::ShowEarned(const std::string& currencyType, std::int32_t amount) {
    auto* manager = ViewManager();
    if (!manager || !manager->EarnPanelView) return;
    manager->EarnPanelView->Show(true);
    manager->EarnPanelView->Init(currencyType, amount);
}

void ServerMailPanelView::CollectUserRefund(ServerMailElementView& row) {
    // A copy of the shared pointer, so the refund lives on until the row has been taken off.
    const auto refund = row.UserRefund();
    if (!refund) return;
    const auto& service = UserService();
    const int id = refund->RefundReferenceId();
    if (refund->RefundType() == Business::RefundType::Tool) {
        // This only shows the sum; ApplyUserRefund does the actual work below. An item that is no
        // longer known skips the popup, but its refund is still applied.
        if (const auto tool = service->GetTool(id)) ShowEarned(tool->UnlockType(), tool->UnlockRequireAmount());
    } else if (refund->RefundType() == Business::RefundType::Customization) {
        if (const auto item = service->GetCustomization(id))
            ShowEarned(item->UnlockType(), item->UnlockCurrencyAmount());
    }
    service->ApplyUserRefund(*refund);
    TakeOff(row);
    CommitGrant();
}

void ServerMailPanelView::CommitGrant() {
    UserService()->CommitUnitOfWork();
    CommitDatabase();
}

void ServerMailPanelView::Close() {
    // CacheElement leaves _list alone, so the loop may call it; the list is cleared only
    // afterwards.
    for (const auto& row : _list)
        if (row) CacheElement(*row);
    _list.clear();
    BasePanelView::Close();
}

void ServerMailPanelView::RefreshLanguage() {
    for (const auto& row : _list)
        if (row) row->RefreshLanguage();
    BasePanelView::RefreshLanguage();
}

Engine::GameObject* ServerMailPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("ServerMailPanelView", parent);
    auto* view = screen.root()->AddComponent<ServerMailPanelView>();
    Engine::GameObject* content = screen.PanelContent(view, kSortingOrder, true);
    content->GetComponent<Engine::UI::Image>()->SetColor(kShade);

    Engine::GameObject* top = screen.TopBar("TopBar", content, kTopBarHeight, kTopBarColor);
    view->UITextList.emplace_back(ScreenBuilder::OnDark(screen.SizedLabel("ServerMailTitleText", top, {0, 0}, 60, 760)));
    Engine::UI::Button* close = screen.Button("CloseButton", top, "button_close", {0, 0});
    auto* closeRect = Engine::UI::RectTransform::Of(close->gameObject());
    // Anchored to the middle of the bar's right edge, the button keeps its distance of 90 at any
    // screen width.
    closeRect->SetAnchorMin({1, 0.5f});
    closeRect->SetAnchorMax({1, 0.5f});
    closeRect->SetAnchoredPosition({-90, 0});
    close->onClick.Subscribe([view] { view->OnCloseButtonClick(); });

    // The count stands under the top bar, the list takes the height below it.
    view->MailCountText = screen.Pin(screen.SizedLabel("MailCountText", content, {0, 960 - kTopBarHeight - 55}, 40, 400),
                                     ScreenEdge::Top);
    view->MailCountText->SetColor(kLightText);
    // Heights count from the middle of a screen 1920 high. The list reaches from 960 - 220 - 110 =
    // 630 down to -920, so it is 1550 high and centred at -145, before SpanHeight is applied.
    const float listTop = 960 - kTopBarHeight - 110;
    const float listBottom = -960 + 40;
    Engine::GameObject* scroll = screen.Placed("ScrollView", content, {0, (listTop + listBottom) / 2});
    Engine::UI::RectTransform::Of(scroll)->SetSizeDelta({kListWidth + 40, listTop - listBottom});
    screen.SpanHeight(scroll);
    const ScrollList scrollList = ScrollList::Make(screen, scroll, kListWidth, 0, kRowSpacing);
    view->ScrollView = scrollList.scrollView;
    view->ElementGrid = scrollList.list;
    // In the middle of the list's room, whatever the screen's height.
    Engine::UI::Text* noMail = screen.SizedLabel("NoMailText", scroll, {0, 0}, 48, 800);
    noMail->SetColor(kLightText);
    view->NoMailText = noMail;
    view->UITextList.emplace_back(noMail);

    Engine::GameObject* cache = screen.Placed("CacheElementObject", content, {0, 0});
    cache->SetActive(false);
    view->CacheElementObject = cache;
    return screen.root();
}

}  // namespace ZUV::Views
