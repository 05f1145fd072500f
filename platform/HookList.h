#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// The components one per-frame hook is called on, in attach order. A walk sees members join and
// leave while it runs: leaving ones are nulled, and the list is compacted before a walk that is not
// inside another.
class HookList {
public:
    // `order` is the component's attach number; a component joins at most once.
    void Add(Component* component, std::uint64_t order);
    void Remove(std::uint64_t order);
    void Clear();

    // Visits the members attached before `before` in attach order, each one as it is when its
    // turn comes; members that join during the walk are visited when they come after the last one.
    template <class Visit>
    void ForEach(std::uint64_t before, Visit&& visit) {
        if (walking_ == 0 && holes_) Compact();
        ++walking_;
        std::uint64_t last = 0;
        bool started = false;
        std::size_t i = 0;
        for (std::uint64_t seen = changes_;; ++i) {
            if (seen != changes_) {
                i = started ? Next(last) : 0;
                seen = changes_;
            }
            if (i >= entries_.size() || entries_[i].order >= before) break;
            last = entries_[i].order;
            started = true;
            if (Component* component = entries_[i].component) visit(component);
        }
        --walking_;
    }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;
    };
    std::vector<Entry>::iterator Find(std::uint64_t order);
    // The index of the first member attached after `after`.
    std::size_t Next(std::uint64_t after) const;
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t changes_ = 0;  // counts the joins, which move the members behind them
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace Engine
