/*
 * Contract for gathering record changes and writing them together on Commit; records come as
 * shared pointers, so an implementation can keep them alive until then.
 */
#pragma once
#include <memory>

#include "data/IDataAccessObject.h"

namespace Tavlek::Data {

class IUnitOfWork {
public:
    virtual ~IUnitOfWork() = default;
    virtual void MarkDirty(const std::shared_ptr<IDataAccessObject>& record) = 0;
    virtual void MarkNew(const std::shared_ptr<IDataAccessObject>& record) = 0;
    virtual void MarkDeleted(const std::shared_ptr<IDataAccessObject>& record) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

}  // namespace Tavlek::Data
