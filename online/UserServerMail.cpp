/*
 * Builds the mail record's table description on first use from the column list, then returns that
 * same object from both the static and the instance accessor.
 */
#include "online/UserServerMail.h"

#include "data/Table.h"

namespace Tavlek::MailService {

const Data::TableSchema& UserServerMail::Descriptor() {
    using Self = UserServerMail;
    static const Data::Table<UserServerMail> table(TableName, "Tavlek::MailService::UserServerMail",
                                                   {TAVLEK_USER_SERVER_MAIL_COLUMNS(ZUV_RECORD_COLUMN_)});
    return table;
}

const Data::TableSchema& UserServerMail::Schema() const { return Descriptor(); }

}  // namespace Tavlek::MailService
