#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tavlek::iCloudService {

// A whole save: files and preference values, with a JSON text form. Keys keep the order in
// which they were first added.
class iCloudStoreData {
public:
    static constexpr const char* FileKey = "file";
    static constexpr const char* AttKey = "att";

    using Bytes = std::vector<std::uint8_t>;
    // What the Add operations store, and what the text reads back as: 64-bit integers, doubles
    // and null.
    using Value = std::variant<std::nullptr_t, int, float, std::int64_t, double, std::string>;
    using AttributeMap = nlohmann::ordered_map<std::string, Value>;
    using FileMap = nlohmann::ordered_map<std::string, Bytes>;

    const AttributeMap& AttValueDictionary() const { return _attValueDictionary; }
    const FileMap& FileDictionary() const { return _fileDictionary; }

    void AddIntValue(const std::string& key, int value);
    void AddFloatValue(const std::string& key, float value);
    void AddLongValue(const std::string& key, std::int64_t value);
    void AddStringValue(const std::string& key, const std::string& value);
    // False, logged, when the file cannot be read; the entry is not set then.
    bool AddFileValue(const std::string& key, const std::filesystem::path& filePath);
    void AddFileBytes(const std::string& key, Bytes bytes);

    // Nothing when both maps are empty.
    std::optional<std::string> GetiCloudData() const;
    // Adds what the text holds. False, logged, when it is no JSON object; an entry of a type no
    // save holds (a file that is no Base64 text, an attribute that is an object) is left out and
    // logged.
    bool EncodeFromiCloudString(const std::string& text);

    const Bytes* GetFileByKey(const std::string& key) const;
    // A stored value of another kind than the getter's gives its default, with a warning.
    std::int64_t GetLongByKey(const std::string& key) const;
    int GetIntByKey(const std::string& key) const;
    float GetFloatByKey(const std::string& key) const;
    std::string GetStringByKey(const std::string& key) const;
    bool HasAttKey(const std::string& key) const;
    bool HasFileKey(const std::string& key) const;

private:
    template <class... Kinds, class Default>
    Default Get(const std::string& key, Default defaultValue, const char* kind) const;

    AttributeMap _attValueDictionary;
    FileMap _fileDictionary;
};

}  // namespace Tavlek::iCloudService
