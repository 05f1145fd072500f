/*
 * Declares one test table in two states, each as a column list that macros expand into a record,
 * and for the newer one also into a business entity. The data access classes at the end share that
 * record and entity and differ in how they find a row.
 */
#pragma once
// A table of every column type and key kind, for the tests of the table framework.
#include <cstdint>
#include <string>

#include "data/PlayerDao.h"
#include "data/TableMacros.h"
#include "data/business/NotifyPropertyChanged.h"

// Each entry gives the member, its type, the column name, the kind of key and the way a change is
// announced. The record and the entity both take their columns from this list, so an edit here
// reaches both.
#define TEST_GADGET_COLUMNS(COLUMN)                                                  \
    COLUMN(GadgetId, std::int32_t, "gadget_id", AutoIncrementKey, Plain)             \
    COLUMN(Name, std::string, "name", NoKey, OnChange)                               \
    COLUMN(Count, std::int32_t, "count", Indexed, OnChange)                          \
    COLUMN(Big, std::int64_t, "big", NoKey, Plain)                                   \
    COLUMN(Flag, bool, "flag", NoKey, EverySet)                                      \
    COLUMN(Ratio, float, "ratio", NoKey, OnChangeAs<"GadgetRatio">)                  \
    COLUMN(Stamp, Tavlek::Data::DateTime, "stamp", NoKey, Plain)

// The same table as an earlier version knew it, without the last two columns.
#define TEST_GADGET_V1_COLUMNS(COLUMN)                                               \
    COLUMN(GadgetId, std::int32_t, "gadget_id", AutoIncrementKey, Plain)             \
    COLUMN(Name, std::string, "name", NoKey, OnChange)                               \
    COLUMN(Count, std::int32_t, "count", Indexed, OnChange)                          \
    COLUMN(Big, std::int64_t, "big", NoKey, Plain)                                   \
    COLUMN(Flag, bool, "flag", NoKey, EverySet)

// Label belongs to the entity only: it has no column in the record, so it is not stored.
#define TEST_GADGET_MEMBERS(MEMBER) MEMBER(Label, std::string, OnChange)

namespace ZUV::Models::DB {
// Both records name the same table, which lets a test create it from the old list and widen it
// with the new one.
ZUV_RECORD(TestGadget, "test_gadget", TEST_GADGET_COLUMNS)
ZUV_RECORD(TestGadgetV1, "test_gadget", TEST_GADGET_V1_COLUMNS)
}  // namespace ZUV::Models::DB

namespace ZUV::Business {
class TestGadget final : public NotifyPropertyChanged {
    ZUV_ENTITY(TestGadget, TEST_GADGET_COLUMNS, TEST_GADGET_MEMBERS)
};
}  // namespace ZUV::Business

namespace ZUV::Testing {

using GadgetRecord = Models::DB::TestGadget;
using Gadget = Business::TestGadget;

class GadgetDao
    : public Tavlek::Data::PlayerDao<GadgetDao, GadgetRecord, Gadget, Tavlek::Data::KeyedBy<&GadgetRecord::GadgetId>,
                                     Tavlek::Data::CopyBack<&GadgetRecord::GadgetId, &Gadget::SetGadgetId>> {};

// The name column is not declared unique, so this key relies on the data to tell rows apart.
class GadgetByNameDao
    : public Tavlek::Data::PlayerDao<GadgetByNameDao, GadgetRecord, Gadget, Tavlek::Data::KeyedBy<&GadgetRecord::Name>,
                                     Tavlek::Data::CopyBack<&GadgetRecord::GadgetId, &Gadget::SetGadgetId>> {};

class SingleGadgetDao
    : public Tavlek::Data::PlayerDao<SingleGadgetDao, GadgetRecord, Gadget, Tavlek::Data::SingleRow,
                                     Tavlek::Data::CopyBack<&GadgetRecord::GadgetId, &Gadget::SetGadgetId>> {};

}  // namespace ZUV::Testing
