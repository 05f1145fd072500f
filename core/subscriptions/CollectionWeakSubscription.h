/*
 * Joins a handler to a collection's change event and returns the token that undoes it.
 */
#pragma once
#include <functional>
#include <memory>

#include "core/services/ArgumentException.h"
#include "core/subscriptions/DisposeAction.h"
#include "core/subscriptions/ObservableCollection.h"

namespace Tavlek {

// Binds a callback to every change event of an observable collection.
class CollectionWeakSubscription {
public:
    // TSource cannot be deduced from a lambda, so callers passing one name the type explicitly.
    template <class TSource>
    static std::unique_ptr<IDisposable> Subscribe(
        const std::shared_ptr<TSource>& source,
        std::function<void(const TSource& sender, const NotifyCollectionChangedEventArgs& change)> onChanged) {
        if (!source) throw ArgumentNullException("source");
        if (!onChanged) throw ArgumentNullException("onChanged");
        const auto id = source->CollectionChanged.Subscribe(std::move(onChanged));
        // Only Dispose unsubscribes; destroying the token just releases its share of the source.
        // The id picks out this one handler among the collection's subscribers.
        return std::make_unique<DisposeAction<std::shared_ptr<TSource>>>(
            source, [id](const std::shared_ptr<TSource>& subscribed) { subscribed->CollectionChanged.Unsubscribe(id); });
    }
};

}  // namespace Tavlek
