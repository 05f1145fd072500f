#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// Runs a session script: one command a line, '#' starts a comment. A failing command
// reports "FILE:LINE: why" and ends the run with status 1; a file that cannot be read, a
// folder or a file over 1 MiB gives 2. `wait` (and a `drag`) takes 0 to 86400 seconds, `frames`
// 0 to 4320000; `seed N` restarts the random stream as `--seed N` starts it. An echoed line is cut
// to `kMaxEchoedBytes`.
class ScriptDriver {
public:
    // Longer than a day, a wait or a run of frames is a typing slip, not a session.
    static constexpr long kMaxWaitSeconds = 86400;
    static constexpr std::size_t kMaxEchoedBytes = 200;

    // Returns an error text, or nothing when the command held.
    using Command = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    ScriptDriver();
    // Later modules add their commands (tap, type, screenshot...).
    static void AddCommand(const std::string& name, Command command);
    // A condition of `expect PATH NAME ARGS...`: gets the object (null when the path finds
    // none), the path as written and the ARGS; returns why it fails, or nothing.
    using Condition = std::function<std::optional<std::string>(GameObject* object, const std::string& path,
                                                               const std::vector<std::string>& args)>;
    static void AddCondition(const std::string& name, Condition condition);
    static const Condition* FindCondition(const std::string& name);
    // Every command registered so far, in name order.
    static std::vector<std::string> CommandNames();

    // "-" reads the commands from standard input as they arrive.
    static constexpr const char* kStandardInput = "-";
    int RunFile(const std::string& path, std::ostream& errors);
    int RunText(const std::string& text, const std::string& name, std::ostream& errors);
    // Runs each command as soon as its line is read and flushes what it printed.
    int RunStream(std::istream& lines, const std::string& name, std::ostream& errors);

    // "MainScene/HUD/Button": a path from a root; the active scene's name may lead it.
    static GameObject* Resolve(const std::string& path);
    static std::vector<std::string> Tokenize(const std::string& line);
    // The tree under `root` (or every root), one object a line.
    static void Dump(std::ostream& out, GameObject* root);

private:
    static std::map<std::string, Command>& Commands();
    static std::map<std::string, Condition>& Conditions();
};

}  // namespace Engine
