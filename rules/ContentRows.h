#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace ZUV::Services {

// The rows of a content table as the game-state service caches them, in table order.
template <class Entity>
using ContentList = std::vector<std::shared_ptr<Entity>>;

// The first row in table order that matches, or nothing: a repeated id never hides the first.
template <class Entity, class Predicate>
std::shared_ptr<Entity> FirstWhere(const ContentList<Entity>& rows, Predicate matches) {
    for (const auto& row : rows) {
        if (matches(*row)) return row;
    }
    return nullptr;
}

// A new list of the matching rows, in table order.
template <class Entity, class Predicate>
ContentList<Entity> AllWhere(const ContentList<Entity>& rows, Predicate matches) {
    ContentList<Entity> found;
    for (const auto& row : rows) {
        if (matches(*row)) found.push_back(row);
    }
    return found;
}

}  // namespace ZUV::Services
