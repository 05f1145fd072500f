/*
 * Keeps one process-wide table of build settings by skin and parses dotted version strings. Add
 * fills the table and Get reads it, both throwing on misuse, while FindCurrent and CurrentVersion
 * accept a current skin that has no entry.
 */
#include "core/services/ApplicationDetails.h"

#include <charconv>
#include <stdexcept>

namespace Tavlek {

ApplicationSkin ApplicationDetails::CurrentSkin = ApplicationSkin::E0_ZUV;

// The name also serves as the skin's key in the settings file, so changing it changes which
// section is read.
const char* ApplicationSkinName(ApplicationSkin skin) {
    switch (skin) {
        case ApplicationSkin::E0_ZUV: return "E0_ZUV";
    }
    return "";
}

// A function-local static is built on first use, so the table is ready even for calls made during
// static initialization.
std::map<ApplicationSkin, std::shared_ptr<ApplicationDetails>>& ApplicationDetails::Presets() {
    static std::map<ApplicationSkin, std::shared_ptr<ApplicationDetails>> presets;
    return presets;
}

std::vector<int> ApplicationDetails::GetApplicationVersion(const std::string& version) {
    std::optional<std::vector<int>> numbers = TryGetApplicationVersion(version);
    if (!numbers) throw std::invalid_argument("Input string was not in a correct format.");
    return std::move(*numbers);
}

std::optional<std::vector<int>> ApplicationDetails::TryGetApplicationVersion(const std::string& version) {
    const std::string text = version.empty() ? "0.0.0" : version;
    std::vector<int> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        const std::string piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int value = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
        numbers.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    while (numbers.size() < 3) numbers.push_back(0);
    return numbers;
}

bool ApplicationDetails::Has(ApplicationSkin skin) { return Presets().contains(skin); }

std::shared_ptr<ApplicationDetails> ApplicationDetails::FindCurrent() {
    return Has(CurrentSkin) ? Get(CurrentSkin) : nullptr;
}

std::string ApplicationDetails::CurrentVersion() {
    const auto details = FindCurrent();
    return details ? details->ApplicationVersion : std::string();
}

void ApplicationDetails::Add(ApplicationSkin skin, std::shared_ptr<ApplicationDetails> details) {
    if (Has(skin)) throw std::invalid_argument(std::string("An item with the same key has already been added. Key: ") +
                                               ApplicationSkinName(skin));
    Presets()[skin] = std::move(details);
}

// The reference points into the table: adding other skins leaves it valid, ClearPresets does not.
// FindCurrent returns a copy of the pointer instead.
const std::shared_ptr<ApplicationDetails>& ApplicationDetails::Get(ApplicationSkin skin) {
    auto it = Presets().find(skin);
    if (it == Presets().end())
        throw std::out_of_range(std::string("The given key was not present in the dictionary: ") +
                                ApplicationSkinName(skin));
    return it->second;
}

void ApplicationDetails::ClearPresets() { Presets().clear(); }

}  // namespace Tavlek
