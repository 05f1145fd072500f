/*
 * Holds a save as two ordered maps, one of attributes and one of file bytes, and turns them into
 * JSON text and back. Files travel as Base64. The text does not keep the exact number type: an int
 * comes back as a 64-bit integer and a float as a double, so the typed getters accept both forms.
 * Reading merges into what the maps already hold.
 */
#include "online/iCloudStoreData.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace Tavlek::iCloudService {

namespace {

using Json = nlohmann::ordered_json;

// The float's shortest decimal form, so 0.1f is written as 0.1 and not as its double expansion.
double ShortestDouble(float value) {
    char digits[32];
    // to_chars writes no terminator, and strtod needs one; the buffer leaves room for it.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    *end = '\0';
    return std::strtod(digits, nullptr);
}

Json ToJson(const iCloudStoreData::Value& value) {
    return std::visit(
        [](const auto& held) -> Json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, float>) return ShortestDouble(held);
            else return held;
        },
        value);
}

// The order of the tests matters. is_number_integer is also true for unsigned numbers, so those
// too large for int64 must be caught first: 9223372036854775808 becomes a double instead of
// wrapping to a negative value. Booleans, arrays and objects match no test and give nothing.
std::optional<iCloudStoreData::Value> FromJson(const Json& value) {
    if (value.is_null()) return iCloudStoreData::Value(nullptr);
    if (value.is_string()) return iCloudStoreData::Value(value.get<std::string>());
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return iCloudStoreData::Value(value.get<double>());
    if (value.is_number_integer()) return iCloudStoreData::Value(value.get<std::int64_t>());
    if (value.is_number_float()) return iCloudStoreData::Value(value.get<double>());
    return std::nullopt;
}

}  // namespace

void iCloudStoreData::AddIntValue(const std::string& key, int value) { _attValueDictionary[key] = value; }

void iCloudStoreData::AddFloatValue(const std::string& key, float value) { _attValueDictionary[key] = value; }

void iCloudStoreData::AddLongValue(const std::string& key, std::int64_t value) { _attValueDictionary[key] = value; }

void iCloudStoreData::AddStringValue(const std::string& key, const std::string& value) {
    _attValueDictionary[key] = value;
}

bool iCloudStoreData::AddFileValue(const std::string& key, const std::filesystem::path& filePath) {
    std::optional<Bytes> bytes = Engine::Files::ReadAllBytes(filePath);
    if (!bytes) {
        Engine::Log::Warning("cloud data: cannot read " + filePath.string() + " for " + key);
        return false;
    }
    AddFileBytes(key, std::move(*bytes));
    return true;
}

void iCloudStoreData::AddFileBytes(const std::string& key, Bytes bytes) { _fileDictionary[key] = std::move(bytes); }

std::optional<std::string> iCloudStoreData::GetiCloudData() const {
    if (_fileDictionary.empty() && _attValueDictionary.empty()) return std::nullopt;
    Json text = Json::object();
    // A section is written only when it has entries: a single int `level` of 3 gives
    // {"att":{"level":3}} with no file section.
    if (!_fileDictionary.empty()) {
        Json& files = text[FileKey] = Json::object();
        for (const auto& [key, bytes] : _fileDictionary) files[key] = Engine::Base64Encode(bytes);
    }
    if (!_attValueDictionary.empty()) {
        Json& attributes = text[AttKey] = Json::object();
        for (const auto& [key, value] : _attValueDictionary) attributes[key] = ToJson(value);
    }
    // Invalid UTF-8 in a string is replaced instead of making dump throw. The indent of -1 keeps
    // the text on one line.
    return text.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool iCloudStoreData::EncodeFromiCloudString(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // fails the next test.
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        Engine::Log::Warning("cloud data: the text is no JSON object");
        return false;
    }
    // A section that is missing or is no object is skipped without a warning, and the result is
    // still true. Entries found replace those of the same key and leave the others alone.
    if (const auto attributes = parsed.find(AttKey); attributes != parsed.end() && attributes->is_object()) {
        for (const auto& [key, value] : attributes->items()) {
            if (std::optional<Value> read = FromJson(value)) _attValueDictionary[key] = std::move(*read);
            else Engine::Log::Warning("cloud data: attribute " + key + " left out, it is no number or text");
        }
    }
    if (const auto files = parsed.find(FileKey); files != parsed.end() && files->is_object()) {
        for (const auto& [key, value] : files->items()) {
            std::optional<Bytes> bytes;
            if (value.is_string()) bytes = Engine::Base64Decode(value.get<std::string>());
            if (bytes) _fileDictionary[key] = std::move(*bytes);
            else Engine::Log::Warning("cloud data: file " + key + " left out, it is no Base64 text");
        }
    }
    return true;
}

// The pointer leads into the map, which keeps its entries in a vector: adding another file can
// move them and leave the pointer dangling.
const iCloudStoreData::Bytes* iCloudStoreData::GetFileByKey(const std::string& key) const {
    const auto found = _fileDictionary.find(key);
    return found == _fileDictionary.end() ? nullptr : &found->second;
}

// Tries the listed kinds in turn; a value holds just one, so at most one matches and is converted
// to the result type. A missing key gives the default silently, a value of another kind gives it
// with a warning.
template <class... Kinds, class Default>
Default iCloudStoreData::Get(const std::string& key, Default defaultValue, const char* kind) const {
    const auto found = _attValueDictionary.find(key);
    if (found == _attValueDictionary.end()) return defaultValue;
    std::optional<Default> result;
    const auto take = [&]<class Kind>() {
        if (const Kind* held = std::get_if<Kind>(&found->second)) result = static_cast<Default>(*held);
    };
    (take.template operator()<Kinds>(), ...);
    if (result) return *result;
    Engine::Log::Warning("cloud data: attribute " + key + " holds no " + kind);
    return defaultValue;
}

// Accepts both integer kinds, so a value added as int reads the same before and after a trip
// through the text. A float or double gives 0.
std::int64_t iCloudStoreData::GetLongByKey(const std::string& key) const {
    return Get<std::int64_t, int>(key, std::int64_t{0}, "integer");
}

int iCloudStoreData::GetIntByKey(const std::string& key) const {
    // Keeps the low 32 bits of a larger value: 4294967297 gives 1.
    return static_cast<int>(static_cast<std::uint32_t>(GetLongByKey(key)));
}

float iCloudStoreData::GetFloatByKey(const std::string& key) const {
    // Integers are not converted: an attribute held as integer 3 gives 0 and a warning.
    return Get<double, float>(key, 0.0f, "number");
}

std::string iCloudStoreData::GetStringByKey(const std::string& key) const {
    const auto found = _attValueDictionary.find(key);
    // A null reads as empty text without the warning that Get would log for it.
    if (found != _attValueDictionary.end() && std::holds_alternative<std::nullptr_t>(found->second)) return {};
    return Get<std::string>(key, std::string(), "text");
}

bool iCloudStoreData::HasAttKey(const std::string& key) const {
    return _attValueDictionary.find(key) != _attValueDictionary.end();
}

bool iCloudStoreData::HasFileKey(const std::string& key) const {
    return _fileDictionary.find(key) != _fileDictionary.end();
}

}  // namespace Tavlek::iCloudService
