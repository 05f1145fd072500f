#pragma once
#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace ZUV::Services::ContentCheckRows {

// The distinct values of one column, in the order of their first row.
template <class Rows, class Getter>
auto Distinct(const Rows& rows, Getter column) {
    using Value = std::decay_t<std::invoke_result_t<Getter, decltype(*rows.front())>>;
    std::vector<Value> values;
    for (const auto& row : rows) {
        Value value = std::invoke(column, *row);
        if (std::ranges::find(values, value) == values.end()) values.push_back(std::move(value));
    }
    return values;
}

}  // namespace ZUV::Services::ContentCheckRows
