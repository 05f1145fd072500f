/*
 * Checks the cloud panel in its two modes, the backup view and the restore prompt, and the result
 * view that replaces the backup view after an upload. The boolean given to Init picks the mode,
 * the language preference and the stored upload date decide the texts, and the fixture has no
 * working cloud until a test calls UseCloud.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/CommonString.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/online/CloudFixture.h"

namespace {

class CloudActionPanelTest : public ZuvTest::CloudFixture {
protected:
    void Open(bool restore) {
        Panel()->Show(true);
        Panel()->Init(restore, [this](bool answer) { answers += answer ? "restore;" : "reject;"; });
        Frames(2);
    }
    // Asks for the state in the hierarchy, so an object whose own switch is on still counts as
    // hidden inside a hidden container.
    bool Active(const Engine::Ref<Engine::GameObject>& object) const { return object->activeInHierarchy(); }
    std::string answers;
};

TEST_F(CloudActionPanelTest, EveryTextIsEnglishInALanguageThePanelHasNoTextFor) {
    Engine::Preferences::Shared().SetString(CommonString::Language, "TH");
    Open(true);
    EXPECT_EQ(Panel()->Language(), "EN");
    EXPECT_EQ(Panel()->RestoreText->text(), "Cloud Restore");
    EXPECT_EQ(Panel()->RestoreButtonText->text(), "Restore");
    EXPECT_EQ(Panel()->RejectButtonText->text(), "No Thanks");
    Open(false);
    EXPECT_EQ(Panel()->BackupText->text(), "Cloud Save");
    EXPECT_EQ(Panel()->UploadButtonText->text(), "Upload");
}

TEST_F(CloudActionPanelTest, BackupModeShowsTheLastUploadOnlyAfterOne) {
    Engine::Preferences::Shared().SetString(CommonString::Language, "FR");
    Open(false);
    EXPECT_TRUE(Active(Panel()->BackupContainer));
    EXPECT_FALSE(Active(Panel()->RestoreContainer));
    EXPECT_FALSE(Active(Panel()->ResultContainer));
    EXPECT_FALSE(Active(Panel()->LastUploadFrame));
    EXPECT_TRUE(Active(Panel()->CloseButton));
    EXPECT_EQ(Panel()->BackupText->text(), "Sauvegarde dans le cloud");

    Engine::Preferences::Shared().SetString(CommonString::LastCloudSaveDate, "01/02/27 10:00:00");
    // The panel is opened again to take up the new date. The date is shown as stored, after the
    // no-break space that French puts before a colon.
    Open(false);
    EXPECT_TRUE(Active(Panel()->LastUploadFrame));
    EXPECT_EQ(Panel()->LastUploadText->text(), "Dernier chargement\u00A0: 01/02/27 10:00:00");
}

TEST_F(CloudActionPanelTest, TheRestorePromptAnswersThroughItsCallbackAndTheBackKeyLeavesIt) {
    Open(true);
    EXPECT_FALSE(Active(Panel()->CloseButton));
    ASSERT_EQ(Run("back\nframes 1"), "");
    EXPECT_TRUE(Panel()->IsShowing());
    // Both taps succeed in one script because rejecting leaves the prompt open: the panel reports
    // the answer and leaves closing to the owner of the callback.
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "RestoreContainer/RejectButton\ntap " + kPanel +
                  "RestoreContainer/RestoreButton"),
              "");
    EXPECT_EQ(answers, "reject;restore;");
}

TEST_F(CloudActionPanelTest, AFailedUploadShowsTheFailureAndConfirmCloses) {
    Open(false);
    // No cloud was set up in this test, so the upload fails and the result view takes the place of
    // the backup view.
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "BackupContainer/UploadButton\nframes 2"), "");
    EXPECT_FALSE(Active(Panel()->BackupContainer));
    EXPECT_TRUE(Active(Panel()->ResultContainer));
    EXPECT_EQ(Panel()->ResultIcon->sprite().name, "icon_cloud_fail");
    EXPECT_EQ(Panel()->ResultText->text(), "Cloud save failed!");
    EXPECT_EQ(Panel()->ResultDescriptionText->text(),
              "Cloud save failed, go to Settings > iCloud to check if you have signed into iCloud.");
    EXPECT_EQ(Panel()->ConfirmButtonText->text(), "OKAY");
    // A failed upload must not leave a date behind, or the backup view would show a last upload
    // that did not happen.
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(CommonString::LastCloudSaveDate));
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "ResultContainer/ConfirmButton"), "");
    EXPECT_FALSE(Panel()->IsShowing());
}

TEST_F(CloudActionPanelTest, ASuccessfulUploadShowsTheTitleTwiceAndTheLastUpload) {
    UseCloud();
    Open(false);
    ASSERT_EQ(Run(std::string("tap ") + kPanel + "BackupContainer/UploadButton\nframes 2"), "");
    // The upload chooses the date itself, so the expected text is built from the stored value; the
    // check for an empty one keeps that comparison meaningful.
    const std::string date = Engine::Preferences::Shared().GetString(CommonString::LastCloudSaveDate);
    ASSERT_FALSE(date.empty());
    EXPECT_EQ(Panel()->ResultIcon->sprite().name, "icon_cloud");
    EXPECT_EQ(Panel()->ResultText->text(), "Cloud save success!");
    EXPECT_EQ(Panel()->ResultDescriptionText->text(), "Cloud save success!\nLast upload: " + date);
    EXPECT_TRUE(Engine::Files::Exists(CloudRecord()));
}

}  // namespace
