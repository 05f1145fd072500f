#pragma once
#include <memory>
#include <string>

#include "data/business/TriggerEventOption.h"

namespace ZUV::Services {

// The outcomes of one trigger event by option type; a type the content lacks stays empty.
struct TriggerEventOptionSet {
    std::shared_ptr<Business::TriggerEventOption> Yes1, Yes2, YesReward, No;

    // Empty for an unknown type.
    std::shared_ptr<Business::TriggerEventOption> Get(const std::string& optionType) const;
    // The first option, in the order Yes1, Yes2, YesReward, No, with that output type.
    std::shared_ptr<Business::TriggerEventOption> FindOutputType(const std::string& outputType) const;
    bool HasOutputType(const std::string& outputType) const { return FindOutputType(outputType) != nullptr; }
};

}  // namespace ZUV::Services
