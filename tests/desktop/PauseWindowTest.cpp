#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/desktop/TestWindow.h"
#include "tests/support/FirstPlayScript.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

// Last: X11 defines names such as None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

// The X window of another process, found by the id its toolkit records on it.
Window WindowOf(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (pidAtom == None || !XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &value) == Success &&
            items == 1 && *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(pid))
            found = children[i];
        if (value) XFree(value);
    }
    if (children) XFree(children);
    return found;
}

// One text value that the committed database holds: what the next start would find, a journal
// left behind rolled back. A failure reads as its message.
std::string Committed(const fs::path& file, const std::string& query) {
    sqlite3* db = nullptr;
    std::string value;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        value = std::string("error: ") + sqlite3_errmsg(db);
    else if (const int step = sqlite3_step(statement); step != SQLITE_ROW)
        value = "error: " + std::to_string(step) + " " + sqlite3_errmsg(db);
    else if (sqlite3_column_text(statement, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PauseWindowTest, AMinimisedGameHasCommittedEverythingWhenItIsKilled) {
    if (!ZuvTest::TestWindow::HasDisplay()) GTEST_SKIP() << "no display";
    ZUV::Testing::TempDir dir;
    const fs::path data = dir / "data";
    ZuvTest::GameProcess game({"--data-dir", data.string(), "--seed", "7"}, dir / "stderr.txt");
    ASSERT_GT(game.Pid(), 0);
    // The new player named; the dump marks that the game has played that far.
    ASSERT_TRUE(game.Send(ZuvTest::FirstPlayScript::Parts("create", "enter") + "wait 2\ndump UpdateManager\n"));
    ASSERT_TRUE(game.ReadUntil("UpdateManager")) << ReadText(dir / "stderr.txt");
    const fs::path database = data / "user.gamedata";
    const std::string signOutBefore = Committed(database, "SELECT sign_out_time FROM user_data");
    ASSERT_EQ(signOutBefore.rfind("error", 0), std::string::npos) << signOutBefore;

    // Minimised as a window manager does it: the window is unmapped.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window window = WindowOf(display, game.Pid());
    ASSERT_NE(window, 0u);
    XUnmapWindow(display, window);
    XFlush(display);
    ASSERT_TRUE(game.Send("wait 1\ndump UpdateManager\n"));
    ASSERT_TRUE(game.ReadUntil("UpdateManager")) << ReadText(dir / "stderr.txt");
    game.Kill();
    XCloseDisplay(display);

    EXPECT_NE(ReadText(data / "zuv.log").find("pause game"), std::string::npos);
    EXPECT_EQ(Committed(database, "SELECT name FROM user_data"), "Ana") << ReadText(dir / "stderr.txt");
    // The pause's own commit: the sign-out time of the moment it went away.
    EXPECT_NE(Committed(database, "SELECT sign_out_time FROM user_data"), signOutBefore);
}

}  // namespace
