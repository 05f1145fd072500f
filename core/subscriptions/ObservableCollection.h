/*
 * Keeps a list in insertion order and raises an event after each change; the event carries only
 * the kind of change, so handlers read the contents from the sender.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Event.h"

namespace Tavlek {

enum class NotifyCollectionChangedAction { Add, Remove, Reset };

struct NotifyCollectionChangedEventArgs {
    NotifyCollectionChangedAction action;
};

// A list that announces each change to its subscribers, with itself as the sender.
template <class T>
class ObservableCollection {
public:
    using CollectionChangedEvent = Engine::Event<const ObservableCollection&, const NotifyCollectionChangedEventArgs&>;

    void Add(T item) {
        items_.push_back(std::move(item));
        CollectionChanged.Invoke(*this, {NotifyCollectionChangedAction::Add});
    }

    // Removes the first equal item only: from {a, b, a}, Remove(a) leaves {b, a}. Without a match
    // it returns false and raises no event.
    bool Remove(const T& item) {
        const auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end()) return false;
        items_.erase(found);
        CollectionChanged.Invoke(*this, {NotifyCollectionChangedAction::Remove});
        return true;
    }

    // Raises Reset even when the list was already empty.
    void Clear() {
        items_.clear();
        CollectionChanged.Invoke(*this, {NotifyCollectionChangedAction::Reset});
    }

    std::size_t Count() const { return items_.size(); }
    // Unchecked: index must be below Count().
    const T& operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    CollectionChangedEvent CollectionChanged;

private:
    std::vector<T> items_;
};

}  // namespace Tavlek
