/*
 * Reads a JSON object into a typed map at construction, serves getters and setters from memory,
 * and writes the whole map back on Save once a change has set dirty_. Loading is all or nothing:
 * one value the map cannot hold sets the file aside and leaves the store empty.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/Files.h"
#include "platform/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Preferences>& SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

// Expects an integer. Unsigned values are tested apart because a huge one would wrap when read as
// signed: 18446744073709551615 would become -1 and pass.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// The stored form of a JSON value, or nullopt for a value the store cannot hold.
template <class Stored>
std::optional<Stored> ValueOf(const nlohmann::json& value) {
    // The way a number is written decides its type: 3 loads as an int and 3.0 as a float, so
    // GetFloat on a stored 3 gives the default.
    if (value.is_number_integer()) {
        if (!FitsInt(value)) return std::nullopt;
        return Stored(static_cast<int>(value.get<std::int64_t>()));
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 1e39 is finite as a double but beyond the float range of about 3.4e38, so it is refused
        // before the cast.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return Stored(static_cast<float>(number));
    }
    if (value.is_string()) return Stored(value.get<std::string>());
    // Booleans, null, arrays and nested objects end here, and make Load reject the whole file.
    return std::nullopt;
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) { Load(); }

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    // get_if gives null when another type is stored, so getters treat that like a missing key,
    // although HasKey is still true.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("preference " + std::string(key) + " not set: the value is not a finite number");
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
    // A key may change its type: the new value replaces the old one whatever it held. Setting an
    // equal value also marks the store as changed.
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Deleting a missing key leaves dirty_ alone and so causes no write.
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    if (!dirty_) return true;
    // Starting from an object makes an empty store save as {}; a default JSON value would be
    // written as null, which Load rejects.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&](const auto& v) { document[key] = v; }, value);
    }
    // Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole save.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!Files::WriteAllText(file_, text)) return false;
    dirty_ = false;
    return true;
}

void Preferences::Load() {
    Files::RemoveLeftovers(file_);
    std::string why;
    const std::optional<std::string> text = Files::ReadRegularFile(file_, kMaxFileBytes, why);
    // No text and no reason counts as nothing to load: the store starts empty, with no message and
    // no renaming.
    if (!text && why.empty()) return;
    if (!text) return SetAside("cannot be read (" + why + ")");
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) return SetAside("is not valid JSON");
    if (!document.is_object()) return SetAside("does not hold a JSON object");
    for (const auto& [key, value] : document.items()) {
        std::optional<Value> stored = ValueOf<Value>(value);
        if (!stored) {
            // Entries read before the bad one are already in the map and must go too, or the store
            // would hold part of a rejected file.
            values_.clear();
            return SetAside("holds a value of a kind preferences cannot have under \"" + key + "\"");
        }
        // Stored directly and not through Set, so dirty_ stays false and a Save right after
        // loading writes nothing.
        values_.emplace(key, std::move(*stored));
    }
}

void Preferences::SetAside(std::string_view reason) {
    fs::path aside;
    std::error_code error;
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".bad-" + std::to_string(n);
        // Takes the first free number: with .bad-1 and .bad-2 present, .bad-3. An error also ends
        // the search, which might otherwise never finish; the rename then sets the error anew.
        if (!fs::exists(aside, error) || error) break;
    }
    fs::rename(file_, aside, error);
    if (error) {
        Log::Error("preferences file " + file_.string() + " " + std::string(reason) + " and cannot be set aside (" +
                   error.message() + "); starting with empty preferences, the next save replaces it");
        return;
    }
    Log::Warning("preferences file " + file_.string() + " " + std::string(reason) + "; set aside as " +
                 aside.string() + ", starting with empty preferences");
}

// The reference is valid until ResetShared destroys the store, so do not keep it across that call.
Preferences& Preferences::Shared() {
    std::unique_ptr<Preferences>& shared = SharedSlot();
    if (!shared) shared = std::make_unique<Preferences>(Files::Resolve(kFileName));
    return *shared;
}

void Preferences::ResetShared() { SharedSlot().reset(); }

}  // namespace Engine
