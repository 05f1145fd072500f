#pragma once
#include <string>
#include <string_view>

#include "platform/Event.h"

namespace ZUV::Business {

using PropertyChangedEvent = Engine::Event<const std::string&>;

class PropertyChangedExtensions {
public:
    // Runs the subscribers synchronously, after the setter has stored the new value.
    static void RaisePropertyChanged(std::string_view propertyName, const PropertyChangedEvent& handler) {
        if (handler.Empty()) return;
        handler.Invoke(std::string(propertyName));
    }
};

}  // namespace ZUV::Business
