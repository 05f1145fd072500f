#pragma once
#include <functional>
#include <utility>

#include "core/subscriptions/IDisposable.h"

namespace Tavlek {

// The token of a subscription. It holds the source and the handler strongly until disposed;
// a second Dispose runs the removal again, which finds nothing to remove.
template <class T>
class DisposeAction : public IDisposable {
public:
    DisposeAction(T source, std::function<void(const T&)> dispose)
        : source_(std::move(source)), dispose_(std::move(dispose)) {}

    void Dispose() override { dispose_(source_); }

private:
    T source_;
    std::function<void(const T&)> dispose_;
};

}  // namespace Tavlek
