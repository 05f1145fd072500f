/*
 * Checks the general DAO behaviour on one small gadget table, apart from the real player tables.
 * The same table is read through DAOs that cache by id, by name or as a single row, and
 * expectations compare entities, cached records and the file. Creates are visible in the file at
 * once, while saves and removals wait for the installed unit of work to commit. Two further tests
 * cover the read-only configuration DAO and the notifications raised by entity setters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigurationDao.h"
#include "data/DataExceptions.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/TestGadget.h"
#include "tests/support/TempDir.h"

namespace {

using ZUV::Testing::Gadget;
using ZUV::Testing::GadgetByNameDao;
using ZUV::Testing::GadgetDao;
using ZUV::Testing::GadgetRecord;
using ZUV::Testing::LogCapture;
using ZUV::Testing::ReadBack;
using ZUV::Testing::SingleGadgetDao;
using Rows = std::vector<std::vector<std::string>>;

// Walks the sequence once and keeps the entities alive in a vector. Taking a forwarding reference
// allows both a temporary from GetAll and a named sequence that is walked again later.
template <class Sequence>
std::vector<std::shared_ptr<Gadget>> ToList(Sequence&& sequence) {
    return {sequence.begin(), sequence.end()};
}

class PlayerDaoTest : public ::testing::Test {
protected:
    // The member order matters: file is built from dir, and installed opens file. The table has to
    // be created before the DAOs read it.
    PlayerDaoTest() : file(dir / "test.gamedata"), installed(file) {
        installed.connection->CreateTable<GadgetRecord>();
        // Each DAO's cache outlives a test; reading the fresh table starts it over.
        ToList(GadgetDao::GetAll());
        ToList(GadgetByNameDao::GetAll());
        ToList(SingleGadgetDao::GetAll());
    }

    ZUV::Testing::TempDir dir;
    std::filesystem::path file;
    ZUV::Testing::InstalledConnection installed;
};

TEST_F(PlayerDaoTest, CreateWritesAtOnceAndHandsTheRowIdBack) {
    Gadget first, second;
    first.SetName("first");
    second.SetName("second");
    GadgetDao::Create(first);
    GadgetDao::Create(second);
    EXPECT_EQ(first.GadgetId(), 1);
    EXPECT_EQ(second.GadgetId(), 2);
    EXPECT_NE(GadgetDao::Cache().Find(2), nullptr);
    // No commit has run yet, so these rows show that Create wrote them itself.
    EXPECT_EQ(ReadBack(file, "SELECT gadget_id, name FROM test_gadget"), (Rows{{"1", "first"}, {"2", "second"}}));
}

TEST_F(PlayerDaoTest, SavesOfOneCachedRowBecomeOneUpdateWithTheLastValues) {
    Gadget gadget;
    gadget.SetName("start");
    GadgetDao::Create(gadget);
    gadget.SetCount(1);
    GadgetDao::Save(gadget);
    gadget.SetCount(2);
    GadgetDao::Save(gadget);
    // Both saves go through the one record cached for this row, so the pending set holds a single
    // entry. The commit then writes that record's latest count, 2.
    EXPECT_EQ(installed.unitOfWork->Updated().Size(), 1u);
    installed.unitOfWork->Commit();
    EXPECT_EQ(ReadBack(file, "SELECT count FROM test_gadget"), (Rows{{"2"}}));
}

TEST_F(PlayerDaoTest, GetAllMapsNewEntitiesOnEveryWalk) {
    installed.connection->Execute("INSERT INTO test_gadget (name, count) VALUES ('a', 3), ('b', 4)");
    auto all = GadgetDao::GetAll();
    const auto firstWalk = ToList(all);
    const auto secondWalk = ToList(all);
    ASSERT_EQ(firstWalk.size(), 2u);
    EXPECT_EQ(firstWalk[1]->Count(), 4);
    // Compares pointers. firstWalk still owns its entities, so a new entity can't happen to reuse
    // the same address.
    EXPECT_NE(firstWalk[0], secondWalk[0]);
}

TEST_F(PlayerDaoTest, RowsSharingACacheKeyKeepTheFirstWithOneWarningAndStayInTheFile) {
    // The repeated name has counts 1 and 3, which tells the kept row from the dropped one.
    installed.connection->Execute("INSERT INTO test_gadget (name, count) VALUES ('same', 1), ('other', 2), ('same', 3)");
    // Set up before GetAll so that the warning raised while reading is captured.
    LogCapture log;
    const auto rows = ToList(GadgetByNameDao::GetAll());
    // The third row is left out of the result as well as the cache, though the last check still
    // counts three rows in the file.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Count(), 1);
    EXPECT_EQ(rows[1]->Name(), "other");
    EXPECT_EQ(GadgetByNameDao::Cache().Find("same")->Count, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "table test_gadget: a second row with the key same"), 1u);
    EXPECT_EQ(ReadBack(file, "SELECT count(*) FROM test_gadget"), (Rows{{"3"}}));
}

TEST_F(PlayerDaoTest, SingleRowTableStartsWithoutRecordAndSavesThroughOne) {
    EXPECT_TRUE(ToList(SingleGadgetDao::GetAll()).empty());
    EXPECT_EQ(SingleGadgetDao::Cache().Cached(), nullptr);

    Gadget player;
    player.SetName("player");
    SingleGadgetDao::Create(player);
    EXPECT_EQ(player.GadgetId(), 1);
    const auto record = SingleGadgetDao::Cache().Cached();
    player.SetCount(9);
    // Map fills and returns the record that is already cached. Save depends on this, since a
    // second record for the same row would break the one-update rule.
    EXPECT_EQ(SingleGadgetDao::Map(player), record);
    SingleGadgetDao::Save(player);
    installed.unitOfWork->Commit();
    EXPECT_EQ(ReadBack(file, "SELECT gadget_id, name, count FROM test_gadget"), (Rows{{"1", "player", "9"}}));
}

TEST_F(PlayerDaoTest, RemoveDeletesAtTheNextCommitAndKeepsTheCachedRecord) {
    Gadget gadget;
    gadget.SetName("doomed");
    GadgetDao::Create(gadget);
    GadgetDao::Remove(gadget);
    // Remove has only queued the deletion, so the row is still counted until the commit below.
    EXPECT_EQ(ReadBack(file, "SELECT count(*) FROM test_gadget"), (Rows{{"1"}}));
    installed.unitOfWork->Commit();
    EXPECT_EQ(ReadBack(file, "SELECT count(*) FROM test_gadget"), (Rows{{"0"}}));
    EXPECT_NE(GadgetDao::Cache().Find(1), nullptr);
}

// A content table: read in table order, nothing kept, nothing written.
class ContentGadgetDao : public Tavlek::Data::ConfigurationDao<ContentGadgetDao, GadgetRecord, Gadget> {};

TEST(ConfigurationDaoTest, ReadsRowsInTableOrderIntoNewEntities) {
    ZUV::Testing::TempDir dir;
    // Must come before the connection is installed. It also relies on earlier fixtures having
    // taken their own connection down when they ended.
    EXPECT_THROW(ContentGadgetDao::GetAll(), Tavlek::Data::InvalidOperationException);
    ZUV::Testing::InstalledConnection installed(dir / "content.gamedata");
    installed.connection->Execute("CREATE TABLE test_gadget (name text, count int, gadget_id int)");
    // The ids 20 and 10 run against the table order, so sorting by id would swap the rows. The
    // NULL count has to arrive as 0.
    installed.connection->Execute("INSERT INTO test_gadget VALUES ('second', 2, 20), ('first', NULL, 10)");
    auto all = ContentGadgetDao::GetAll();
    const auto rows = ToList(all);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Name(), "second");
    EXPECT_EQ(rows[1]->GadgetId(), 10);
    EXPECT_EQ(rows[1]->Count(), 0);
    EXPECT_NE(ToList(all)[0], rows[0]);
}

TEST(EntityNotificationTest, SettersRaiseAsTheirPolicySays) {
    Gadget gadget;
    // Starting values are set before subscribing, so they raise nothing that the cases would see.
    gadget.SetName("same");
    gadget.SetFlag(true);
    gadget.SetRatio(0.5f);
    std::vector<std::string> raised;
    gadget.PropertyChanged.Subscribe([&](const std::string& name) { raised.push_back(name); });

    // The cases run in order on one gadget and build on each other: the ratio goes from 0.5 to
    // 0.75 and raises, then is set to 0.75 again and stays silent.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {"on change, same value", [&] { gadget.SetName("same"); }, {}},
        {"on change, new value", [&] { gadget.SetName("other"); }, {"Name"}},
        {"every set, same value", [&] { gadget.SetFlag(true); }, {"Flag"}},
        {"under another name", [&] { gadget.SetRatio(0.75f); }, {"GadgetRatio"}},
        {"under another name, same value", [&] { gadget.SetRatio(0.75f); }, {}},
        {"plain", [&] { gadget.SetBig(5); }, {}},
        {"entity-only member", [&] { gadget.SetLabel("x"); }, {"Label"}},
    };
    for (const Case& c : cases) {
        raised.clear();
        c.set();
        EXPECT_EQ(raised, c.raised) << c.what;
    }
    // Notification and storage are separate matters: SetBig raised nothing, but its value must
    // still have been stored.
    EXPECT_EQ(gadget.Ratio(), 0.75f);
    EXPECT_EQ(gadget.Big(), 5);
}

}  // namespace
