/*
 * Plans local reminders from the player's current state: a daily one, shop refresh, idle and
 * finished cooking, the daily bonus and the last day of events. Init comes first, since it sets
 * the user service and the notification object the other methods dereference.
 * ScheduleLocalNotifications picks delays and texts, and SendNotification fills the emoji tags and
 * turns each delay into a clock time. Scheduling does not clear what is already planned;
 * cancelling is a separate call.
 */
#include "online/NotificationService.h"

#include <cmath>
#include <utility>

#include "core/services/SC.h"
#include "data/business/Vocabularies.h"
#include "events/ServerEventService.h"
#include "platform/Format.h"
#include "platform/WallClock.h"
#include "platform/services/Notifications.h"
#include "rules/UserService.h"

namespace ZUV::Services {

namespace {

constexpr int kOneDay = 86400;
constexpr int kIdleCookSpotDelay = 1800;
constexpr int kPetDinerLevel = 5;

}  // namespace

void NotificationService::Init(std::shared_ptr<UserService> userService) {
    _userService = std::move(userService);
    notifications_ = Engine::INotifications::Current();
    // Registered before anything is sent, because each notification names this channel.
    notifications_->RegisterChannel({kChannelId, kChannelName, kChannelDescription, kChannelImportance});
    // What an earlier run left scheduled is stale.
    CancelAllScheduledNotifications();
}

// Resolved on demand and possibly null, so callers test the result before using it.
std::shared_ptr<ServerEventService> NotificationService::ServerEventService() {
    return Tavlek::SC::TryResolveKept(_ServerEventService);
}

void NotificationService::ScheduleLocalNotifications() {
    UserService& service = *_userService;
    if (!service.IsTutorialFinished(Business::Tutorial::FinishDialog)) return;
    const Business::UserData& data = *service.UserData();
    using Type = Business::ScheduleNotificationType;
    // The level decides the text pool: level 4 draws from NoPetRandom, level 5 from Random.
    SendNotification(kOneDay, service.GetRandomScheduleNotificationText(
                                  data.DinerLevel() < kPetDinerLevel ? Type::NoPetRandom : Type::Random));
    SendNotification(data.ShopBuyRefreshRemainTime(), service.GetRandomScheduleNotificationText(Type::ShopRefresh));
    ScheduleIdleCookSpot();
    // Without a positive cooldown the reminder would be due at once or in the past, so none is
    // planned.
    if (data.DailyBonusCooldownTime() > 0)
        SendNotification(data.DailyBonusCooldownTime(), service.GetRandomScheduleNotificationText(Type::DailyBonusReady));
    ScheduleCookSpotFinish();
    ScheduleEventPackOneDayLeft();
    ScheduleEventOneDayLeft();
}

// One reminder however many unlocked spots stand idle.
void NotificationService::ScheduleIdleCookSpot() {
    const int dinerLevel = _userService->UserData()->DinerLevel();
    for (const auto& spot : _userService->UserCookSpotList()) {
        // A spot without its configuration, or one that unlocks above the current diner level,
        // does not count as idle.
        if (spot->CookSpot() && spot->CookSpot()->UnlockDinerLevel() <= dinerLevel &&
            spot->ActionType() == Business::CookSpotActionType::Idle) {
            SendNotification(kIdleCookSpotDelay, _userService->GetRandomScheduleNotificationText(
                                                     Business::ScheduleNotificationType::EmptyCookSpot));
            return;
        }
    }
}

void NotificationService::ScheduleCookSpotFinish() {
    for (const auto& spot : _userService->UserCookSpotList()) {
        // Spots with less than a second left are passed over; each other cooking spot gets its own
        // reminder.
        if (spot->ActionType() != Business::CookSpotActionType::Cook || spot->RemainTime() < 1) continue;
        const std::string tool = _userService->GetOtherText(Business::OtherTextType::ToolName, spot->ToolId());
        // The tool name goes in by two routes, a format placeholder and then the name tag, so a
        // text may use either.
        std::string text = Engine::Format(
            _userService->GetRandomScheduleNotificationText(Business::ScheduleNotificationType::CookSpotFinish), tool);
        Engine::ReplaceAll(text, kNameTag, tool);
        SendNotification(spot->RemainTime(), std::move(text));
    }
}

// Names the offer the player has yet to buy, the second pack first.
void NotificationService::ScheduleEventPackOneDayLeft() {
    UserService& service = *_userService;
    const Business::UserData& data = *service.UserData();
    // More than a day has to remain, because the delay is the remaining time less a day: 90000
    // seconds left gives a reminder in 3600.
    if (!service.CanShowEventPack() || data.EventPackOneDayLeftShown() || data.EventPackRemainTime() <= kOneDay) return;
    const auto configs = service.GetEventPackConfigList(data.ServerEventId());
    // Both entries are indexed below, so a shorter list cannot be used.
    if (configs.size() < 2) return;
    const auto unbought = [&](const Business::EventPackConfig& config) {
        const auto row = service.GetUserStoreProduct(config.StoreProductId());
        // A product without a store row has not been bought, just like one with a count of 0.
        return !row || row->PurchaseCount() == 0;
    };
    const Business::EventPackConfig* offer = unbought(*configs[1]) ? configs[1].get()
                                             : unbought(*configs[0]) ? configs[0].get()
                                                                     : nullptr;
    if (!offer) return;
    SendNotification(data.EventPackRemainTime() - kOneDay,
                     NamedText(Business::ScheduleNotificationType::EventPackOneDayLeft,
                               service.GetOtherText(Business::OtherTextType::StoreProductName, offer->StoreProductId())));
}

void NotificationService::ScheduleEventOneDayLeft() {
    if (!_userService->HasServerEvent() || !ServerEventService()) return;
    const std::int64_t remain = ServerEventService()->GetEventRemainTime();
    // Exactly 86400 seconds left would give a delay of 0, so that case is skipped too.
    if (remain <= kOneDay) return;
    SendNotification(static_cast<double>(remain - kOneDay),
                     NamedText(Business::ScheduleNotificationType::EventOneDayLeft,
                               _userService->GetOtherText(Business::OtherTextType::EventName,
                                                          _userService->UserData()->ServerEventId())));
}

std::string NotificationService::NamedText(const std::string& type, const std::string& name) {
    std::string text = _userService->GetRandomScheduleNotificationText(type);
    Engine::ReplaceAll(text, kNameTag, name);
    return text;
}

void NotificationService::CancelAllScheduledNotifications() { notifications_->CancelAllScheduledNotifications(); }

// Emoji tags count from 1 while the table counts from 0, so "[EMOJI1]" takes the first entry. The
// text is taken by value because it is edited in place.
void NotificationService::SendNotification(double addSeconds, std::string notificationText) {
    // The closing bracket keeps "[EMOJI1]" from matching inside "[EMOJI10]".
    for (std::size_t i = 0; i < kEmoji.size(); ++i)
        Engine::ReplaceAll(notificationText, "[EMOJI" + std::to_string(i + 1) + "]", kEmoji[i]);
    Engine::LocalNotification notification;
    notification.Text = std::move(notificationText);
    notification.LargeIcon = kLargeIcon;
    // The delay is rounded to the nearest whole second: 2.5 becomes 3.
    notification.FireTime = Engine::WallClock::NowUnix() + std::llround(addSeconds);
    notification.ChannelId = kChannelId;
    notifications_->SendNotification(notification);
}

}  // namespace ZUV::Services
