#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "data/DataExceptions.h"
#include "rules/ContentRows.h"

namespace ZUV::Services {

// Rows of a content table keyed by one column. The rows stay in the order they were added, so
// walking the dictionary walks the table.
template <class Key, class Entity>
class ContentDictionary {
public:
    using Row = std::shared_ptr<Entity>;

    // Every row under the key keyOf gives it; a key met twice fails the whole fill.
    template <class KeyOf>
    static ContentDictionary FromRows(const ContentList<Entity>& rows, KeyOf keyOf) {
        ContentDictionary dictionary;
        for (const Row& row : rows) dictionary.Add(Key(std::invoke(keyOf, *row)), row);
        return dictionary;
    }

    // The same, but of rows sharing a key the first is kept, and onRepeat gets the key of each
    // later one as text.
    template <class KeyOf, class OnRepeat>
    static ContentDictionary FromRowsKeepingFirst(const ContentList<Entity>& rows, KeyOf keyOf, OnRepeat onRepeat) {
        ContentDictionary dictionary;
        for (const Row& row : rows) {
            const Key key(std::invoke(keyOf, *row));
            if (dictionary.Find(key)) onRepeat(KeyText(key));
            else dictionary.Add(key, row);
        }
        return dictionary;
    }

    void Add(const Key& key, Row row) {
        if (!index_.emplace(key, rows_.size()).second) {
            throw Tavlek::Data::DuplicateKeyException("An item with the same key has already been added. Key: " +
                                                      KeyText(key));
        }
        rows_.push_back(std::move(row));
    }

    // The row of the key, or nothing.
    Row Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : rows_[found->second];
    }

    const ContentList<Entity>& Values() const { return rows_; }
    std::size_t Size() const { return rows_.size(); }

private:
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_convertible_v<Key, std::string>) return key;
        else return std::to_string(key);
    }

    ContentList<Entity> rows_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace ZUV::Services
