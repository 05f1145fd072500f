#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/DataExceptions.h"
#include "data/TableSchema.h"

namespace Tavlek::Data {

// Record cache of a table whose rows are found by one record member.
template <auto KeyMember>
struct KeyedBy {
    template <class Record>
    class Storage {
    public:
        using Key = std::remove_cvref_t<decltype(std::declval<Record&>().*KeyMember)>;

        void Replace(const std::vector<std::shared_ptr<Record>>& rows) {
            std::unordered_map<Key, std::shared_ptr<Record>> records;
            for (const auto& row : rows) {
                if (!records.emplace((*row).*KeyMember, row).second) {
                    throw DuplicateKeyException("An item with the same key has already been added. Key: " +
                                                KeyText((*row).*KeyMember) + " (" + Record::Descriptor().Name() + ")");
                }
            }
            records_ = std::move(records);
        }

        // The cached record of the entity's key with the entity's values, or a new record
        // that is not cached.
        template <class Entity>
        std::shared_ptr<Record> Map(const Entity& entity) {
            Record values;
            entity.WriteColumns(values);
            if (const auto found = records_.find(values.*KeyMember); found != records_.end()) {
                *found->second = std::move(values);
                return found->second;
            }
            return std::make_shared<Record>(std::move(values));
        }

        void Add(const std::shared_ptr<Record>& record) { records_[(*record).*KeyMember] = record; }

        std::shared_ptr<Record> Find(const Key& key) const {
            const auto found = records_.find(key);
            return found == records_.end() ? nullptr : found->second;
        }

    private:
        static std::string KeyText(const Key& key) {
            if constexpr (std::is_same_v<Key, std::string>) return key;
            else return std::to_string(key);
        }

        std::unordered_map<Key, std::shared_ptr<Record>> records_;
    };
};

// Record cache of a table that the game reads as one row.
struct SingleRow {
    template <class Record>
    class Storage {
    public:
        void Replace(const std::vector<std::shared_ptr<Record>>& rows) { record_ = rows.empty() ? nullptr : rows.front(); }

        template <class Entity>
        std::shared_ptr<Record> Map(const Entity& entity) {
            if (!record_) record_ = std::make_shared<Record>();
            entity.WriteColumns(*record_);
            return record_;
        }

        void Add(const std::shared_ptr<Record>& record) { record_ = record; }

        const std::shared_ptr<Record>& Cached() const { return record_; }

    private:
        std::shared_ptr<Record> record_;
    };
};

}  // namespace Tavlek::Data
