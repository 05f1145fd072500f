#pragma once
#include <memory>

#include "core/views/BaseElementView.h"
#include "online/MailInfo.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserRefund;
}

namespace ZUV::Views {

// One row of the mailbox: a mail of the backend, or a refund of an item the player already owned.
class ServerMailElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/ServerMailElementView";

    Engine::Ref<Engine::UI::Text> MailTitleText;
    Engine::Ref<Engine::UI::Text> MailMessageText;
    Engine::Ref<Engine::UI::Image> MailCurrencyIcon;
    Engine::Ref<Engine::UI::Text> MailCurrencyAmountText;
    Engine::Ref<Engine::UI::Image> MailRewardIcon;
    Engine::Ref<Engine::UI::Button> RewardButton;

    // Exactly one of the two is set.
    const std::shared_ptr<Tavlek::MailService::MailInfo>& MailInfo() const { return _mailInfo; }
    const std::shared_ptr<Business::UserRefund>& UserRefund() const { return _userRefund; }

    // Shows the mail's first reward; a mail without one that the game can grant shows none.
    void Init(std::shared_ptr<Tavlek::MailService::MailInfo> mail);
    void Init(std::shared_ptr<Business::UserRefund> refund);
    void OnRewardButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void ShowMailReward(const Tavlek::MailService::MailRewardInfo& reward, std::int32_t amount);
    // Both reward icons hidden and no amount.
    void HideReward();

    std::shared_ptr<Tavlek::MailService::MailInfo> _mailInfo;
    std::shared_ptr<Business::UserRefund> _userRefund;
};

}  // namespace ZUV::Views
