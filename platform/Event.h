#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Multicast event. Dispatch runs over a snapshot of the handler list, so handlers may
// subscribe or unsubscribe (themselves or others) while it runs; a handler removed during
// a dispatch still runs in that dispatch, like an immutable delegate list.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Subscribe(Handler handler) {
        auto next = std::make_shared<List>(*handlers_);
        const Id id = ++lastId_;
        next->emplace_back(id, std::move(handler));
        handlers_ = std::move(next);
        return id;
    }

    // Returns false when the id was not subscribed.
    bool Unsubscribe(Id id) {
        auto next = std::make_shared<List>();
        next->reserve(handlers_->size());
        bool found = false;
        for (const auto& entry : *handlers_) {
            if (entry.first == id) found = true;
            else next->push_back(entry);
        }
        if (found) handlers_ = std::move(next);
        return found;
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

    void Clear() { handlers_ = std::make_shared<List>(); }
    std::size_t Count() const { return handlers_->size(); }
    bool Empty() const { return handlers_->empty(); }

private:
    using List = std::vector<std::pair<Id, Handler>>;
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
    Id lastId_ = 0;
};

}  // namespace Engine
