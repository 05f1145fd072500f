#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// The device's preference store: typed values in a JSON file, written whole through a temporary
// file. A getter asked for another type than the stored one gives its default.
class Preferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    // A larger file is not this store's: it is set aside unread.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // Loads the file, after removing the temporary file of a save that was killed midway. One that
    // cannot be read (not a regular file, or larger than kMaxFileBytes) or parsed is renamed to
    // "<file>.bad-<n>", logged as a warning, and the store starts empty.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    // JSON holds no NaN or infinity: such a value is refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the values when they changed since the last load or save. False when the write
    // failed; they stay unsaved then and the previous file is untouched.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

    // The store the game uses: "prefs.json" in the data folder, loaded on first use.
    static Preferences& Shared();
    // Drops the shared store without saving; the next Shared() loads the file again.
    static void ResetShared();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void SetAside(std::string_view reason);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace Engine
