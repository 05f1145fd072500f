#include "platform/resources/SpriteTable.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/resources/Resources.h"

namespace Engine {

namespace {

using nlohmann::json;

struct Entry {
    SpriteRef sprite;
    std::string path;
    std::string glyph;
};

struct Table {
    std::filesystem::path loadedFrom;
    bool loaded = false;
    std::vector<Entry> entries;
};

Vector2 ReadPair(const json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw std::runtime_error("a pair of numbers is expected");
    return {value[0].get<float>(), value[1].get<float>()};
}

// "#RRGGBB" or "#RRGGBBAA".
Color ReadColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error("colour \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
    auto channel = [&](std::size_t i) {
        return static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.0f};
}

Entry ReadEntry(const json& item) {
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("size"))
        throw std::runtime_error("an entry needs a name and a size");
    Entry entry;
    entry.sprite.name = item["name"].get<std::string>();
    entry.sprite.size = ReadPair(item["size"]);
    // The table gives the pivot in pixels from the lower left corner; sprites keep it as a share.
    if (item.contains("pivot")) {
        const Vector2 pixels = ReadPair(item["pivot"]);
        const Vector2 size = entry.sprite.size;
        entry.sprite.pivot = {size.x != 0 ? pixels.x / size.x : 0.5f, size.y != 0 ? pixels.y / size.y : 0.5f};
    }
    entry.sprite.color = item.contains("color") ? ReadColor(item.value("color", "")) : Color{};
    entry.path = item.value("path", "");
    if (item.contains("glyph")) {
        if (!item["glyph"].is_string() || item["glyph"].get<std::string>().empty())
            throw std::runtime_error("a glyph is a text of one emoji");
        entry.glyph = item["glyph"].get<std::string>();
    }
    return entry;
}

void Load(Table& table) {
    table.entries.clear();
    const std::filesystem::path file = Resources::AssetsDirectory() / "sprites.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("The sprite table is missing: " + file.string());
        return;
    }
    json root;
    try {
        root = json::parse(in);
    } catch (const std::exception& error) {
        Log::Error("The sprite table is malformed: " + std::string(error.what()));
        return;
    }
    if (!root.is_array()) {
        Log::Error("The sprite table is malformed: a list is expected");
        return;
    }
    for (std::size_t i = 0; i < root.size(); ++i) {
        try {
            table.entries.push_back(ReadEntry(root[i]));
        } catch (const std::exception& error) {
            Log::Error("Sprite table entry " + std::to_string(i) + " skipped: " + error.what());
        }
    }
}

const std::vector<Entry>& Entries() {
    static Table table;
    if (!table.loaded || table.loadedFrom != Resources::AssetsDirectory()) {
        Load(table);
        table.loaded = true;
        table.loadedFrom = Resources::AssetsDirectory();
    }
    return table.entries;
}

template <class Match>
std::optional<SpriteRef> First(Match match) {
    for (const Entry& entry : Entries())
        if (match(entry)) return entry.sprite;
    return std::nullopt;
}

}  // namespace

std::optional<SpriteRef> SpriteTable::Find(const std::string& name) {
    return First([&](const Entry& e) { return e.sprite.name == name; });
}

std::string SpriteTable::Glyph(const std::string& name) {
    for (const Entry& entry : Entries())
        if (entry.sprite.name == name) return entry.glyph;
    return {};
}

std::optional<SpriteRef> SpriteTable::FindByPath(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return First([&](const Entry& e) { return e.path == path; });
}

std::vector<SpriteRef> SpriteTable::AllAtPath(const std::string& path) {
    std::vector<SpriteRef> sprites;
    if (path.empty()) return sprites;
    for (const Entry& entry : Entries())
        if (entry.path == path) sprites.push_back(entry.sprite);
    return sprites;
}

}  // namespace Engine
