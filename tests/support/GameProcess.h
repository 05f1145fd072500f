#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace ZuvTest {

// The game in a process of its own, fed its script line by line on stdin (`--script -`).
class GameProcess {
public:
    // `options` follow the executable; stderr goes to the file `errors`, or, without one, to a pipe
    // that Finish reads.
    explicit GameProcess(std::vector<std::string> options, const std::filesystem::path& errors = {}) {
        // A game that died must fail the test, not end it.
        signal(SIGPIPE, SIG_IGN);
        int in[2], out[2], err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        if (errors.empty()) posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        else posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (int fd : {in[1], out[0], err[0]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> args = {ZUV_EXECUTABLE, "--assets-dir", ZUV_ASSETS_DIR, "--script", "-"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, ZUV_EXECUTABLE, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        for (int fd : {in[0], out[1], err[1]}) close(fd);
        input_ = in[1];
        output_ = out[0];
        errors_ = err[0];
    }
    ~GameProcess() {
        Kill();
        for (int fd : {input_, output_, errors_})
            if (fd >= 0) close(fd);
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
    // Ends the script and waits for the game to end: its exit status (-1 when a signal ended it),
    // with what it wrote to a stderr pipe in `errors`.
    int Finish(std::string& errors) {
        close(input_);
        input_ = -1;
        char buffer[4096];
        for (ssize_t got; (got = read(errors_, buffer, sizeof buffer)) > 0;) errors.append(buffer, static_cast<std::size_t>(got));
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    int errors_ = -1;
    std::string read_;
};

}  // namespace ZuvTest
