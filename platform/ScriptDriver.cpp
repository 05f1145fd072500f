/*
 * Runs a text script against the game, one command per line, from a file, a string or standard
 * input. Each line is split into tokens, the first is looked up in a shared command table, and the
 * rest go to the command as arguments. Commands and conditions answer with an error text, or with
 * nothing on success; the first error is printed with its line number and ends the run. Commands
 * that let time pass step the application themselves, so the game advances between lines only as
 * far as the script asks.
 */
#include "platform/ScriptDriver.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Hierarchy.h"
#include "platform/QuitAwareInput.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Utf8.h"

namespace Engine {

namespace {

constexpr long kMaxWaitSeconds = ScriptDriver::kMaxWaitSeconds;
// The frames command steps 0.02 seconds, so 50 frames make one second and both limits span the
// same time.
constexpr long kMaxFrames = kMaxWaitSeconds * 50;
// A device or a stray file must not be read forever.
constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

template <class T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12x" stops before the end and is refused, as are an
    // empty text and a value too large for T.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::string> Arity(const std::vector<std::string>& args, std::size_t min, std::size_t max) {
    if (args.size() < min || args.size() > max) return std::string("wrong number of arguments");
    return std::nullopt;
}

std::optional<std::string> Wait(const std::vector<std::string>& args) {
    if (auto bad = Arity(args, 1, 1)) return bad;
    const auto seconds = Number<double>(args[0]);
    // Also false for NaN.
    if (!seconds || !(*seconds >= 0 && *seconds <= static_cast<double>(kMaxWaitSeconds)))
        return "not a number of seconds from 0 to " + std::to_string(kMaxWaitSeconds) + ": " + args[0];
    Application::RunFor(*seconds);
    return std::nullopt;
}

std::optional<std::string> Frames(const std::vector<std::string>& args) {
    if (auto bad = Arity(args, 1, 1)) return bad;
    const auto count = Number<long>(args[0]);
    if (!count || *count < 0 || *count > kMaxFrames)
        return "not a frame count from 0 to " + std::to_string(kMaxFrames) + ": " + args[0];
    // A quit during the loop ends it early and still counts as success.
    for (long i = 0; i < *count && !Application::IsQuitting(); ++i) Application::Step(0.02);
    return std::nullopt;
}

// A script that quits and restarts the game meets the same draws afterwards only if it can restart the stream.
std::optional<std::string> Seed(const std::vector<std::string>& args) {
    if (auto bad = Arity(args, 1, 1)) return bad;
    const auto seed = Number<std::uint64_t>(args[0]);
    if (!seed) return "not a seed from 0 to 18446744073709551615: " + args[0];
    Random::SetSource(std::make_shared<SeededRandomSource>(*seed));
    return std::nullopt;
}

std::optional<std::string> Expect(const std::vector<std::string>& args) {
    if (args.size() < 2) return std::string("expect needs a path and a condition");
    GameObject* object = ScriptDriver::Resolve(args[0]);
    const std::string& what = args[1];
    if (what == "active" || what == "inactive") {
        if (auto bad = Arity(args, 2, 2)) return bad;
        if (!object) return "no object at " + args[0];
        const bool wanted = what == "active";
        if (object->activeInHierarchy() != wanted)
            return args[0] + " is " + (wanted ? "inactive" : "active");
        return std::nullopt;
    }
    // The object may be null here; unlike active and inactive, a registered condition decides for
    // itself what a missing object means.
    if (const ScriptDriver::Condition* condition = ScriptDriver::FindCondition(what))
        return (*condition)(object, args[0], std::vector<std::string>(args.begin() + 2, args.end()));
    return "unknown condition: " + what;
}

std::optional<std::string> DumpCommand(const std::vector<std::string>& args) {
    if (auto bad = Arity(args, 0, 1)) return bad;
    GameObject* root = nullptr;
    // A path that finds nothing is an error, because a null root would dump the whole tree
    // instead.
    if (!args.empty() && !(root = ScriptDriver::Resolve(args[0]))) return "no object at " + args[0];
    ScriptDriver::Dump(std::cout, root);
    return std::nullopt;
}

std::optional<std::string> Simple(const std::vector<std::string>& args, void (*action)()) {
    if (auto bad = Arity(args, 0, 0)) return bad;
    action();
    return std::nullopt;
}

// Why the script cannot be run, or nothing when `text` holds it.
std::optional<std::string> ReadScript(const std::string& path, std::string& text) {
    std::error_code error;
    // Opening a folder can succeed on Linux and fail only at the read, so it is ruled out first. A
    // missing path is no folder and fails at the open below.
    if (std::filesystem::is_directory(path, error)) return std::string("the script cannot be read: it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string("the script cannot be read");
    // One byte more than allowed tells a full file from one too long: exactly 1048576 bytes pass,
    // while 1048577 are refused without reading the rest.
    text.resize(kMaxScriptBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early sets the fail bit too, so only the bad bit tells a real read error.
    if (in.bad()) return std::string("the script cannot be read");
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) return std::string("the script is longer than 1 MiB");
    return std::nullopt;
}

// Control bytes as "\xHH": a stray NUL or escape sequence must not reach the terminal raw, and
// the error stays one line.
std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    for (const char c : text) {
        // Unsigned, so the bytes of UTF-8 characters, from 0x80 up, pass unchanged and the shift
        // gives an index from 0 to 15. Byte 0x1b becomes "\x1b".
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            escaped += c;
            continue;
        }
        escaped += "\\x";
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 0x0f];
    }
    return escaped;
}

