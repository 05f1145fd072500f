/*
 * Declares the class that turns the player's state into scheduled local notifications. Init hands
 * over the user service, ScheduleLocalNotifications and CancelAllScheduledNotifications are the
 * public pair around an absence, and the private Schedule methods each stand for one reason to
 * call the player back. The constants hold the channel's data, the icon and the placeholders of
 * the texts. The services and the platform's notifications are held through shared pointers, so
 * forward declarations are enough here and the including code needs none of their headers.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

namespace Engine {
class INotifications;
}

namespace ZUV::Services {

class ServerEventService;
class UserService;

// Reminds the player through the platform's local notifications while the game is away: the set
// is scheduled at every pause from the state of that moment and cancelled at every resume.
class NotificationService {
public:
    static constexpr const char* kChannelId = "brothwick";
    static constexpr const char* kChannelName = "Brothwick";
    static constexpr const char* kChannelDescription = "Brothwick Notifications";
    static constexpr int kChannelImportance = 4;
    static constexpr const char* kLargeIcon = "icon_0";
    static constexpr const char* kNameTag = "[NAME]";

    // The names count from one while kEmoji counts from zero: "[EMOJI7]" belongs to kEmoji[6],
    // which is emoji7. A new emoji needs a constant here and an entry at the matching place in the
    // array, whose size follows from its entries.
    static constexpr const char* emoji1 = "\U0001F436";
    static constexpr const char* emoji2 = "\U0001F60D";
    static constexpr const char* emoji3 = "\U0001F308";
    static constexpr const char* emoji4 = "\U0001F633";
    static constexpr const char* emoji5 = "\U0001F61E";
    static constexpr const char* emoji6 = "\U0001F389";
    static constexpr const char* emoji7 = "\U0001F356";
    static constexpr const char* emoji8 = "\U0001F955";
    static constexpr const char* emoji9 = "\U0001F9C0";
    static constexpr const char* emoji10 = "\U0001F951";
    static constexpr const char* emoji11 = "\U0001F347";
    static constexpr const char* emoji12 = "\U0001F631";
    static constexpr const char* emoji13 = "\U0001F354";
    static constexpr const char* emoji14 = "\U0001F481";
    static constexpr const char* emoji15 = "\U0001F60B";
    static constexpr const char* emoji16 = "\U0001F468";
    static constexpr const char* emoji17 = "\U0001F469";
    static constexpr const char* emoji18 = "\U0001F558";
    static constexpr const char* emoji19 = "\U0001F381";
    static constexpr const char* emoji20 = "\U0001F370";
    static constexpr const char* emoji21 = "\U0001F36D";
    // The emoji of "[EMOJI1]" to "[EMOJI21]", in that order.
    static constexpr std::array kEmoji{emoji1,  emoji2,  emoji3,  emoji4,  emoji5,  emoji6,  emoji7,
                                       emoji8,  emoji9,  emoji10, emoji11, emoji12, emoji13, emoji14,
                                       emoji15, emoji16, emoji17, emoji18, emoji19, emoji20, emoji21};

    void Init(std::shared_ptr<UserService> userService);
    void ScheduleLocalNotifications();
    void CancelAllScheduledNotifications();
    void SendNotification(double addSeconds, std::string notificationText);

private:
    void ScheduleIdleCookSpot();
    void ScheduleCookSpotFinish();
    void ScheduleEventPackOneDayLeft();
    void ScheduleEventOneDayLeft();
    // A random text of the type with every "[NAME]" replaced by `name`.
    std::string NamedText(const std::string& type, const std::string& name);
    // This method hides the class of the same name inside NotificationService, so the type has to
    // be written with its namespace, here and at the field below.
    std::shared_ptr<Services::ServerEventService> ServerEventService();

    std::shared_ptr<UserService> _userService;
    std::shared_ptr<Services::ServerEventService> _ServerEventService;
    std::shared_ptr<Engine::INotifications> notifications_;
};

}  // namespace ZUV::Services
