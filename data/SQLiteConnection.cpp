/*
 * Runs the record operations against SQLite, with the table descriptor supplying the SQL, the
 * binding and the column conversion. A read goes from Query through ReadCell for each matched
 * cell, and on to WarnOnce when the stored value does not fit its column. Insert, Update and
 * Delete meet in Write, which takes its prepared statement from Cached, one per descriptor and
 * operation. Descriptors are told apart by address there and in the warning set, so each must stay
 * at one address while the connection lives.
 */
#include "data/SQLiteConnection.h"

#include <set>
#include <strings.h>

#include "data/DataExceptions.h"
#include "data/sqlite/SavepointScope.h"
#include "platform/Log.h"

namespace Tavlek::Data {

namespace {

// The destructor lowers the counter even when the action throws, so savepoint names keep matching
// the real nesting depth.
struct DepthScope {
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    int& depth_;
};

// The class a value of the declared type is expected to be stored in, which ReadCell compares with
// the class found. Types not named here count as integers.
Sqlite::StorageClass StorageClassOf(SqlType type) {
    switch (type) {
        case SqlType::Float: return Sqlite::StorageClass::Real;
        case SqlType::Varchar:
        case SqlType::DateTime: return Sqlite::StorageClass::Text;
        default: return Sqlite::StorageClass::Integer;
    }
}

const char* StorageClassName(Sqlite::StorageClass storageClass) {
    switch (storageClass) {
        case Sqlite::StorageClass::Integer: return "integer";
        case Sqlite::StorageClass::Real: return "real";
        case Sqlite::StorageClass::Text: return "text";
        case Sqlite::StorageClass::Blob: return "blob";
        case Sqlite::StorageClass::Null: break;
    }
    return "null";
}

// SQLite ignores ASCII case in column names. Comparing the same way keeps CreateTable from adding
// "Level" beside an existing "level", which SQLite would refuse as a duplicate column.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

}  // namespace

SQLiteConnection::SQLiteConnection(const std::filesystem::path& path, int openFlags)
    : path_(path), database_(path, openFlags) {}

void SQLiteConnection::Execute(std::string_view sql, const std::vector<std::string>& parameters) {
    Sqlite::Statement statement = database_.Prepare(sql);
    // SQLite numbers parameters from 1, the vector from 0.
    for (std::size_t i = 0; i < parameters.size(); ++i) statement.Bind(static_cast<int>(i + 1), parameters[i]);
    statement.Run();
}

void SQLiteConnection::CreateTable(const TableSchema& schema) {
    Sqlite::Statement info = database_.Prepare("PRAGMA main.table_info(" + QuoteIdentifier(schema.Name()) + ")");
    std::set<std::string, CaseInsensitiveLess> existing;
    while (info.Step()) existing.insert(info.Text(1));
    if (existing.empty()) {
        database_.Execute(schema.CreateTableSql());
    } else {
        for (std::size_t i = 0; i < schema.Columns().size(); ++i) {
            if (!existing.contains(schema.Columns()[i].name)) database_.Execute(schema.AddColumnSql(i));
        }
        // Comes after the new columns, because the key column may be one of them and would then be
        // NULL in the old rows.
        RepairMissingKeys(schema);
    }
    // Indexes come last, since an indexed column may have been added only just above.
    for (std::size_t i = 0; i < schema.Columns().size(); ++i) {
        if (schema.Columns()[i].key == ColumnKey::Indexed) database_.Execute(schema.CreateIndexSql(i));
    }
}

void SQLiteConnection::Query(const TableSchema& schema, const std::function<IDataAccessObject&()>& newRow) {
    Sqlite::Statement statement = database_.Prepare(schema.SelectSql());
    std::vector<std::pair<int, std::size_t>> mapped;
    // Starts at 1 because result column 0 carries the row id, which WarnOnce reads. Names are
    // matched once here, before the first step, and not again for each row.
    for (int i = 1; i < statement.ColumnCount(); ++i) {
        if (const auto column = schema.FindColumn(statement.ColumnName(i))) mapped.emplace_back(i, *column);
    }
    while (statement.Step()) {
        // The reference outlives later growth of the caller's vector, because the vector holds
        // shared pointers and the record itself does not move.
        IDataAccessObject& record = newRow();
        for (const auto& [resultColumn, column] : mapped) ReadCell(schema, statement, resultColumn, column, record);
    }
}

std::set<std::int64_t> SQLiteConnection::KeysWhereNull(const TableSchema& schema, const std::string& column) {
    std::set<std::int64_t> keys;
    const std::optional<std::size_t> key = schema.PrimaryKey();
    if (!key) return keys;
    Sqlite::Statement statement =
        database_.Prepare("SELECT " + QuoteIdentifier(schema.Columns()[*key].name) + " FROM " +
                          QuoteIdentifier(schema.Name()) + " WHERE " + QuoteIdentifier(column) + " IS NULL");
    while (statement.Step()) keys.insert(statement.Int64(0));
    return keys;
}

// In a table of a foreign schema a row may lack its key, so that no save ever reaches it: it takes
// its row id as its key, unless another row has that key already.
void SQLiteConnection::RepairMissingKeys(const TableSchema& schema) {
    for (const ColumnInfo& column : schema.Columns()) {
        if (column.key != ColumnKey::AutoIncrementKey) continue;
        const std::string table = QuoteIdentifier(schema.Name());
        const std::string key = QuoteIdentifier(column.name);
        // Counted before and after the update; the difference is the number of rows repaired.
        const auto missing = [&] {
            Sqlite::Statement count = database_.Prepare("SELECT count(*) FROM " + table + " WHERE " + key + " IS NULL");
            return count.Step() ? count.Int64(0) : 0;
        };
        const std::int64_t before = missing();
        if (before == 0) continue;
        // With row ids 1, 2, 3 and keys NULL, 1, NULL, row 3 gets key 3, while row 1 stays NULL
        // because row 2 already has key 1. The inner IS NOT NULL matters: NOT IN over a list that
        // contains NULL is never true, so without it no row would be repaired.
        database_.Execute("UPDATE " + table + " SET " + key + " = rowid WHERE " + key + " IS NULL AND rowid NOT IN (SELECT " +
                          key + " FROM " + table + " WHERE " + key + " IS NOT NULL)");
        const std::int64_t left = missing();
        Engine::Log::Warning("table " + schema.Name() + ": " + std::to_string(before) + " rows without a " + column.name +
                             " (a foreign schema); " + std::to_string(before - left) + " take their row id" +
                             (left > 0 ? ", " + std::to_string(left) + " stay out of reach" : std::string()));
    }
}

std::string SQLiteConnection::QuickCheck() { return database_.QuickCheck(); }

void SQLiteConnection::ReadCell(const TableSchema& schema, const Sqlite::Statement& statement, int resultColumn,
                                std::size_t column, IDataAccessObject& record) {
    // Asked before the read, which may convert the value.
    const Sqlite::StorageClass stored = statement.Type(resultColumn);
    const SqlType declared = schema.Columns()[column].type;
    // The outcome is judged before the storage class, so a cell gets one message, the most serious
    // that applies. A stored NULL brings no class warning, since old rows hold NULL in every
    // column added later.
    const ReadOutcome outcome = schema.ReadColumn(statement, resultColumn, record, column);
    if (outcome == ReadOutcome::Unreadable) {
        WarnOnce(schema, statement, column,
                 "\"" + statement.Text(resultColumn) + "\" cannot be read as " + SqlTypeName(declared) +
                     ", read as the zero value");
    } else if (outcome == ReadOutcome::Clamped) {
        WarnOnce(schema, statement, column, statement.Text(resultColumn) + " is beyond 32 bits, read as the nearest bound");
    } else if (stored != Sqlite::StorageClass::Null && stored != StorageClassOf(declared)) {
        WarnOnce(schema, statement, column,
                 std::string("a ") + StorageClassName(stored) + " value read as " + SqlTypeName(declared));
    }
}

void SQLiteConnection::WarnOnce(const TableSchema& schema, const Sqlite::Statement& statement, std::size_t column,
                                const std::string& problem) {
    const std::int64_t rowId = statement.Int64(0);
    // emplace reports false for a cell already in the set, so loading the table again does not
    // repeat its warnings.
    if (!cellsWarned_.emplace(&schema, rowId, column).second) return;
    Engine::Log::Warning("table " + schema.Name() + ", row " + std::to_string(rowId) + ", column " +
                         schema.Columns()[column].name + ": " + problem);
}

int SQLiteConnection::Insert(IDataAccessObject& record) {
    const TableSchema& schema = record.Schema();
    const int inserted = Write(schema, Operation::Insert, [&](Sqlite::Statement& s) { schema.BindInsert(s, record); });
    // Read straight after the insert, because the next insert on this connection would replace the
    // value. With the key in the record, a later Update or Delete can find the row.
    if (schema.HasAutoIncrementKey()) schema.SetRowId(record, database_.LastInsertRowId());
    return inserted;
}

int SQLiteConnection::Update(const IDataAccessObject& record) {
    const TableSchema& schema = record.Schema();
    // A table without value columns leaves an UPDATE nothing to set, so 0 here means no work, not
    // a failure.
    if (!schema.HasValueColumns()) return 0;
    return Write(schema, Operation::Update, [&](Sqlite::Statement& s) { schema.BindUpdate(s, record); });
}

int SQLiteConnection::Delete(const IDataAccessObject& record) {
    const TableSchema& schema = record.Schema();
    return Write(schema, Operation::Delete, [&](Sqlite::Statement& s) { schema.BindKey(s, record); });
}

int SQLiteConnection::Write(const TableSchema& schema, Operation operation,
                            const std::function<void(Sqlite::Statement&)>& bind) {
    Sqlite::Statement& statement = Cached(schema, operation);
    // SQLite refuses to bind to a statement that has been stepped and not reset, and this one may
    // come from an earlier write.
    statement.Reset();
    bind(statement);
    statement.Run();
    // For Update and Delete, 0 means that no row has the record's key.
    return database_.Changes();
}

Sqlite::Statement& SQLiteConnection::Cached(const TableSchema& schema, Operation operation) {
    const auto key = std::make_pair(&schema, operation);
    if (auto found = statements_.find(key); found != statements_.end()) return found->second;
    const std::string& sql = operation == Operation::Insert   ? schema.InsertSql()
                             : operation == Operation::Update ? schema.UpdateSql()
                                                              : schema.DeleteSql();
    // Map nodes do not move when others are inserted, so the returned reference stays valid until
    // Close clears the map.
    return statements_.emplace(key, database_.Prepare(sql)).first->second;
}

void SQLiteConnection::BeginTransaction() {
    // SQLite does not nest BEGIN; nested work goes through the savepoints of RunInTransaction.
    if (IsInTransaction()) {
        throw InvalidOperationException("Cannot begin a transaction while already in a transaction.");
    }
    database_.Execute("BEGIN TRANSACTION");
}

void SQLiteConnection::Commit() {
    // Does nothing without an open transaction, a state SQLite can bring about itself by rolling
    // back after a failed write.
    if (IsInTransaction()) database_.Execute("COMMIT");
}

void SQLiteConnection::Rollback() {
    if (IsInTransaction()) database_.Execute("ROLLBACK");
}

bool SQLiteConnection::IsInTransaction() const { return database_.InTransaction(); }

void SQLiteConnection::RunInTransaction(const std::function<void()>& action) {
    // Raised before the name is built, so the outermost savepoint is S1 and one nested in it S2.
    // Being declared before the savepoint, it is also destroyed after it.
    DepthScope depth(savepointDepth_);
    std::string name = std::to_string(savepointDepth_);
    name.insert(0, 1, 'S');
    Sqlite::SavepointScope savepoint(database_, std::move(name));
    action();
    // Reached only when the action returns. An exception skips it, and the scope is destroyed
    // without having been released.
    savepoint.Release();
}

void SQLiteConnection::Close() {
    // Prepared statements must be finalized first, because SQLite does not fully close a
    // connection that still has some.
    statements_.clear();
    database_.Close();
}

}  // namespace Tavlek::Data
