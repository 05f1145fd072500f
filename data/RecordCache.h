#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/TableSchema.h"
#include "platform/Log.h"

namespace Tavlek::Data {

// A second row under a key that must be unique: the first row is used, the file is left as it is.
inline void WarnDuplicateKey(std::string_view table, std::string_view key) {
    Engine::Log::Warning("table " + std::string(table) + ": a second row with the key " + std::string(key) +
                         " is ignored, the first is kept");
}

// Record cache of a table whose rows are found by one record member.
template <auto KeyMember>
struct KeyedBy {
    template <class Record>
    class Storage {
    public:
        using Key = std::remove_cvref_t<decltype(std::declval<Record&>().*KeyMember)>;

        // Caches the rows by key and returns those cached: of rows sharing a key, the first.
        std::vector<std::shared_ptr<Record>> Replace(std::vector<std::shared_ptr<Record>> rows) {
            std::unordered_map<Key, std::shared_ptr<Record>> records;
            std::vector<std::shared_ptr<Record>> kept;
            for (auto& row : rows) {
                if (records.emplace((*row).*KeyMember, row).second) kept.push_back(std::move(row));
                else WarnDuplicateKey(Record::Descriptor().Name(), KeyText((*row).*KeyMember));
            }
            records_ = std::move(records);
            return kept;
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

        // What Map would overwrite for the entity, so that a write that fails can put it back.
        template <class Entity>
        std::optional<Record> Before(const Entity& entity) const {
            Record values;
            entity.WriteColumns(values);
            const auto found = records_.find(values.*KeyMember);
            return found == records_.end() ? std::nullopt : std::optional<Record>(*found->second);
        }

        void Restore(const std::shared_ptr<Record>& mapped, std::optional<Record> before) {
            if (before) *mapped = std::move(*before);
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
        std::vector<std::shared_ptr<Record>> Replace(std::vector<std::shared_ptr<Record>> rows) {
            record_ = rows.empty() ? nullptr : rows.front();
            return rows;
        }

        template <class Entity>
        std::shared_ptr<Record> Map(const Entity& entity) {
            if (!record_) record_ = std::make_shared<Record>();
            entity.WriteColumns(*record_);
            return record_;
        }

        template <class Entity>
        std::optional<Record> Before(const Entity&) const {
            return record_ ? std::optional<Record>(*record_) : std::nullopt;
        }

        void Restore(const std::shared_ptr<Record>&, std::optional<Record> before) {
            if (before) *record_ = std::move(*before);
            else record_ = nullptr;
        }

        void Add(const std::shared_ptr<Record>& record) { record_ = record; }

        const std::shared_ptr<Record>& Cached() const { return record_; }

    private:
        std::shared_ptr<Record> record_;
    };
};

}  // namespace Tavlek::Data
