/*
 * Keeps the entries sorted by order so that lookups are binary searches, and raises changes_ when
 * entries shift, which tells a running ForEach to find its place again by order instead of by
 * index. Remove only nulls the pointer, so a walk in progress keeps valid indices.
 */
#include "platform/HookList.h"

#include <algorithm>

namespace Engine {

std::vector<HookList::Entry>::iterator HookList::Find(std::uint64_t order) {
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void HookList::Add(Component* component, std::uint64_t order) {
    auto at = Find(order);
    if (at != entries_.end() && at->order == order) {
        // Refilling an existing slot moves nothing, so changes_ stays as it is.
        at->component = component;
        return;
    }
    entries_.insert(at, Entry{order, component});
    ++changes_;
}

void HookList::Remove(std::uint64_t order) {
    auto at = Find(order);
    if (at == entries_.end() || at->order != order || !at->component) return;
    at->component = nullptr;
    holes_ = true;
}

void HookList::Clear() {
    entries_.clear();
    holes_ = false;
    ++changes_;
}

// With orders 2, 5 and 9, Next(5) gives index 2 and Next(9) gives 3, the size, which ends the
// walk.
std::size_t HookList::Next(std::uint64_t after) const {
    return static_cast<std::size_t>(std::upper_bound(entries_.begin(), entries_.end(), after,
                                                     [](std::uint64_t o, const Entry& e) { return o < e.order; }) -
                                    entries_.begin());
}

void HookList::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.component; });
    holes_ = false;
    ++changes_;
}

}  // namespace Engine
