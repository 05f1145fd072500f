#pragma once
#include "devtools/gui/DevBehaviour.h"

namespace Kit {

// The developer window "DevDetectLeak": how many engine objects of each type exist.
class DevDetectLeak : public DevBehaviour {
public:
    void HandleDebugGUI() override;

    bool sorting = false;
};

}  // namespace Kit
