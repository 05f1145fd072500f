#pragma once
#include <cstdint>
#include <string>

#include "data/TableMacros.h"

// A mail fetched from the backend; server_mail_id 0 marks one that exists only here. The mail
// client creates the table itself, so the user-table upgrade leaves it alone.
#define TAVLEK_USER_SERVER_MAIL_COLUMNS(COLUMN)                              \
    COLUMN(MailId, std::int32_t, "mail_id", AutoIncrementKey, Plain)         \
    COLUMN(ServerMailId, std::int32_t, "server_mail_id", NoKey, Plain)       \
    COLUMN(Title, std::string, "title", NoKey, Plain)                        \
    COLUMN(Message, std::string, "message", NoKey, Plain)                    \
    COLUMN(MailType, std::string, "mail_type", NoKey, Plain)                 \
    COLUMN(DisplayIcon, std::string, "display_icon", NoKey, Plain)           \
    COLUMN(SenderInfo, std::string, "sender_info", NoKey, Plain)             \
    COLUMN(Reward, std::string, "reward", NoKey, Plain)

namespace Tavlek::MailService {
ZUV_RECORD(UserServerMail, "user_server_mail", TAVLEK_USER_SERVER_MAIL_COLUMNS)
}  // namespace Tavlek::MailService
