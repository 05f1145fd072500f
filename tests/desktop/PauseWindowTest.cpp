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
#include "tests/support/TempDir.h"

// Last: X11 defines names such as None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game in a window of its own process, fed its script line by line on stdin.
class GameProcess {
public:
    explicit GameProcess(const fs::path& dataDir) {
        // A game that died must fail the test, not end it.
        signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const std::string errors = (dataDir.parent_path() / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (int fd : {in[1], out[0]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> args = {ZUV_EXECUTABLE, "--data-dir", dataDir.string(), "--assets-dir",
                                         ZUV_ASSETS_DIR, "--seed", "7", "--script", "-"};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, ZUV_EXECUTABLE, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~GameProcess() {
        Kill();
        close(input_);
        close(output_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Send(const std::string& lines) { return write(input_, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size()); }
    // Reads stdout until `marker` has come, or the time is up; true when it came.
    bool ReadUntil(const std::string& marker, std::chrono::seconds limit = std::chrono::seconds(180)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (read_.find(marker) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[4096];
            const ssize_t got = read(output_, buffer, sizeof buffer);
            if (got <= 0) return false;
            read_.append(buffer, static_cast<std::size_t>(got));
        }
        read_.erase(0, read_.find(marker) + marker.size());
        return true;
    }
    // As the system ends a process it will not wait for: no quit sequence runs.
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string read_;
};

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
    GameProcess game(data);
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
