#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/DateTime.h"

namespace Tavlek::Data {

template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&value)[N]) { std::copy_n(value, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// How an entity's setter announces a change. A policy with a name raises under that name
// instead of the property's own.
namespace Notify {

enum class Trigger { Never, OnChange, EverySet };

template <Trigger T, FixedString Name = "">
struct Policy {
    static constexpr Trigger trigger = T;
    static constexpr std::string_view name = Name.View();
};

using Plain = Policy<Trigger::Never>;
using OnChange = Policy<Trigger::OnChange>;
using EverySet = Policy<Trigger::EverySet>;
template <FixedString Name>
using OnChangeAs = Policy<Trigger::OnChange, Name>;
template <FixedString Name>
using EverySetAs = Policy<Trigger::EverySet, Name>;

}  // namespace Notify

// The value a new record or entity member starts with.
template <class T>
T ZeroValue() {
    if constexpr (std::is_same_v<T, DateTime>) return ZeroDateTime;
    else return T{};
}

// Getters return scalars by value and everything else by reference.
template <class T>
using PropertyValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Stores the value and raises the owner's notification as the policy says. Values compare
// with ==, so numbers and texts compare by value and shared pointers by identity.
template <class Policy, class Owner, class T>
void SetProperty(Owner& owner, T& field, T value, std::string_view ownName) {
    if constexpr (Policy::trigger == Notify::Trigger::Never) {
        field = std::move(value);
    } else {
        if constexpr (Policy::trigger == Notify::Trigger::OnChange) {
            if (field == value) return;
        }
        field = std::move(value);
        owner.RaisePropertyChanged(Policy::name.empty() ? ownName : Policy::name);
    }
}

}  // namespace Tavlek::Data
