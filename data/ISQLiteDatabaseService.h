/*
 * Lets callers open, close and upgrade a database without depending on the class that does it;
 * Init, Connect and Upgrade report their result as a bool.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/SQLiteConnection.h"

namespace Tavlek::Data {

class ISQLiteDatabaseService {
public:
    virtual ~ISQLiteDatabaseService() = default;
    virtual bool IsConnected() const = 0;
    virtual std::shared_ptr<SQLiteConnection> Connection() const = 0;
    virtual bool Init(const std::string& userFileName, const std::string& appFileName) = 0;
    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
    // previousVersion: the components of an application version, major first.
    virtual bool Upgrade(const std::vector<int>& previousVersion) = 0;
};

}  // namespace Tavlek::Data
