#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "data/IDataAccessObject.h"
#include "data/TableSchema.h"
#include "data/sqlite/Database.h"
#include "data/sqlite/Statement.h"

namespace Tavlek::Data {

// The one connection of the game, with the record operations the data layer is built on.
// Table names are unqualified: the main database is searched before the attached one.
class SQLiteConnection {
public:
    // Read-write, create, full mutex.
    static constexpr int DefaultOpenFlags = 0x10006;

    SQLiteConnection(const std::filesystem::path& path, int openFlags);

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return database_.IsOpen(); }
    bool IsReadOnly() const { return database_.IsReadOnly("main"); }

    // Runs one statement without result rows; the texts are bound to its parameters in order.
    void Execute(std::string_view sql, const std::vector<std::string>& parameters = {});
    // "ok", or the first damage `PRAGMA quick_check` finds in the main file, on one line.
    std::string QuickCheck();

    // Creates the table when it is missing; otherwise adds each missing column (old rows read
    // it as NULL, that is as zero). Then creates each missing index.
    void CreateTable(const TableSchema& schema);
    template <class Record>
    void CreateTable() {
        CreateTable(Record::Descriptor());
    }

    // Every row in row order, columns matched by name; columns the record lacks are ignored. A
    // value stored in another class than its column's type is read through SQLite's conversion,
    // one that cannot be read at all as the zero value; either is logged once per table, row
    // and column.
    template <class Record>
    std::vector<std::shared_ptr<Record>> Table() {
        std::vector<std::shared_ptr<Record>> rows;
        Query(Record::Descriptor(), [&rows]() -> IDataAccessObject& { return *rows.emplace_back(std::make_shared<Record>()); });
        return rows;
    }

    // The keys of the rows whose `column` is NULL, which the records read as zero or empty; none
    // for a table without a key.
    std::set<std::int64_t> KeysWhereNull(const TableSchema& schema, const std::string& column);

    // Every column but an auto-increment key, which is then set to the new row id.
    int Insert(IDataAccessObject& record);
    int Update(const IDataAccessObject& record);
    int Delete(const IDataAccessObject& record);

    void BeginTransaction();
    void Commit();
    void Rollback();
    bool IsInTransaction() const;
    // Grows with every rollback of a transaction, whatever took it back (Rollback, a failed
    // action of RunInTransaction, SQLite after a failed write or commit): a user that counted
    // on writes in the open transaction compares it with the count it saw last.
    std::uint64_t RollbackCount() const { return database_.Rollbacks(); }

    // Runs the action inside a savepoint (nested in the open transaction, or a transaction of
    // its own when none is open). When the action fails, the WHOLE open transaction is rolled
    // back and the failure passes on.
    void RunInTransaction(const std::function<void()>& action);

    void Close();

private:
    enum class Operation { Insert, Update, Delete };

    void RepairMissingKeys(const TableSchema& schema);
    void Query(const TableSchema& schema, const std::function<IDataAccessObject&()>& newRow);
    void ReadCell(const TableSchema& schema, const Sqlite::Statement& statement, int resultColumn, std::size_t column,
                  IDataAccessObject& record);
    void WarnOnce(const TableSchema& schema, const Sqlite::Statement& statement, std::size_t column,
                  const std::string& problem);
    Sqlite::Statement& Cached(const TableSchema& schema, Operation operation);
    int Write(const TableSchema& schema, Operation operation, const std::function<void(Sqlite::Statement&)>& bind);

    std::filesystem::path path_;
    Sqlite::Database database_;
    std::map<std::pair<const TableSchema*, Operation>, Sqlite::Statement> statements_;
    int savepointDepth_ = 0;
    std::set<std::tuple<const TableSchema*, std::int64_t, std::size_t>> cellsWarned_;
};

}  // namespace Tavlek::Data
