/*
 * Pins the spelling, numbers and order of the vocabulary constants, so that a renamed, renumbered
 * or moved member fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/business/Vocabularies.h"

namespace {

using namespace ZUV::Business;

TEST(VocabulariesTest, StringMembersAreTheirOwnNamesInDeclarationOrder) {
    EXPECT_EQ(CookSpotActionType::Cook, "Cook");
    EXPECT_EQ(Language::zhTW, "zhTW");
    EXPECT_EQ(AchievementType::EventDishShinySummer, "EventDishShinySummer");
    EXPECT_EQ(Tutorial::Members.front(), "IntroDialog");
    EXPECT_EQ(Tutorial::Members.back(), "EventGuidePanel");
    EXPECT_EQ(Tutorial::Members.size(), 31u);
    // Converted to std::string so that the text is compared, whatever type the list's elements
    // have.
    EXPECT_EQ(std::string(Tutorial::Members[1]), Tutorial::IntroDialog2);
}

TEST(VocabulariesTest, IntegerMembersCarryTheirNumbers) {
    EXPECT_EQ(TagId::UK, 113);
    EXPECT_EQ(TagId::FlourGrain, 207);
    EXPECT_EQ(PlayerSkillId::BonusShopGachaStep, 1);
    EXPECT_EQ(PlayerSkillId::ShopBuyRefreshTimeBuff, 3);
    EXPECT_EQ(FBInviteState::Claimed, 2);
    // The index counts from 0 and the values here from 1, so the tenth entry holds 10.
    EXPECT_EQ(EventId::Members[9].name, "QnDiner");
    EXPECT_EQ(EventId::Members[9].value, 10);
}

TEST(VocabulariesTest, ValuesCompareCaseSensitivelyAndWhole) {
    const auto isLanguage = [](const std::string& code) {
        return std::find(Language::Members.begin(), Language::Members.end(), code) != Language::Members.end();
    };
    EXPECT_TRUE(isLanguage("zhCN"));
    EXPECT_FALSE(isLanguage("ZHCN"));
    // "zh" begins both "zhCN" and "zhTW", so a prefix match would wrongly accept it.
    EXPECT_FALSE(isLanguage("zh"));
}

}  // namespace
