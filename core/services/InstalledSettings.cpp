/*
 * Reads a JSON settings file and hands out typed values, with a warning and a default where a
 * value does not fit. Load caches the last parsed file, Section and Sections step down into it,
 * and the typed readers go through Find. Objects made from one file share its parsed root and hold
 * a plain pointer into it, so the shared root must travel with that pointer. That pointer is
 * either null, meaning an absent section, or refers to a JSON object.
 */
#include "core/services/InstalledSettings.h"

#include <limits>
#include <optional>
#include <system_error>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace ZUV {

using nlohmann::json;

InstalledSettings::InstalledSettings(std::shared_ptr<const json> root, const json* value, std::string path)
    : root_(std::move(root)), value_(value), path_(std::move(path)) {}

namespace {

// A hand-edited settings file is small; anything larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

// What tells one state of a file from another: a file that changed is read again.
std::string Identity(const std::filesystem::path& file) {
    // A missing file or a folder gets an identity from its type, so its warning too is given once
    // and not on each load. A regular file counts as changed when its size or write time differs.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || status.type() != std::filesystem::file_type::regular)
        return "type " + std::to_string(static_cast<int>(status.type()));
    const auto size = std::filesystem::file_size(file, error);
    const auto written = std::filesystem::last_write_time(file, error).time_since_epoch().count();
    return std::to_string(size) + "@" + std::to_string(written);
}

// The root of the file, or null when it cannot be read or parsed (with one warning).
std::shared_ptr<const json> Read(const std::filesystem::path& file) {
    std::string why;
    const std::optional<std::string> text = Engine::Files::ReadRegularFile(file, kMaxFileBytes, why);
    // Parsing runs with exceptions off: malformed text yields a discarded value, which is no
    // object and so ends in the same warning as a list or a bare number.
    auto root = std::make_shared<const json>(text ? json::parse(*text, nullptr, false) : json());
    if (root->is_object()) return root;
    if (text) why = "it is not a JSON object";
    else if (why.empty()) why = "there is no such file";
    Engine::Log::Warning("settings cannot be read: " + file.string() + " (" + why + ")");
    return nullptr;
}

}  // namespace

InstalledSettings InstalledSettings::Load(const std::filesystem::path& file) {
    // Every reader of the game loads the same file: it is read, and a fault in it told, once.
    static std::filesystem::path lastFile;
    // Starts empty, which Identity never returns, so the first load always reads the file.
    static std::string lastIdentity;
    static std::shared_ptr<const json> lastRoot;
    // Taken before the file is read: if the file changes in between, the stored identity is the
    // older one and the next load reads again.
    const std::string identity = Identity(file);
    if (file != lastFile || identity != lastIdentity) {
        // Settings handed out earlier keep their own share of the previous root, so replacing it
        // here leaves them usable. A failed read stores null, and then all values read as
        // defaults.
        lastRoot = Read(file);
        lastFile = file;
        lastIdentity = identity;
    }
    return InstalledSettings(lastRoot, lastRoot.get(), "");
}

// Builds the dotted path used in warnings: "skins" and then "E0_ZUV" give "skins.E0_ZUV". The
// root's path is empty, so its keys get no leading dot.
std::string InstalledSettings::ChildPath(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::string InstalledSettings::PathOf(std::string_view key) const { return "settings " + ChildPath(key); }

template <class IsKind>
const json* InstalledSettings::Find(std::string_view key, std::string_view kind, IsKind isKind,
                                    std::string_view fallback) const {
    // An absent section was accepted when it was entered, so its values stay silent; the warnings
    // below are for sections that exist.
    if (!value_) return nullptr;
    const auto found = value_->find(key);
    if (found == value_->end()) {
        Engine::Log::Warning(PathOf(key) + " is missing; it reads as " + std::string(fallback));
        return nullptr;
    }
    if (!isKind(*found)) {
        Engine::Log::Warning(PathOf(key) + " is not " + std::string(kind) + "; it reads as " + std::string(fallback));
        return nullptr;
    }
    return &*found;
}

// Unlike Find, says nothing when the key is missing, since a whole section may be left out. The
// result still carries its path and can be queried further, giving defaults all the way down.
InstalledSettings InstalledSettings::Section(std::string_view key) const {
    if (!value_ || !value_->contains(key)) return InstalledSettings(root_, nullptr, ChildPath(key));
    const json& found = value_->at(key);
    if (!found.is_object()) {
        Engine::Log::Warning(PathOf(key) + " is not an object; it reads as empty");
        return InstalledSettings(root_, nullptr, ChildPath(key));
    }
    return InstalledSettings(root_, &found, ChildPath(key));
}

std::vector<InstalledSettings> InstalledSettings::Sections(std::string_view key) const {
    std::vector<InstalledSettings> sections;
    const json* list = Find(key, "a list", [](const json& v) { return v.is_array(); }, "empty");
    if (!list) return sections;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        // Numbered by place in the file's list, so the index in a warning stays right after an
        // earlier item has been left out.
        const std::string itemPath = ChildPath(key) + "[" + std::to_string(i) + "]";
        if (item.is_object()) sections.push_back(InstalledSettings(root_, &item, itemPath));
        else Engine::Log::Warning("settings " + itemPath + " is not an object; it is left out");
    }
    return sections;
}

std::string InstalledSettings::Text(std::string_view key, const std::string& fallback) const {
    const json* found = Find(key, "a text", [](const json& v) { return v.is_string(); }, "\"" + fallback + "\"");
    return found ? found->get<std::string>() : fallback;
}

bool InstalledSettings::Flag(std::string_view key, bool fallback) const {
    const json* found = Find(key, "true or false", [](const json& v) { return v.is_boolean(); },
                             fallback ? "true" : "false");
    return found ? found->get<bool>() : fallback;
}

int InstalledSettings::Integer(std::string_view key, int fallback) const {
    const json* found = Find(key, "a whole number",
                             [](const json& v) {
                                 // Non-negative numbers are parsed as unsigned and must be tested
                                 // as such first: 18446744073709551615 read as a signed 64-bit
                                 // value would be -1 and pass the range check below. 3000000000
                                 // exceeds the int maximum and gives the fallback, as does 1.0,
                                 // which is stored as floating point.
                                 if (v.is_number_unsigned())
                                     return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
                                 return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                        v.get<std::int64_t>() <= std::numeric_limits<int>::max();
                             },
                             std::to_string(fallback));
    return found ? found->get<int>() : fallback;
}

double InstalledSettings::Number(std::string_view key, double fallback) const {
    // Whole numbers are accepted too, so 5 reads as 5.0.
    const json* found = Find(key, "a number", [](const json& v) { return v.is_number(); }, std::to_string(fallback));
    return found ? found->get<double>() : fallback;
}

}  // namespace ZUV
