#pragma once
#include "data/SQLiteConnection.h"

namespace Tavlek::Data {

// Begins a transaction; rolls it back when the scope ends without Commit.
class TransactionGuard {
public:
    explicit TransactionGuard(SQLiteConnection& connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void Commit();

private:
    SQLiteConnection& connection_;
    bool committed_ = false;
};

}  // namespace Tavlek::Data
