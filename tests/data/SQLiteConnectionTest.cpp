/*
 * Checks the SQLite layer from table creation up to transactions, and the text form in which it
 * stores date and time. The fixture opens a connection on a new file and creates test_gadget;
 * tests write through that connection and look at the outcome either as typed records through it
 * or as texts through ReadBack, which goes by file path. That second view shows committed rows
 * only, and the transaction tests rest on this difference. The tests outside the fixture need
 * another starting table or no database at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/DataExceptions.h"
#include "data/DateTime.h"
#include "data/SQLiteConnection.h"
#include "data/sqlite/SQLiteException.h"
#include "platform/WallClock.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/TestGadget.h"
#include "tests/support/TempDir.h"

namespace {

using Tavlek::Data::SQLiteConnection;
using ZUV::Testing::GadgetRecord;
using ZUV::Testing::ReadBack;
using Rows = std::vector<std::vector<std::string>>;

class SQLiteConnectionTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration: the folder, then the path inside it,
    // then the connection. Destruction runs backwards, so the connection closes before its folder
    // goes. Keep dir above the other two.
    SQLiteConnectionTest() : file(dir / "test.gamedata"), connection(file, SQLiteConnection::DefaultOpenFlags) {
        connection.CreateTable<GadgetRecord>();
    }

    void InsertNamed(const std::string& name) {
        GadgetRecord record;
        record.Name = name;
        connection.Insert(record);
    }

    Rows Names() const { return ReadBack(file, "SELECT name FROM test_gadget ORDER BY gadget_id"); }

    ZUV::Testing::TempDir dir;
    std::filesystem::path file;
    SQLiteConnection connection;
};

TEST_F(SQLiteConnectionTest, CreateTableDeclaresTypesKeysAndIndexes) {
    // The two numbers are the place in the primary key, 0 for none, and the not-null flag; only
    // gadget_id has either.
    EXPECT_EQ(ReadBack(file, "SELECT name, lower(type), pk, \"notnull\" FROM pragma_table_info('test_gadget')"),
              (Rows{{"gadget_id", "integer", "1", "1"},
                    {"name", "varchar", "0", "0"},
                    {"count", "integer", "0", "0"},
                    {"big", "bigint", "0", "0"},
                    {"flag", "integer", "0", "0"},
                    {"ratio", "float", "0", "0"},
                    {"stamp", "datetime", "0", "0"}}));
    EXPECT_EQ(ReadBack(file, "SELECT sql LIKE '%primary key autoincrement not null%' FROM sqlite_master "
                             "WHERE name = 'test_gadget'"),
              (Rows{{"1"}}));
    EXPECT_EQ(ReadBack(file, "SELECT name FROM pragma_index_list('test_gadget')"), (Rows{{"test_gadget_count"}}));
}

TEST(SQLiteConnectionWidenTest, AddedColumnsReadAsZeroInOldRows) {
    ZUV::Testing::TempDir dir;
    SQLiteConnection connection(dir / "test.gamedata", SQLiteConnection::DefaultOpenFlags);
    // Both records use the table name test_gadget, so the CreateTable calls below meet this table
    // with its five columns and must widen it to seven instead of making a new one.
    connection.CreateTable<ZUV::Models::DB::TestGadgetV1>();
    ZUV::Models::DB::TestGadgetV1 old;
    old.Name = "old";
    old.Count = 7;
    connection.Insert(old);

    connection.CreateTable<GadgetRecord>();
    connection.CreateTable<GadgetRecord>();  // a second upgrade changes nothing

    const auto rows = connection.Table<GadgetRecord>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Name, "old");
    EXPECT_EQ(rows[0]->Count, 7);
    EXPECT_EQ(rows[0]->Ratio, 0.0f);
    EXPECT_EQ(rows[0]->Stamp, Tavlek::Data::ZeroDateTime);
    EXPECT_EQ(ReadBack(dir / "test.gamedata", "SELECT count(*) FROM pragma_table_info('test_gadget')"), (Rows{{"7"}}));
}

TEST_F(SQLiteConnectionTest, InsertSetsTheRowIdAndWritesMatchTheKey) {
    GadgetRecord first, second;
    first.Name = "a";
    second.Name = "b";
    // The return value is the number of rows written. The new key goes into the record itself: the
    // second insert returns 1 while its GadgetId becomes 2.
    EXPECT_EQ(connection.Insert(first), 1);
    EXPECT_EQ(connection.Insert(second), 1);
    EXPECT_EQ(first.GadgetId, 1);
    EXPECT_EQ(second.GadgetId, 2);

    second.Name = "b2";
    EXPECT_EQ(connection.Update(second), 1);
    EXPECT_EQ(connection.Delete(first), 1);
    // No row with this key is left, which is reported as 0 rows and not as an error.
    EXPECT_EQ(connection.Delete(first), 0);
    GadgetRecord missing;
    missing.GadgetId = 99;
    EXPECT_EQ(connection.Update(missing), 0);
    EXPECT_EQ(Names(), (Rows{{"b2"}}));
}

TEST_F(SQLiteConnectionTest, ValuesRoundTripAndNullReadsAsZero) {
    GadgetRecord record;
    record.Name = "full";
    // 2 to the power of 40 does not fit into 32 bits, so a value bound or read too narrowly would
    // show.
    record.Big = 1LL << 40;
    record.Flag = true;
    // 0.25 has an exact binary form, so it survives the trip through SQLite's double and can be
    // compared for equality.
    record.Ratio = 0.25f;
    record.Stamp = Tavlek::Data::ParseDateTime("2024-03-05 06:07:08");
    connection.Insert(record);
    connection.Execute("INSERT INTO test_gadget (name, count, big, flag, ratio, stamp) VALUES (NULL, NULL, NULL, NULL, NULL, NULL)");

    const auto rows = connection.Table<GadgetRecord>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Big, 1LL << 40);
    EXPECT_TRUE(rows[0]->Flag);
    EXPECT_EQ(rows[0]->Ratio, 0.25f);
    EXPECT_EQ(rows[0]->Stamp, record.Stamp);
    EXPECT_EQ(ReadBack(file, "SELECT stamp, flag FROM test_gadget WHERE gadget_id = 1"),
              (Rows{{"2024-03-05 06:07:08", "1"}}));
    EXPECT_EQ(rows[1]->Name, "");
    EXPECT_EQ(rows[1]->Count, 0);
    EXPECT_FALSE(rows[1]->Flag);
    EXPECT_EQ(rows[1]->Stamp, Tavlek::Data::ZeroDateTime);
}

TEST(SQLiteConnectionQueryTest, ReadsInRowOrderByColumnNameIgnoringUnknownColumns) {
    ZUV::Testing::TempDir dir;
    SQLiteConnection connection(dir / "content.gamedata", SQLiteConnection::DefaultOpenFlags);
    // A content table as the content sources declare it: other column order, extra column,
    // no integer key, so row order and key order differ.
    connection.Execute("CREATE TABLE test_gadget (extra text, NAME text, gadget_id int)");
    // Values go by position: extra, NAME, gadget_id. NAME must be matched to name whatever its
    // case, and the keys 5, 2, 9 must come back in that order and not sorted.
    connection.Execute("INSERT INTO test_gadget VALUES ('x', 'five', 5), ('y', 'two', 2), ('z', 'nine', 9)");

    const auto rows = connection.Table<GadgetRecord>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->GadgetId, 5);
    EXPECT_EQ(rows[0]->Name, "five");
    EXPECT_EQ(rows[1]->GadgetId, 2);
    EXPECT_EQ(rows[2]->GadgetId, 9);
    EXPECT_EQ(rows[2]->Count, 0);
}

TEST_F(SQLiteConnectionTest, ValueOfAnotherStorageClassIsConvertedAndLoggedOnce) {
    // The declared affinities keep numeric texts numeric, so only texts that are no numbers
    // and reals that are no whole numbers stay in another class.
    connection.Execute("INSERT INTO test_gadget (name, count, flag, ratio) VALUES ('odd', '4 apples', 1.5, 'half')");
    connection.Execute("INSERT INTO test_gadget (name, count, flag, ratio) VALUES ('plain', 3, 1, 0.5)");
    ZUV::Testing::LogCapture log;

    const auto rows = connection.Table<GadgetRecord>();
    // The second read meets the same three odd values again and must log nothing more; the counts
    // below cover both reads.
    connection.Table<GadgetRecord>();
    ASSERT_EQ(rows.size(), 2u);
    // The conversion takes the number at the start of a text: '4 apples' gives 4, and 'half', with
    // none, gives 0. The real 1.5 becomes 1, which reads as true.
    EXPECT_EQ(rows[0]->Count, 4);
    EXPECT_TRUE(rows[0]->Flag);
    EXPECT_EQ(rows[0]->Ratio, 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "table test_gadget, row 1, column count: a text value read as integer"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "table test_gadget, row 1, column flag: a real value read as integer"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "table test_gadget, row 1, column ratio: a text value read as float"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "table test_gadget"), 3);
}

TEST_F(SQLiteConnectionTest, BeginTransactionInsideOneFails) {
    connection.BeginTransaction();
    try {
        connection.BeginTransaction();
        FAIL() << "expected a failure";
    } catch (const Tavlek::Data::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cannot begin a transaction while already in a transaction.");
    }
    // The action runs inside the transaction that is already open. The refused begin is caught
    // within the action, so nothing is rolled back and the outer transaction is still open
    // afterwards.
    connection.RunInTransaction([&] {
        EXPECT_THROW(connection.BeginTransaction(), Tavlek::Data::InvalidOperationException);
    });
    EXPECT_TRUE(connection.IsInTransaction());
}

TEST_F(SQLiteConnectionTest, FailingActionRollsBackTheWholeOuterTransaction) {
    InsertNamed("committed");
    connection.BeginTransaction();
    InsertNamed("outer");
    // The exception reaches the caller and takes the whole open transaction with it: outer is lost
    // along with inner, while committed stays because it was stored before the begin.
    EXPECT_THROW(connection.RunInTransaction([&] {
        InsertNamed("inner");
        throw std::runtime_error("action failed");
    }),
                 std::runtime_error);
    EXPECT_FALSE(connection.IsInTransaction());
    // With no transaction open this has nothing to store and does not fail, so a commit after a
    // failed action brings no row back.
    connection.Commit();
    EXPECT_EQ(Names(), (Rows{{"committed"}}));
}

TEST_F(SQLiteConnectionTest, SavepointCommitsOnlyWhenNoTransactionIsOpen) {
    connection.RunInTransaction([&] { InsertNamed("alone"); });
    EXPECT_FALSE(connection.IsInTransaction());
    EXPECT_EQ(Names(), (Rows{{"alone"}}));

    connection.BeginTransaction();
    // Both levels end without a commit, because the transaction belongs to the BeginTransaction
    // above. That is why nested is missing from the next read of the file and appears after
    // Commit.
    connection.RunInTransaction([&] { connection.RunInTransaction([&] { InsertNamed("nested"); }); });
    EXPECT_TRUE(connection.IsInTransaction());
    EXPECT_EQ(Names(), (Rows{{"alone"}}));
    connection.Commit();
    EXPECT_FALSE(connection.IsInTransaction());
    EXPECT_EQ(Names(), (Rows{{"alone"}, {"nested"}}));
}

TEST_F(SQLiteConnectionTest, ClosedConnectionFailsInsteadOfCrashing) {
    connection.Close();
    GadgetRecord record;
    EXPECT_THROW(connection.Insert(record), Tavlek::Data::SQLiteException);
    EXPECT_FALSE(connection.IsOpen());
}

TEST_F(SQLiteConnectionTest, ExecuteRefusesASecondStatement) {
    EXPECT_THROW(connection.Execute("INSERT INTO test_gadget (name) VALUES ('a'); DROP TABLE test_gadget"),
                 Tavlek::Data::SQLiteException);
    // Neither half ran: the table is still there to be read, and it has no row. The text is
    // refused before its first statement takes effect.
    EXPECT_EQ(Names(), Rows{});
    // A closing semicolon with blanks after it does not count as a second statement.
    EXPECT_NO_THROW(connection.Execute("INSERT INTO test_gadget (name) VALUES ('a');  "));
}

TEST(DateTimeTest, FormatsAndParsesTheFormsAStoredDateTimeMayTake) {
    using Tavlek::Data::FormatDateTime;
    using Tavlek::Data::TryParseDateTime;
    EXPECT_EQ(FormatDateTime(Tavlek::Data::ZeroDateTime), "0001-01-01 00:00:00");
    // An instant in local time, whatever the zone the tests run in.
    const auto localAt = [](std::int64_t unixSeconds) {
        return FormatDateTime(Tavlek::Data::FromCivil(*Engine::WallClock::ToLocal(unixSeconds)));
    };
    // The offsets below lead to this instant: 22:34:16+01:00, 16:04:16-0530 and 23:34:16+02 are
    // each 21:34:16 in UTC. The last case stands apart: 1766871256 is the same day and time in
    // 2025, and its fraction is cut off, not rounded.
    const std::int64_t instant = Engine::WallClock::FromUtc({2026, 12, 27, 21, 34, 16});
    struct Case {
        std::string text;
        std::string formatted;
    };
    // A text without a zone is taken as it stands. Fractions of a second are dropped and missing
    // parts count as zero.
    for (const Case& c : {Case{"2023-12-31 23:59:59", "2023-12-31 23:59:59"},
                          Case{"2023-01-02T03:04:05.678", "2023-01-02 03:04:05"},
                          Case{"2023-1-2 3:04", "2023-01-02 03:04:00"}, Case{"2020-02-29", "2020-02-29 00:00:00"},
                          Case{"2026/12/27 21:34:16", "2026-12-27 21:34:16"},
                          Case{" 9999-12-31 23:59:59 ", "9999-12-31 23:59:59"},
                          Case{"2026-12-27T21:34:16Z", localAt(instant)},
                          Case{"2026-12-27T21:34:16.250Z", localAt(instant)},
                          Case{"2026-12-27T22:34:16+01:00", localAt(instant)},
                          Case{"2026-12-27 16:04:16-0530", localAt(instant)},
                          Case{"2026-12-27T23:34:16+02", localAt(instant)},
                          Case{std::to_string(instant), localAt(instant)},
                          Case{"1766871256.9", localAt(1766871256)}}) {
        const auto parsed = TryParseDateTime(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(FormatDateTime(*parsed), c.formatted) << c.text;
    }
    // Refused are days, hours and offsets that do not exist, years outside 1 to 9999, mixed
    // separators, an hour without minutes and a number too long for 64 bits.
    for (const char* bad : {"", "   ", "2023-02-30 00:00:00", "2023-01-01 24:00:00", "2026-13-45 25:61:61", "yesterday",
                            "10000-01-01 00:00:03", "0000-12-31 23:59:59", "2023-01-01 10:00:00+25:00",
                            "2026-12/27 21:34:16", "2023-01-01 10", "99999999999999999999"}) {
        EXPECT_FALSE(TryParseDateTime(bad)) << bad;
    }
    EXPECT_THROW(Tavlek::Data::ParseDateTime("yesterday"), std::invalid_argument);
}

TEST(DateTimeTest, ClampsToTheYearsThatReadBack) {
    using Tavlek::Data::ClampDateTime;
    using Tavlek::Data::ParseDateTime;
    const auto latest = ParseDateTime("9999-12-31 23:59:59");
    // Four seconds past the latest time is 10000-01-01 00:00:03, one of the texts the parser
    // refuses, so it has to be pulled back to be readable.
    EXPECT_EQ(ClampDateTime(latest + std::chrono::seconds{4}), latest);
    EXPECT_EQ(ClampDateTime(Tavlek::Data::ZeroDateTime - std::chrono::days{1}), Tavlek::Data::ZeroDateTime);
    EXPECT_EQ(ClampDateTime(ParseDateTime("2026-12-27 21:34:16")), ParseDateTime("2026-12-27 21:34:16"));
}

TEST_F(SQLiteConnectionTest, UnreadableDateTimeReadsAsZeroWithOneWarning) {
    // The Z makes the local value depend on the zone of the machine, so the check below is only
    // that it is not zero.
    connection.Execute("INSERT INTO test_gadget (name, stamp) VALUES ('good', '2024-03-05T06:07:08Z')");
    connection.Execute("INSERT INTO test_gadget (name, stamp) VALUES ('bad', '2026-13-45 25:61:61')");
    GadgetRecord late;
    // This record must come back as the latest time and without a warning, so that the total of
    // one warning belongs to the row named bad.
    late.Stamp = Tavlek::Data::ParseDateTime("9999-12-31 23:59:59") + std::chrono::seconds{4};
    connection.Insert(late);
    ZUV::Testing::LogCapture log;

    const auto rows = connection.Table<GadgetRecord>();
    connection.Table<GadgetRecord>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0]->Stamp, Tavlek::Data::ZeroDateTime);
    EXPECT_EQ(rows[1]->Name, "bad");
    EXPECT_EQ(rows[1]->Stamp, Tavlek::Data::ZeroDateTime);
    EXPECT_EQ(Tavlek::Data::FormatDateTime(rows[2]->Stamp), "9999-12-31 23:59:59");
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "table test_gadget, row 2, column stamp: \"2026-13-45 25:61:61\" "
                                                  "cannot be read as datetime"),
              1u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

}  // namespace