// A whole line of a stray file would flood the terminal; the cut never splits a character.
std::string Echoed(const std::string& text) {
    if (text.size() <= ScriptDriver::kMaxEchoedBytes) return Escaped(text);
    // Cut before escaping, so the limit counts bytes of the original text and the printed form can
    // be longer. The size in brackets is that of the whole text.
    return Escaped(text.substr(0, Utf8CharacterStart(text, ScriptDriver::kMaxEchoedBytes))) + "... (" +
           std::to_string(text.size()) + " bytes)";
}

// A program driving the game from a pipe decides its next command from what the last one printed.
void FlushOutput(std::ostream& errors) {
    std::cout.flush();
    errors.flush();
}

// Into a buffer written at once: a stream write per item costs more than the whole tree.
void DumpObject(std::string& out, GameObject& object, std::size_t depth) {
    // Two spaces per level, children following their parent in order.
    out.append(depth * 2, ' ').append(object.name()).append(object.activeInHierarchy() ? " [active]" : " [inactive]");
    for (const auto& component : object.components())
        if (std::string text = component->DumpText(); !text.empty()) out.append(" \"").append(text).append("\"");
    out += '\n';
    for (std::size_t i = 0; i < object.childCount(); ++i) DumpObject(out, *object.GetChild(i), depth + 1);
}

}  // namespace

std::map<std::string, ScriptDriver::Command>& ScriptDriver::Commands() {
    // Shared by all drivers and built on first use, so commands can be added before a driver
    // exists.
    static std::map<std::string, Command> commands;
    return commands;
}

// A name already in the table keeps its command, so one added earlier takes precedence over the
// built-in; AddCommand, in contrast, replaces.
ScriptDriver::ScriptDriver() {
    auto& commands = Commands();
    commands.try_emplace("wait", Wait);
    commands.try_emplace("frames", Frames);
    commands.try_emplace("seed", Seed);
    commands.try_emplace("expect", Expect);
    commands.try_emplace("dump", DumpCommand);
    commands.try_emplace("pause", [](const auto& a) { return Simple(a, [] { Application::SetPaused(true); }); });
    commands.try_emplace("resume", [](const auto& a) { return Simple(a, [] { Application::SetPaused(false); }); });
    commands.try_emplace("quit", [](const auto& a) { return Simple(a, [] { Application::Quit(); }); });
}

