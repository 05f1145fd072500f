#pragma once
#include <string>
#include <vector>

namespace Kit {

// Text helpers of the developer tools (ASCII case and blanks).
std::string Lower(std::string text);
std::string Trimmed(const std::string& text);
// The parts between every `separator`; no separator gives the whole text as one part.
std::vector<std::string> SplitAt(const std::string& text, char separator);

}  // namespace Kit
