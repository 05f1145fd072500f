#include "app/CommandLine.h"

#include <charconv>

#include "platform/WallClock.h"

namespace ZuvApp {

namespace {

template <class T>
std::optional<T> Integer(const std::string& text) {
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ParseScreen(const std::string& text, CommandLine& line) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = Integer<int>(text.substr(0, x));
    const auto h = Integer<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return false;
    line.screenWidth = *w;
    line.screenHeight = *h;
    return true;
}

// Unix seconds, or a local "yyyy-MM-dd HH:mm:ss" (a 'T' may stand for the blank).
std::optional<std::int64_t> ParseNow(std::string text) {
    if (auto seconds = Integer<std::int64_t>(text)) return seconds;
    if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
    if (auto local = Engine::DateTime::Parse(text)) return Engine::WallClock::FromLocal(*local);
    return std::nullopt;
}

}  // namespace

const char* Usage() {
    return "usage: zuv [--headless] [--script FILE] [--data-dir DIR] [--assets-dir DIR] [--cloud-dir DIR] "
           "[--screen WxH] [--now T] [--seed N]";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            line.headless = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (arg == "--script") line.script = value;
        else if (arg == "--data-dir") line.dataDir = value;
        else if (arg == "--assets-dir") line.assetsDir = value;
        else if (arg == "--cloud-dir") line.cloudDir = value;
        else if (arg == "--screen") ok = ParseScreen(value, line);
        else if (arg == "--now") ok = (line.now = ParseNow(value)).has_value();
        else if (arg == "--seed") ok = (line.seed = Integer<std::uint64_t>(value)).has_value();
        else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + arg + ": " + value;
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace ZuvApp
