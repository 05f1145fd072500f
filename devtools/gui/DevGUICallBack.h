#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kit {

// Window attributes of a content operation. A size or place of 0 or less keeps the default;
// -1 for top or left centres the window.
struct DevGUICallBack {
    std::string Label = {};
    float width = 0, height = 0, top = 0, left = 0;
    bool visible = false;
};

// One public instance operation of a component, with its window record when it carries one.
struct DevMethod {
    std::string name;
    std::function<void()> invoke;
    std::optional<DevGUICallBack> attributes;
};

// A component's table of its public operations, standing in for run-time reflection. A class
// lists its own operations after those of its base, so a record on a base operation is
// inherited by the override that the listed call reaches.
class DevMethodTable {
public:
    virtual ~DevMethodTable() = default;
    virtual std::vector<DevMethod> PublicMethods() = 0;
};

}  // namespace Kit
