#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ZUV {

// The installed "settings.json", or one section of it. Every value is checked for its type: a
// value of another type, or one missing from a section that is there, is a warning and reads as
// the caller's default. An absent section is an absent feature: its values read as their
// defaults without a word.
class InstalledSettings {
public:
    // A file that cannot be read (not a regular file, or over 1 MiB) or parsed is one warning, and
    // every value its default. The file is read once while it stays unchanged, so its readers
    // share that one warning.
    static InstalledSettings Load(const std::filesystem::path& file);

    InstalledSettings Section(std::string_view key) const;
    // The objects of an array.
    std::vector<InstalledSettings> Sections(std::string_view key) const;

    std::string Text(std::string_view key, const std::string& fallback = {}) const;
    bool Flag(std::string_view key, bool fallback) const;
    int Integer(std::string_view key, int fallback) const;
    double Number(std::string_view key, double fallback) const;

private:
    InstalledSettings(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value, std::string path);

    // The value at `key`, or null (with a warning when the section is there) when it is missing or
    // not of the kind `isKind` accepts.
    template <class IsKind>
    const nlohmann::json* Find(std::string_view key, std::string_view kind, IsKind isKind,
                               std::string_view fallback) const;
    std::string ChildPath(std::string_view key) const;
    std::string PathOf(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> root_;
    const nlohmann::json* value_ = nullptr;
    std::string path_;
};

}  // namespace ZUV
