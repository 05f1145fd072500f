// Server mail: the has-mail flag that lights the notices of the options button and menu.
#include "core/services/SC.h"
#include "online/ServerMailService.h"
#include "rules/UserService.h"

namespace ZUV::Services {

std::shared_ptr<Services::ServerMailService> UserService::ServerMailService() {
    if (!serverMailService_) serverMailService_ = Tavlek::SC::Resolve<Services::ServerMailService>();
    return serverMailService_;
}

void UserService::UpdateHasServerMail(bool flag, bool requestServer) {
    if (!requestServer) {
        UserData()->SetHasServerMail(flag);
        return;
    }
    ServerMailService()->GetMailList([this](const auto& mails) { UserData()->SetHasServerMail(!mails.empty()); },
                                     false);
}

}  // namespace ZUV::Services