std::map<std::string, ScriptDriver::Condition>& ScriptDriver::Conditions() {
    static std::map<std::string, Condition> conditions;
    return conditions;
}

void ScriptDriver::AddCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

std::vector<std::string> ScriptDriver::CommandNames() {
    std::vector<std::string> names;
    for (const auto& [name, command] : Commands()) names.push_back(name);
    return names;
}

void ScriptDriver::AddCondition(const std::string& name, Condition condition) {
    Conditions()[name] = std::move(condition);
}

// The pointer stays valid while other conditions are added, as map entries do not move.
const ScriptDriver::Condition* ScriptDriver::FindCondition(const std::string& name) {
    auto it = Conditions().find(name);
    return it == Conditions().end() ? nullptr : &it->second;
}

// Splits at spaces, tabs and carriage returns, which also takes care of CRLF lines. A # or a quote
// is special only where a token begins: a#b is one token. The line say "a \"b\"" # x gives the
// tokens say and a "b". Empty quotes give an empty token, and a missing closing quote ends the
// token at the end of the line.
std::vector<std::string> ScriptDriver::Tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            std::string token;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // Inside quotes a backslash makes the next character literal, so \n gives a plain
                // n, not a line break.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                token += line[i];
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            tokens.push_back(line.substr(start, i - start));
        }
    }
    return tokens;
}

GameObject* ScriptDriver::Resolve(const std::string& path) {
    // The path as written goes first, so a root object named like the scene is still found.
    // Otherwise, in scene Menu, the path Menu/Panel is tried again as Panel.
    if (GameObject* found = GameObject::FindByPath(path)) return found;
    const std::string& scene = SceneManager::ActiveSceneName();
    if (!scene.empty() && path.rfind(scene + "/", 0) == 0) return GameObject::FindByPath(path.substr(scene.size() + 1));
    return nullptr;
}

void ScriptDriver::Dump(std::ostream& out, GameObject* root) {
    std::string text;
    if (root) {
        DumpObject(text, *root, 0);
    } else {
        Hierarchy::ForEachRoot([&](GameObject& object) {
            DumpObject(text, object, 0);
            return true;
        });
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Gives 2 if the script cannot be read, 1 after a failed line, and 0 at the end of the input or on
// quitting.
int ScriptDriver::RunFile(const std::string& path, std::ostream& errors) {
    if (path == kStandardInput) {
        // A quit signal ends the wait for the next line; the caller's quit sequence follows.
        QuitAwareInput input(STDIN_FILENO);
        std::istream lines(&input);
        return RunStream(lines, "stdin", errors);
    }
    std::string text;
    if (const std::optional<std::string> why = ReadScript(path, text)) {
        errors << path << ": " << *why << '\n';
        return 2;
    }
    return RunText(text, path, errors);
}

int ScriptDriver::RunText(const std::string& text, const std::string& name, std::ostream& errors) {
    std::istringstream lines(text);
    return RunStream(lines, name, errors);
}

int ScriptDriver::RunStream(std::istream& lines, const std::string& name, std::ostream& errors) {
    std::string line;
    int number = 0;
    // Quitting is tested before the read, so after a quit command no further line is waited for.
    while (!Application::IsQuitting() && std::getline(lines, line)) {
        // Blank and comment lines count as well, so the number in an error matches the line in an
        // editor.
        ++number;
        std::vector<std::string> tokens = Tokenize(line);
        if (tokens.empty()) continue;
        const std::string command = tokens.front();
        tokens.erase(tokens.begin());
        auto it = Commands().find(command);
        std::optional<std::string> error =
            it == Commands().end() ? std::optional<std::string>("unknown command: " + command) : it->second(tokens);
        if (error) errors << Escaped(name) << ":" << number << ": " << Echoed(*error) << '\n';
        // Comes before the return, so the output of a failing line is flushed too.
        FlushOutput(errors);
        if (error) return 1;
    }
    return 0;
}

}  // namespace Engine
