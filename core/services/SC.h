#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Tavlek {

// The service locator: one process-wide instance per type, keyed by the type named at
// registration (an interface such as IUnitOfWork, not the instance's own class).
class SC {
public:
    // Replaces any earlier entry under T; an empty pointer is stored as it is.
    template <class T>
    static void RegisterSingleton(std::shared_ptr<T> singleton) {
        Singletons().insert_or_assign(std::type_index(typeid(T)), Entry{std::move(singleton), typeid(T)});
    }

    // Throws std::out_of_range when nothing was registered under T.
    template <class T>
    static std::shared_ptr<T> Resolve() {
        return As<T>(Singletons().at(std::type_index(typeid(T))));
    }

    // False and nothing when nothing was registered under T.
    template <class T>
    static bool TryResolve(std::shared_ptr<T>& singleton) {
        const auto& singletons = Singletons();
        const auto found = singletons.find(std::type_index(typeid(T)));
        if (found == singletons.end()) {
            singleton = nullptr;
            return false;
        }
        singleton = As<T>(found->second);
        return true;
    }

    // A try-resolved service kept by its user: nothing while unregistered, asked again on the
    // next read.
    template <class T>
    static const std::shared_ptr<T>& TryResolveKept(std::shared_ptr<T>& kept) {
        if (!kept) TryResolve(kept);
        return kept;
    }

private:
    struct Entry {
        std::shared_ptr<void> object;
        std::type_index type;
    };

    // An entry that is not a T reads as nothing.
    template <class T>
    static std::shared_ptr<T> As(const Entry& entry) {
        if (entry.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(entry.object);
    }

    static std::unordered_map<std::type_index, Entry>& Singletons();
};

}  // namespace Tavlek
