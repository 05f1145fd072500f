/*
 * The common interface through which an owner ends a subscription, whatever its source.
 */
#pragma once

namespace Tavlek {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Tavlek
