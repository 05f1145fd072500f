/*
 * Keeps a vector, which owns the records and their order, beside a hash set of raw pointers that
 * answers membership without a scan; Add, Remove and Clear change both together.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "data/IDataAccessObject.h"

namespace Tavlek::Data {

// Records by identity, each at most once, enumerated in the order they were added.
class RecordSet {
public:
    using Record = std::shared_ptr<IDataAccessObject>;

    bool Contains(const Record& record) const { return members_.contains(record.get()); }

    void Add(const Record& record) {
        if (members_.insert(record.get()).second) records_.push_back(record);
    }

    void Remove(const Record& record) {
        // Asking the set first ends the call for a record that was never added, so the search
        // below finds its record and erase is not handed end().
        if (members_.erase(record.get()) == 0) return;
        records_.erase(std::find(records_.begin(), records_.end(), record));
    }

    void Clear() {
        records_.clear();
        members_.clear();
    }

    bool Empty() const { return records_.empty(); }
    std::size_t Size() const { return records_.size(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<Record> records_;
    std::unordered_set<const IDataAccessObject*> members_;
};

}  // namespace Tavlek::Data
