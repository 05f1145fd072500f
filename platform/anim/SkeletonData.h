#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Skin.h"

namespace Engine {

struct AnimationEvent {
    std::string name;
    double time = 0;  // seconds into the animation
};

struct AnimationData {
    std::string name;
    double duration = 0;
    std::vector<AnimationEvent> events;  // by time
};

// What a skeleton data file lists: the animations with their durations and timed events,
// and the skins. Read from JSON:
//   {"animations": [{"name": "Idle", "duration": 1.2, "events": [{"name": "step", "time": 0.4}]}],
//    "skins": [{"name": "default", "attachments": {"body": "body_0"}}]}
class SkeletonData {
public:
    // Null, with a logged error, when the text is not such a file.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& name, std::string_view json);

    const std::string& name() const { return name_; }
    const std::vector<AnimationData>& animations() const { return animations_; }
    const std::vector<Skin>& skins() const { return skins_; }
    const AnimationData* FindAnimation(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;

private:
    std::string name_;
    std::vector<AnimationData> animations_;
    std::vector<Skin> skins_;
};

}  // namespace Engine
