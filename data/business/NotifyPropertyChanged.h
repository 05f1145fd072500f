/*
 * Gives an entity a public event to subscribe to and a raise call that hands the changed
 * property's name to the subscribers.
 */
#pragma once
#include <string_view>

#include "data/business/PropertyChangedExtensions.h"

namespace ZUV::Business {

// Base of the entities that screens observe.
class NotifyPropertyChanged {
public:
    virtual ~NotifyPropertyChanged() = default;

    // Callable on a const entity, because raising reads the event and leaves the entity's own
    // members alone.
    void RaisePropertyChanged(std::string_view propertyName) const {
        PropertyChangedExtensions::RaisePropertyChanged(propertyName, PropertyChanged);
    }

    PropertyChangedEvent PropertyChanged;

protected:
    NotifyPropertyChanged() = default;
    // Copying is deleted, so an entity cannot be duplicated together with its subscribers; share
    // it by pointer or reference.
    NotifyPropertyChanged(const NotifyPropertyChanged&) = delete;
    NotifyPropertyChanged& operator=(const NotifyPropertyChanged&) = delete;
};

}  // namespace ZUV::Business
