/*
 * Narrows an entity's PropertyChanged event, which carries the name of the changed property, to a
 * callback for one property. Both Subscribe overloads check their arguments, validate the name
 * against the class's own list and wrap the callback in a filter, which Attach subscribes. The
 * returned token removes that filter again.
 */
#pragma once
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/services/ArgumentException.h"
#include "core/subscriptions/DisposeAction.h"

namespace Tavlek {

// Binds a callback to one named property of an entity that raises PropertyChanged. The
// property is named by its text; it must be one that the source's class itself declares
// (TSource::DeclaredPropertyNames, with TSource::PropertyDeclaringClass naming that class).
class PropertyWeakSubscription {
public:
    // Throws before anything is subscribed: ArgumentNullException for a missing source, name or
    // callback, ArgumentException for a name that GetPropertyName rejects.
    template <class TSource>
    static std::unique_ptr<IDisposable> Subscribe(const std::shared_ptr<TSource>& source, std::string_view propertySelector,
                                                  std::function<void()> onChanged) {
        CheckArguments(source, propertySelector, static_cast<bool>(onChanged));
        return Attach(source, [name = GetPropertyName(source, propertySelector),
                               onChanged = std::move(onChanged)](const std::string& changed) {
            // The event also fires for other properties; the exact, case-sensitive comparison lets
            // this one through.
            if (changed == name) onChanged();
        });
    }

    // The same, with param handed to every call.
    template <class TSource, class TParam>
    static std::unique_ptr<IDisposable> Subscribe(const std::shared_ptr<TSource>& source, std::string_view propertySelector,
                                                  std::function<void(const TParam&)> onChanged, TParam param) {
        CheckArguments(source, propertySelector, static_cast<bool>(onChanged));
        return Attach(source, [name = GetPropertyName(source, propertySelector), onChanged = std::move(onChanged),
                               param = std::move(param)](const std::string& changed) {
            if (changed == name) onChanged(param);
        });
    }

    // The source serves only to deduce TSource, so the check is made on the pointer's static type
    // and not on the object's own class.
    template <class TSource>
    static std::string GetPropertyName(const std::shared_ptr<TSource>&, std::string_view propertySelector) {
        if (!IsMemberName(propertySelector)) throw ArgumentException("must be a member accessor", "propertySelector");
        const auto names = TSource::DeclaredPropertyNames();
        // If Derived inherits its name list from Base, PropertyDeclaringClass still names Base, so
        // subscribing through a Derived pointer throws even for a listed name.
        const bool declaredHere = std::is_same_v<typename TSource::PropertyDeclaringClass, TSource> &&
                                  std::find(names.begin(), names.end(), propertySelector) != names.end();
        if (!declaredHere) throw ArgumentException("must yield a single property on the given object", "propertySelector");
        // Copied because the filter outlives the caller's text, which a string_view only borrows.
        return std::string(propertySelector);
    }

private:
    // Takes the callback as a flag, so that both overloads can share it despite their different
    // callback types.
    template <class TSource>
    static void CheckArguments(const std::shared_ptr<TSource>& source, std::string_view propertySelector,
                               bool hasOnChanged) {
        if (!source) throw ArgumentNullException("source");
        if (propertySelector.empty()) throw ArgumentNullException("propertySelector");
        if (!hasOnChanged) throw ArgumentNullException("onChanged");
    }

    // Level_2 passes; 2Level, a.b and an empty text do not.
    static bool IsMemberName(std::string_view text) {
        // The cast is needed because isalnum and isdigit are undefined for negative char values.
        const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
               std::all_of(text.begin(), text.end(), isWordChar);
    }

    template <class TSource, class Handler>
    static std::unique_ptr<IDisposable> Attach(const std::shared_ptr<TSource>& source, Handler handler) {
        const auto id = source->PropertyChanged.Subscribe(std::move(handler));
        return std::make_unique<DisposeAction<std::shared_ptr<TSource>>>(
            source, [id](const std::shared_ptr<TSource>& subscribed) { subscribed->PropertyChanged.Unsubscribe(id); });
    }
};

}  // namespace Tavlek
