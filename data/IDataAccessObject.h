#pragma once

namespace Tavlek::Data {

class TableSchema;

// Every record implements this. Its one operation is how the unit of work and the
// connection find the table of a record they only know by this interface.
class IDataAccessObject {
public:
    virtual ~IDataAccessObject() = default;
    virtual const TableSchema& Schema() const = 0;

protected:
    IDataAccessObject() = default;
    IDataAccessObject(const IDataAccessObject&) = default;
    IDataAccessObject& operator=(const IDataAccessObject&) = default;
};

}  // namespace Tavlek::Data
