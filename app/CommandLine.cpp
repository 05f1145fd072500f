/*
 * Turns the program's arguments into a CommandLine and builds the help text, both from one table
 * of options. ParseCommandLine looks an argument up in that table, reads a value after it where
 * the table names one, and stops at the first argument it cannot accept. Numbers, screen sizes and
 * start times go through strict readers that refuse a text rather than use part of it. Paths are
 * stored as given, without a look at the disk, and the script commands are listed for the help
 * alone.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "platform/WallClock.h"

namespace ZuvApp {

namespace {

// Beyond this a side asks for frame buffers that no phone or tablet has.
constexpr int kMaxScreenSide = 4096;

// A row of the help, for options and script commands alike. For an option, an empty value also
// tells the parser to take no further argument, and the meaning is quoted in the message for a bad
// value.
struct Option {
    const char* name;
    const char* value;  // "" for a flag
    const char* meaning;
};

constexpr Option kOptions[] = {
    {"--headless", "", "no window: the game runs on a virtual clock, driven by --script"},
    {"--script", "FILE", "a file of at most 1 MiB, one command a line (# starts a comment); - reads standard input"},
    {"--data-dir", "DIR", "where the player's data lives"},
    {"--assets-dir", "DIR", "the packaged files; by default share/zuv beside the executable's folder"},
    {"--cloud-dir", "DIR", "a folder that stands in for the cloud backup store"},
    {"--screen", "WxH", "the screen size in pixels, each side 1 to 4096; by default 1080x1920"},
    {"--now", "T", "headless start time: Unix seconds or a local yyyy-MM-dd HH:mm:ss, in the years 1 to 9999"},
    {"--seed", "N", "a repeatable random stream, N from 0 to 18446744073709551615"},
    {"--check-content", "", "check the configuration database and exit: a finding a line, the translation "
                            "report in the data folder; 0 nothing found, 1 findings, 2 unreadable"},
    {"--content", "FILE", "the configuration database --check-content checks; by default the installed one"},
    {"--help", "", "print this help"},
};

// The script driver's commands, one line each.
constexpr Option kScriptCommands[] = {
    {"wait", "S", "advance the clock by S seconds (0 to 86400), in frames of 1/50 s"},
    {"frames", "N", "run N frames (0 to 4320000)"},
    {"seed", "N", "restart the random stream as --seed N starts it"},
    {"tap", "PATH", "click the centre of the object at PATH; fails when it is missing, inactive or covered"},
    {"tapat", "X Y", "click a screen point"},
    {"press", "PATH", "put the pointer down on the object at PATH"},
    {"drag", "DX DY S", "move the pressed pointer by DX, DY over S seconds (0 to 86400)"},
    {"release", "", "lift the pointer"},
    {"type", "PATH \"text\"", "focus the input field at PATH and type the text"},
    {"back", "", "press the back key"},
    {"pause", "", "pause the application"},
    {"resume", "", "resume the application"},
    {"expect", "PATH COND", "fail unless the object is active, inactive, focused, or has text \"...\""},
    {"dump", "[PATH]", "print the object tree under PATH with texts and active flags"},
    {"screenshot", "FILE", "save the window as PNG (window only)"},
    {"quit", "", "quit as the application would; the quit sequence saves"},
};

// Pads name and value to 18 characters so that the meanings line up: "--assets-dir DIR" is 16 long
// and gets 2 blanks. A head of 18 or more gets one blank, since the unsigned subtraction would
// otherwise wrap round.
std::string Listed(const Option& entry) {
    const std::string head = std::string(entry.name) + (*entry.value ? " " : "") + entry.value;
    return "  " + head + std::string(head.size() < 18 ? 18 - head.size() : 1, ' ') + entry.meaning + "\n";
}

const Option* Find(const std::string& name) {
    for (const Option& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

template <class T>
std::optional<T> Integer(const std::string& text) {
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" leaves ptr at the x and is refused, as are an empty
    // text, a leading blank or plus sign, and a value out of T's range. A minus sign is read for
    // signed types only, so "--seed -1" fails.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ParseScreen(const std::string& text, CommandLine& line) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = Integer<int>(text.substr(0, x));
    // The split is at the first x, so "800x600x2" gives "800" and "600x2", and the second is
    // refused as a number.
    const auto h = Integer<int>(text.substr(x + 1));
    const auto fits = [](const std::optional<int>& side) {
        return side && *side > 0 && *side <= kMaxScreenSide;
    };
    // Both sides are checked before either is stored, so a refused size leaves the line's own as
    // it was.
    if (!fits(w) || !fits(h)) return false;
    line.screenWidth = *w;
    line.screenHeight = *h;
    return true;
}

// Unix seconds, or a local "yyyy-MM-dd HH:mm:ss" (a 'T' may stand for the blank); in either form
// a time the calendar cannot hold is refused.
std::optional<std::int64_t> ParseNow(std::string text) {
    std::optional<std::int64_t> seconds = Integer<std::int64_t>(text);
    if (!seconds) {
        // Index 10 is the character just after the ten of "yyyy-MM-dd".
        if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
        const auto local = Engine::DateTime::Parse(text);
        // Checked before mktime, whose failure would read as a second before 1970.
        if (local && local->year >= 1 && local->year <= 9999) seconds = Engine::WallClock::FromLocal(*local);
    }
    if (!seconds || !Engine::WallClock::InCalendar(*seconds)) return std::nullopt;
    return seconds;
}

std::string Usage() {
    std::string usage = "usage: zuv";
    for (const Option& option : kOptions) {
        usage += std::string(" [") + option.name;
        if (*option.value) usage += std::string(" ") + option.value;
        usage += "]";
    }
    return usage;
}

}  // namespace

std::string Help() {
    std::string help = Usage() + "\n";
    for (const Option& option : kOptions) help += Listed(option);
    help += "script commands:\n";
    for (const Option& command : kScriptCommands) help += Listed(command);
    return help;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = Find(arg);
        if (!option) {
            error = "unknown argument " + arg + " (--help lists the options)";
            return std::nullopt;
        }
        if (!*option->value) {
            // A flag that is neither of the two named here sets headless, so a new flag in the
            // table needs its own case.
            bool& flag = arg == "--help" ? line.help : arg == "--check-content" ? line.checkContent : line.headless;
            flag = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--script --headless" names a script
        // "--headless" and sets no flag. A repeated option overwrites the earlier value.
        const std::string& value = args[++i];
        bool ok = true;
        if (arg == "--script") line.script = value;
        else if (arg == "--data-dir") line.dataDir = value;
        else if (arg == "--assets-dir") line.assetsDir = value;
        else if (arg == "--cloud-dir") line.cloudDir = value;
        else if (arg == "--content") line.content = value;
        else if (arg == "--screen") ok = ParseScreen(value, line);
        else if (arg == "--now") ok = (line.now = ParseNow(value)).has_value();
        else if (arg == "--seed") ok = (line.seed = Integer<std::uint64_t>(value)).has_value();
        if (!ok) {
            error = "bad value for " + arg + ": " + value + " (" + option->meaning + ")";
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace ZuvApp
