/*
 * Cleans up and splits text for the developer tools, leaving the caller's string unchanged.
 */
#include "devtools/gui/DevText.h"

#include <algorithm>
#include <cctype>

namespace Kit {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for most negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // On all-blank text the two searches cross, and the guard gives an empty string.
    return first < last ? std::string(first, last) : std::string();
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // "a,,b" split at commas gives three parts, the middle one empty; empty text gives one
        // empty part.
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace Kit
