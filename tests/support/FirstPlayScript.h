#pragma once
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZuvTest {

// The parts of the first-play scripts in tests/scripts, split at their "# part NAME" lines: the first play
// (first_play.txt) and the tutorial's tool steps it meets later (tool_steps.txt).
class FirstPlayScript {
public:
    static constexpr const char* kToolSteps = "tool_steps.txt";

    // The text of the parts from `first` up to and including `last`.
    static std::string Parts(const std::string& first, const std::string& last, const std::string& file = "first_play.txt") {
        std::string script;
        bool playing = false;
        for (const auto& [name, text] : All(file)) {
            playing = playing || name == first;
            if (playing) script += text;
            if (name == last) break;
        }
        return script;
    }

private:
    using PartList = std::vector<std::pair<std::string, std::string>>;

    static const PartList& All(const std::string& file) {
        static std::map<std::string, PartList> read;
        const auto known = read.find(file);
        if (known != read.end()) return known->second;
        std::ifstream in(std::string(ZUV_SOURCE_DIR) + "/tests/scripts/" + file);
        PartList found;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("# part ", 0) == 0) found.emplace_back(line.substr(7), "");
            else if (!found.empty()) found.back().second += line + "\n";
        }
        return read.emplace(file, std::move(found)).first->second;
    }
};

}  // namespace ZuvTest
