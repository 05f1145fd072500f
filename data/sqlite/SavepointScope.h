#pragma once
#include <string>

namespace Tavlek::Data::Sqlite {

class Database;

// A savepoint that is either released or, when the scope ends without Release (an
// exception), takes the WHOLE open transaction back, not only the savepoint: the callers
// rely on a failed write leaving nothing half written in the open transaction.
class SavepointScope {
public:
    SavepointScope(Database& database, std::string name);
    ~SavepointScope();
    SavepointScope(const SavepointScope&) = delete;
    SavepointScope& operator=(const SavepointScope&) = delete;

    void Release();

private:
    Database& database_;
    std::string name_;
    bool released_ = false;
};

}  // namespace Tavlek::Data::Sqlite
