/*
 * Checks how iCloudStoreData turns its attributes and files into one JSON text and reads that text
 * back. RoundTrip writes a store and loads the result into a fresh one, so an expectation on the
 * copy depends on both directions. The table test also compares the exact text, so a change made
 * alike in writing and reading still shows. The other tests cover the order of keys and texts with
 * entries of unexpected kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "online/iCloudStoreData.h"
#include "tests/support/LogCapture.h"

namespace {

using Tavlek::iCloudService::iCloudStoreData;

// A store without content yields no text; the fresh store then comes back unread, which is what
// the "both empty" case examines.
iCloudStoreData RoundTrip(const iCloudStoreData& data) {
    iCloudStoreData read;
    if (const auto text = data.GetiCloudData()) {
        // EXPECT instead of ASSERT, because ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_TRUE(read.EncodeFromiCloudString(*text));
    }
    return read;
}

struct RoundTripCase {
    const char* name;
    std::function<void(iCloudStoreData&)> fill;
    // No value means that GetiCloudData must give no text at all.
    std::optional<std::string> text;
    std::function<void(const iCloudStoreData&)> expectRead;
};

TEST(iCloudStoreDataTest, TextAndReadBackOfEachKindOfContent) {
    const RoundTripCase cases[] = {
        {"both empty", [](iCloudStoreData&) {}, std::nullopt,
         [](const iCloudStoreData& read) {
             EXPECT_TRUE(read.AttValueDictionary().empty());
             EXPECT_TRUE(read.FileDictionary().empty());
         }},
        {"only attributes", [](iCloudStoreData& data) { data.AddStringValue("language", "FR"); },
         R"({"att":{"language":"FR"}})",
         [](const iCloudStoreData& read) {
             EXPECT_EQ(read.GetStringByKey("language"), "FR");
             EXPECT_TRUE(read.FileDictionary().empty());
         }},
        {"only files", [](iCloudStoreData& data) { data.AddFileBytes("cloud_db", {0, 1, 2, 255}); },
         R"({"file":{"cloud_db":"AAEC/w=="}})",
         [](const iCloudStoreData& read) {
             // ASSERT leaves only this lambda, which is enough to keep the next line from
             // dereferencing null.
             ASSERT_NE(read.GetFileByKey("cloud_db"), nullptr);
             // Bytes 0, 1, 2 make the group AAEC; the single 255 left over makes /w==, so the
             // padded end is covered too.
             EXPECT_EQ(*read.GetFileByKey("cloud_db"), (iCloudStoreData::Bytes{0, 1, 2, 255}));
             EXPECT_TRUE(read.AttValueDictionary().empty());
         }},
        {"an integer, read as 64 and 32 bits", [](iCloudStoreData& data) { data.AddIntValue("cheat_enabled", 1); },
         R"({"att":{"cheat_enabled":1}})",
         [](const iCloudStoreData& read) {
             EXPECT_EQ(read.GetLongByKey("cheat_enabled"), 1);
             EXPECT_EQ(read.GetIntByKey("cheat_enabled"), 1);
         }},
        {"a 64-bit integer, cut to 32 bits",
         [](iCloudStoreData& data) { data.AddLongValue("big", (std::int64_t{1} << 40) + 7); },
         R"({"att":{"big":1099511627783}})",
         [](const iCloudStoreData& read) {
             EXPECT_EQ(read.GetLongByKey("big"), (std::int64_t{1} << 40) + 7);
             // 2^40 is a multiple of 2^32, so the low 32 bits of 1099511627783 hold just the 7.
             EXPECT_EQ(read.GetIntByKey("big"), 7);
         }},
        {"a float, read back as a double", [](iCloudStoreData& data) { data.AddFloatValue("volume", 0.1f); },
         R"({"att":{"volume":0.1}})",
         [](const iCloudStoreData& read) { EXPECT_FLOAT_EQ(read.GetFloatByKey("volume"), 0.1f); }},
        {"missing keys give their defaults", [](iCloudStoreData& data) { data.AddStringValue("language", "JP"); },
         R"({"att":{"language":"JP"}})",
         [](const iCloudStoreData& read) {
             EXPECT_EQ(read.GetStringByKey("absent"), "");
             EXPECT_EQ(read.GetLongByKey("absent"), 0);
             EXPECT_EQ(read.GetIntByKey("absent"), 0);
             EXPECT_EQ(read.GetFloatByKey("absent"), 0.0f);
             EXPECT_EQ(read.GetFileByKey("absent"), nullptr);
             EXPECT_FALSE(read.HasAttKey("absent"));
             EXPECT_FALSE(read.HasFileKey("absent"));
         }},
    };
    for (const RoundTripCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        iCloudStoreData data;
        testCase.fill(data);
        // Compares optionals, so a missing text and an unexpected one both fail.
        EXPECT_EQ(data.GetiCloudData(), testCase.text);
        testCase.expectRead(RoundTrip(data));
    }
}

TEST(iCloudStoreDataTest, AWholeSaveIsWrittenInTheOrderItsKeysWereFirstAdded) {
    iCloudStoreData data;
    data.AddStringValue("zuv_app_version", "2.0.0");
    data.AddIntValue("cheat_enabled", 0);
    data.AddFileBytes("cloud_db", {'S', 'Q', 'L'});
    data.AddStringValue("language", "zhTW");
    data.AddStringValue("fbAcceptedKey", "");
    // A second value keeps the key's place.
    data.AddStringValue("zuv_app_version", "2.1.0");
    data.AddStringValue("last_cloud_save_date", "12/28/26 13:37:23");
    // The order of adding counts within each section only: "file" stands before "att" although an
    // attribute was added first.
    EXPECT_EQ(data.GetiCloudData(),
              R"({"file":{"cloud_db":"U1FM"},"att":{"zuv_app_version":"2.1.0","cheat_enabled":0,"language":"zhTW",)"
              R"("fbAcceptedKey":"","last_cloud_save_date":"12/28/26 13:37:23"}})");
}

TEST(iCloudStoreDataTest, AForeignTextKeepsWhatASaveCanHoldAndNeverConvertsAKind) {
    ZuvTest::LogCapture log;
    iCloudStoreData read;
    EXPECT_FALSE(read.EncodeFromiCloudString("not json"));
    // Valid JSON is not enough; the top level has to be an object.
    EXPECT_FALSE(read.EncodeFromiCloudString("[1, 2]"));
    // Unusable entries do not fail the whole text. They are dropped one by one and the rest is
    // kept.
    ASSERT_TRUE(read.EncodeFromiCloudString(
        R"({"att":{"text":"1","number":2.5,"none":null,"nested":{"a":1}},)"
        R"("file":{"bad":"AAE","fine":"AAE=","num":3}})"));
    // The string "1" is not parsed into 1; a lookup of the wrong kind gives the default.
    EXPECT_EQ(read.GetLongByKey("text"), 0);
    EXPECT_EQ(read.GetStringByKey("number"), "");
    EXPECT_FLOAT_EQ(read.GetFloatByKey("number"), 2.5f);
    // 2.5 is not cut to 2 either, although the float lookup above finds it.
    EXPECT_EQ(read.GetIntByKey("number"), 0);
    // Only the default is checked here, whereas the nested object must leave no key behind.
    EXPECT_EQ(read.GetStringByKey("none"), "");
    EXPECT_FALSE(read.HasAttKey("nested"));
    // "AAE" lacks its padding and is refused, while "AAE=" decodes to the bytes 0 and 1.
    EXPECT_FALSE(read.HasFileKey("bad"));
    EXPECT_FALSE(read.HasFileKey("num"));
    EXPECT_EQ(*read.GetFileByKey("fine"), (iCloudStoreData::Bytes{0, 1}));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "attribute text holds no integer"));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "file bad left out"));
}

}  // namespace
