/*
 * Checks which statements a unit of work sends for a set of marks, and when. MarkNew, MarkDirty
 * and MarkDeleted only collect records; Commit then writes inserts before updates before deletes
 * and empties the sets. Triggers on test_gadget log the written rows in the table writes, which is
 * read back by file path, so a test sees committed writes in their order. The extension methods
 * tested near the end work with the installed unit and connection, and their Create writes without
 * waiting for a commit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataExceptions.h"
#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/UnitOfWork.h"
#include "data/sqlite/SQLiteException.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/TestGadget.h"
#include "tests/support/TempDir.h"

namespace {

using Tavlek::Data::IDataAccessObjectExtensionMethods;
using Tavlek::Data::UnitOfWork;
using ZUV::Testing::GadgetRecord;
using ZUV::Testing::ReadBack;
using Rows = std::vector<std::vector<std::string>>;

// Every row written is counted by triggers, so a test sees how many statements ran.
class UnitOfWorkTest : public ::testing::Test {
public:
    // The path has to be declared before installed, which is opened from it; dir comes before both
    // so that the folder is removed last.
    UnitOfWorkTest() : file(dir / "test.gamedata"), installed(file) {
        installed.connection->CreateTable<GadgetRecord>();
        installed.connection->Execute("CREATE TABLE writes (kind text, name text)");
        // The log row is part of the same transaction as the write it describes, so a rollback
        // removes both.
        installed.connection->Execute(
            "CREATE TRIGGER on_insert AFTER INSERT ON test_gadget BEGIN INSERT INTO writes VALUES ('insert', new.name); END");
        installed.connection->Execute(
            "CREATE TRIGGER on_update AFTER UPDATE ON test_gadget BEGIN INSERT INTO writes VALUES ('update', new.name); END");
        installed.connection->Execute(
            "CREATE TRIGGER on_delete AFTER DELETE ON test_gadget BEGIN INSERT INTO writes VALUES ('delete', old.name); END");
        // Gives the failure test an update that SQLite aborts: one whose new name is 'refused'.
        installed.connection->Execute(
            "CREATE TRIGGER refuse BEFORE UPDATE ON test_gadget WHEN new.name = 'refused' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    std::shared_ptr<GadgetRecord> Stored(const std::string& name) {
        auto record = std::make_shared<GadgetRecord>();
        record->Name = name;
        // Goes straight to the table, past the unit. The log is cleared afterwards, so that this
        // insert does not show up among the writes a test expects from its marks.
        installed.connection->Insert(*record);
        installed.connection->Execute("DELETE FROM writes");
        return record;
    }

    std::shared_ptr<GadgetRecord> Fresh(const std::string& name) {
        auto record = std::make_shared<GadgetRecord>();
        record->Name = name;
        return record;
    }

    Rows Writes() const { return ReadBack(file, "SELECT kind, name FROM writes ORDER BY rowid"); }
    UnitOfWork& Unit() { return *installed.unitOfWork; }

    ZUV::Testing::TempDir dir;
    std::filesystem::path file;
    ZUV::Testing::InstalledConnection installed;
};

TEST_F(UnitOfWorkTest, MarkRulesDecideWhatOneCommitWrites) {
    struct Case {
        const char* name;
        std::function<void(UnitOfWorkTest&)> marks;
        Rows writes;
    };
    const std::vector<Case> cases = {
        {"saved twice is one update with the last values",
         [](UnitOfWorkTest& t) {
             auto record = t.Stored("a");
             record->Name = "first";
             t.Unit().MarkDirty(record);
             record->Name = "last";
             t.Unit().MarkDirty(record);
         },
         {{"update", "last"}}},
        {"saved while waiting for its insert is written by the insert",
         [](UnitOfWorkTest& t) {
             auto record = t.Fresh("new");
             t.Unit().MarkNew(record);
             record->Name = "newer";
             t.Unit().MarkDirty(record);
         },
         {{"insert", "newer"}}},
        {"removed while waiting for its insert writes nothing",
         [](UnitOfWorkTest& t) {
             auto record = t.Fresh("never");
             t.Unit().MarkNew(record);
             t.Unit().MarkDeleted(record);
         },
         {}},
        {"removed after a save is one delete",
         [](UnitOfWorkTest& t) {
             auto record = t.Stored("gone");
             t.Unit().MarkDirty(record);
             t.Unit().MarkDeleted(record);
         },
         {{"delete", "gone"}}},
        {"inserts, then updates, then deletes",
         [](UnitOfWorkTest& t) {
             auto deleted = t.Stored("d");
             auto updated = t.Stored("u");
             // Marked in the reverse of the expected order, so that the result shows the order of
             // the commit and not that of the marks.
             t.Unit().MarkDeleted(deleted);
             t.Unit().MarkDirty(updated);
             t.Unit().MarkNew(t.Fresh("i"));
         },
         {{"insert", "i"}, {"update", "u"}, {"delete", "d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of these two matters: emptying test_gadget fires on_delete, and the rows it
        // logs are cleared by the second statement.
        installed.connection->Execute("DELETE FROM test_gadget");
        installed.connection->Execute("DELETE FROM writes");
        c.marks(*this);
        Unit().Commit();
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_TRUE(Unit().Inserted().Empty() && Unit().Updated().Empty() && Unit().Deleted().Empty());
    }
}

TEST_F(UnitOfWorkTest, RefusedMarksCarryTheRecordsClassName) {
    auto pending = Fresh("p");
    Unit().MarkNew(pending);
    // The inner catch compares the text and throws again, so that EXPECT_THROW can still see that
    // there was an exception.
    EXPECT_THROW(
        {
            try {
                Unit().MarkNew(pending);
            } catch (const Tavlek::Data::InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "attempt to create ZUV::Models::DB::TestGadget, already exist");
                throw;
            }
        },
        Tavlek::Data::InvalidOperationException);

    auto removed = Stored("r");
    Unit().MarkDeleted(removed);
    EXPECT_THROW(Unit().MarkDirty(removed), Tavlek::Data::InvalidOperationException);
    EXPECT_THROW(Unit().MarkDeleted(removed), Tavlek::Data::InvalidOperationException);
    try {
        Unit().MarkNew(removed);
        FAIL() << "expected a failure";
    } catch (const Tavlek::Data::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "attempt to re-create ZUV::Models::DB::TestGadget, already removed");
    }
    // After the refused marks the record is no longer waiting for its delete, while the pending
    // one is still the only insert.
    EXPECT_FALSE(Unit().Deleted().Contains(removed));
    EXPECT_EQ(Unit().Inserted().Size(), 1u);
}

TEST_F(UnitOfWorkTest, FailedWriteLeavesThePendingSetsAsTheyWere) {
    auto inserted = Fresh("i");
    auto refused = Stored("u");
    auto deleted = Stored("d");
    Unit().MarkNew(inserted);
    refused->Name = "refused";
    Unit().MarkDirty(refused);
    Unit().MarkDeleted(deleted);

    EXPECT_THROW(Unit().Commit(), Tavlek::Data::SQLiteException);
    EXPECT_TRUE(Unit().Inserted().Contains(inserted));
    EXPECT_TRUE(Unit().Updated().Contains(refused));
    EXPECT_TRUE(Unit().Deleted().Contains(deleted));
    // Inserts go first, so i had already been written when the update was refused; the empty log
    // shows that it was rolled back as well.
    EXPECT_EQ(Writes(), Rows{});

    // The sets hold the record itself and not a copy, so changing its name is enough for the next
    // commit and no new mark is needed.
    refused->Name = "accepted";
    Unit().Commit();
    EXPECT_EQ(Writes(), (Rows{{"insert", "i"}, {"update", "accepted"}, {"delete", "d"}}));
}

TEST_F(UnitOfWorkTest, CommitWritesIntoTheOpenTransactionUntilItIsCommitted) {
    installed.connection->BeginTransaction();
    Unit().MarkNew(Fresh("pending"));
    // The unit joins the transaction that is already open and leaves its end to whoever began it;
    // the file shows the row only after the connection's own Commit.
    Unit().Commit();
    EXPECT_TRUE(installed.connection->IsInTransaction());
    EXPECT_EQ(Writes(), Rows{});
    installed.connection->Commit();
    EXPECT_EQ(Writes(), (Rows{{"insert", "pending"}}));
}

TEST_F(UnitOfWorkTest, CommitWithoutConnectionKeepsEverythingPending) {
    auto record = Fresh("kept");
    Unit().MarkNew(record);
    Unit().SetConnection({});
    // Without a connection this returns without failing and keeps the sets, so the record is
    // written once a connection is set again.
    Unit().Commit();
    EXPECT_TRUE(Unit().Inserted().Contains(record));
    Unit().SetConnection(installed.connection);
    Unit().Commit();
    EXPECT_EQ(Writes(), (Rows{{"insert", "kept"}}));
}

TEST_F(UnitOfWorkTest, CreateWritesAtOnceAndFailsForAPendingRecord) {
    auto record = Fresh("created");
    IDataAccessObjectExtensionMethods::Create(record);
    EXPECT_EQ(record->GadgetId, 1);
    EXPECT_EQ(Writes(), (Rows{{"insert", "created"}}));

    // Save only leaves the record pending in the unit, as the unchanged log shows. Being pending
    // is what makes the second Create fail, before it writes a row.
    IDataAccessObjectExtensionMethods::Save(record);
    EXPECT_THROW(IDataAccessObjectExtensionMethods::Create(record), Tavlek::Data::InvalidOperationException);
    EXPECT_EQ(Writes(), (Rows{{"insert", "created"}}));
}

TEST_F(UnitOfWorkTest, ExtensionsWithoutUnitOfWorkOrConnectionWriteNothingAndFailNowhere) {
    IDataAccessObjectExtensionMethods::SetUnitOfWork({});
    auto direct = Fresh("direct");
    // Without a unit Create still writes, over the connection alone. Once that is taken away too,
    // Create does nothing and Update returns false instead of throwing.
    IDataAccessObjectExtensionMethods::Create(direct);
    EXPECT_EQ(Writes(), (Rows{{"insert", "direct"}}));

    IDataAccessObjectExtensionMethods::SetConnection({});
    auto nowhere = Fresh("nowhere");
    EXPECT_NO_THROW(IDataAccessObjectExtensionMethods::Create(nowhere));
    EXPECT_FALSE(IDataAccessObjectExtensionMethods::Update(*direct));
    EXPECT_EQ(Writes(), (Rows{{"insert", "direct"}}));
}

TEST(UnitOfWorkConnectionTest, ReadsAsNothingOnceTheConnectionIsGone) {
    ZUV::Testing::TempDir dir;
    UnitOfWork unit;
    auto connection = std::make_shared<Tavlek::Data::SQLiteConnection>(dir / "x.gamedata",
                                                                       Tavlek::Data::SQLiteConnection::DefaultOpenFlags);
    unit.SetConnection(connection);
    EXPECT_EQ(unit.Connection(), connection);
    // This drops the last owner. The unit only refers to the connection and does not keep it
    // alive, so it reads as null from here on.
    connection.reset();
    EXPECT_EQ(unit.Connection(), nullptr);
    // Unlike Commit, which does nothing without a connection, Rollback throws.
    EXPECT_THROW(unit.Rollback(), std::logic_error);
}

}  // namespace
