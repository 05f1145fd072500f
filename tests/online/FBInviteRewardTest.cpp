/*
 * Plays the invite panel of a started game, from sent invites through accepted friends to claimed
 * tiers, with the SDK's answers scripted. Opening the panel refreshes the accepted count, so a
 * test scripts the answer first and then closes and reopens the panel. Results are checked in the
 * service's memory, on the panel and in the saved rows, which must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/business/UserData.h"
#include "data/business/UserFBInviteReward.h"
#include "data/business/UserStats.h"
#include "menus/EarnPanelView.h"
#include "online/FBInviteRewardElementView.h"
#include "online/FBInviteRewardPanelView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/online/SocialStartupFixture.h"

namespace {

using ZUV::Testing::ReadBack;

// The content's tiers 1, 3 and 5, with a tier 2 beside them.
class FBInviteRewardTest : public ZuvTest::SocialStartupFixture {
protected:
    static constexpr const char* kPanel = "Canvas/FBInviteRewardPanelView/Content/";

    // The file is removed first because copy_file reports an existing target as an error by
    // default. The extra row goes in before the start, so the game creates its player's rows for
    // tiers 1, 2, 3 and 5.
    void BeforeStart() override {
        const auto file = *assets / "app.gamedata";
        std::filesystem::remove(file);
        std::filesystem::copy_file(std::filesystem::path(ZUV_ASSETS_DIR) / "app.gamedata", file);
        ZUV::Testing::WriteDatabase(file, "INSERT INTO fb_invite_reward VALUES (2, 31, 0)");
    }
    static ZUV::Views::FBInviteRewardPanelView* Panel() { return Views()->FBInviteRewardPanelView.Get(); }
    void OpenPanel() {
        Panel()->Show(true);
        Panel()->Init();
        Frames(3);
    }
    // Commits first, since the rows are read from the file and not from the game's memory. Each
    // row adds "count:state "; in these tests a state goes from 0 to 1 when the tier becomes
    // claimable and to 2 once it is claimed.
    std::string States() {
        Commit();
        std::string states;
        for (const auto& row : ReadBack(UserFile(), "SELECT invite_count, invite_state FROM user_fb_invite_reward ORDER BY invite_count"))
            states += row[0] + ":" + row[1] + " ";
        return states;
    }
    // Also false when no row has this count, so a false alone does not prove that the row exists.
    bool ClaimShown(int count) {
        for (const auto& element : Panel()->Elements())
            if (element->UserFBInviteReward()->InviteCount() == count) return element->ClaimButton->gameObject()->activeSelf();
        return false;
    }
    std::string Row(int count) { return std::string(kPanel) + "ScrollView/ElementGrid/FBInviteRewardElement_" + std::to_string(count); }
    void Invite() {
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(Run(std::string("tap ") + kPanel + "InviteButton\nframes 3"), "");
    }
};

TEST_F(FBInviteRewardTest, AcceptedInvitesTurnTiersClaimableOnceEachAndClaimsPayOnceInOrder) {
    EXPECT_EQ(States(), "1:0 2:0 3:0 5:0 ");
    OpenPanel();
    Invite();
    EXPECT_TRUE(Views()->FBConnectPanelView->IsShowing()) << "logged out, the invite button connects";
    Views()->FBConnectPanelView->Close();
    ASSERT_TRUE(ConnectByTap());
    Views()->FBConnectPanelView->Close();

    sdk->SendInvites("501", "11,12,13");
    Invite();
    sdk->SendInvites("502", "11");
    Invite();
    Invite();  // the player cancels this one
    // Two of the four taps count: the one made logged out and the cancelled one add nothing.
    EXPECT_EQ(service->UserStats()->FBInviteOverlayCount(), 2);
    EXPECT_EQ(events.back(), "fbinvite_sumbit_2");

    // Friend 13's request is still open, so 501_11, 501_12 and 502_11 count as accepted. They come
    // from two friends, 11 and 12.
    sdk->Pending({"501_13"});
    Panel()->Close();
    OpenPanel();
    EXPECT_EQ(service->UserStats()->FBInviteAcceptCount(), 2) << "friend 11 counts once";
    // With no scripted answer left, nothing is pending any more and friend 13 counts too. Three
    // friends reach tiers 1, 2 and 3 but not 5.
    sdk->graphAnswers.clear();
    Panel()->Close();
    OpenPanel();
    EXPECT_EQ(service->UserStats()->FBInviteAcceptCount(), 3);
    EXPECT_EQ(States(), "1:1 2:1 3:1 5:0 ");
    EXPECT_TRUE(service->UserData()->HasFBReward());
    // The count rose over two openings, and tier 1 was reached at the first; the second must not
    // report it again.
    EXPECT_EQ(std::count(events.begin(), events.end(), "fbinvite_accept_1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "fbinvite_accept_3"), 1);
    EXPECT_TRUE(ClaimShown(1));
    EXPECT_FALSE(ClaimShown(2)) << "one claim button at a time, in order";

    const int gems = service->UserData()->UserGem();
    ASSERT_EQ(Run("tap " + Row(1) + "/ClaimButton\nframes 3"), "");
    EXPECT_EQ(service->UserData()->UserGem(), gems + 10);
    EXPECT_TRUE(Views()->EarnPanelView->IsShowing());
    Views()->EarnPanelView->Close();
    EXPECT_TRUE(ClaimShown(2)) << "the claim re-offers the next tier";
    // One tier claimed out of the four in the database.
    EXPECT_EQ(Panel()->InviteProgressText->text(), "1/4");
    auto tier1 = service->GetUserFBInviteReward(1);
    // Calls the service past the panel, so the refusal of a second claim cannot come from a hidden
    // button.
    service->ClaimFBInviteReward(*tier1);
    EXPECT_EQ(service->UserData()->UserGem(), gems + 10) << "a tier pays once";

    // The reward icon of a claimable tier claims it, whatever the tier before it.
    ASSERT_EQ(Run("tap " + Row(3) + "/RewardButton\nframes 3"), "");
    Views()->EarnPanelView->Close();
    EXPECT_EQ(States(), "1:2 2:1 3:2 5:0 ");

    service->UpdateFBInviteAcceptCount(1);
    Facebook()->ResetInvite();
    Panel()->Close();
    OpenPanel();
    EXPECT_EQ(service->UserStats()->FBInviteAcceptCount(), 3) << "the stored count never goes down";
    EXPECT_EQ(States(), "1:2 2:1 3:2 5:0 ");
}

TEST_F(FBInviteRewardTest, TheSpecialTiersStandAlongTheBarAndAClaimMarksThem) {
    OpenPanel();
    const auto& frames = Panel()->SpecialFrameList;
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0]->gameObject()->activeSelf());
    EXPECT_TRUE(frames[1]->gameObject()->activeSelf());
    EXPECT_FALSE(frames[2]->gameObject()->activeSelf()) << "two special tiers leave the third marker hidden";
    // Tier 3 stands at 3 * 20.15 - 201.5 = -141.05; each further invite moves a marker 20.15 to
    // the right.
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(frames[0]->gameObject())->anchoredPosition().x, 3 * 20.15f - 201.5f);
    EXPECT_EQ(Panel()->SpecialInviteCountTextList[1]->text(), "5");

    // No login is needed here: the count is set directly, and the check then makes the tiers up to
    // 5 claimable, so the tap finds tier 3 ready.
    service->UpdateFBInviteAcceptCount(5);
    service->CheckUpdateFBInviteReward(5);
    ASSERT_EQ(Run("tap " + Row(3) + "/RewardButton\nframes 3"), "");
    EXPECT_TRUE(Panel()->SpecialClaimedList[0]->activeSelf());
    EXPECT_FALSE(Panel()->SpecialInviteCountTextList[0]->gameObject()->activeSelf());
    // Tier 5 has been reached as well but not claimed, so its mark stays hidden.
    EXPECT_FALSE(Panel()->SpecialClaimedList[1]->activeSelf());
}

}  // namespace
