#pragma once
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ZuvTest {

// The parts of the first-play script (tests/scripts/first_play.txt), split at its "# part NAME" lines.
class FirstPlayScript {
public:
    // The text of the parts from `first` up to and including `last`.
    static std::string Parts(const std::string& first, const std::string& last) {
        std::string script;
        bool playing = false;
        for (const auto& [name, text] : All()) {
            playing = playing || name == first;
            if (playing) script += text;
            if (name == last) break;
        }
        return script;
    }

private:
    static const std::vector<std::pair<std::string, std::string>>& All() {
        static const auto parts = [] {
            std::ifstream in(std::string(ZUV_SOURCE_DIR) + "/tests/scripts/first_play.txt");
            std::vector<std::pair<std::string, std::string>> found;
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("# part ", 0) == 0) found.emplace_back(line.substr(7), "");
                else if (!found.empty()) found.back().second += line + "\n";
            }
            return found;
        }();
        return parts;
    }
};

}  // namespace ZuvTest
