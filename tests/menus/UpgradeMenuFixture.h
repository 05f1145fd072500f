#pragma once
#include <string>
#include <vector>

#include "core/services/SC.h"
#include "data/business/UserData.h"
#include "rules/TrackEventService.h"
#include "tests/kitchen/KitchenFixture.h"

namespace ZuvTest {

// The kitchen after the tutorial, the player's state set by SQL, with the analytics events recorded but for the
// first openings of screens.
class UpgradeMenuFixture : public KitchenFixture {
protected:
    static constexpr const char* kUpgradeButton = "Canvas/HUDView/KitchenMenuContainer/KitchenMenuBottomContainer/MainUpgradeButton";

    // `userData` is a list of user_data assignments; `sql` runs after it.
    void Open(const std::string& userData, const std::string& sql = "") {
        ReopenWith("UPDATE user_tutorial SET action_type = 'Finished'; UPDATE user_data SET " + userData + ";" + sql);
        Tavlek::SC::Resolve<ZUV::Services::TrackEventService>()->SetSink([this](const std::string& name, const std::string* value) {
            if (name.rfind("firstopen_", 0) != 0) stats.push_back(name + "=" + (value ? *value : ""));
        });
    }
    // The names of the active children of `path`, in sibling order.
    static std::vector<std::string> ShownChildren(const std::string& path) {
        std::vector<std::string> names;
        const Engine::GameObject* parent = Engine::ScriptDriver::Resolve(path);
        for (std::size_t i = 0; parent && i < parent->childCount(); ++i)
            if (parent->GetChild(i)->activeSelf()) names.push_back(parent->GetChild(i)->name());
        return names;
    }

    std::vector<std::string> stats;
};

}  // namespace ZuvTest
