#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZuvApp {

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool checkContent = false;
    std::string content;
    std::string script;
    std::string dataDir;
    std::string assetsDir;
    std::string cloudDir;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<std::int64_t> now;  // Unix seconds
    std::optional<std::uint64_t> seed;
};

// Parses the arguments; on a bad one, returns nothing and sets `error` to one line naming it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The usage line and a line for each option.
std::string Help();

}  // namespace ZuvApp
