#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/Skin.h"

namespace Engine {

// A skeleton on an object: its data, one animation track, time scale, flip, tint and skin.
// Every frame (phase 8), while active and enabled, its track advances by the scaled delta
// time times its time scale and then delivers its notifications.
class SkeletonComponent : public Component {
public:
    SkeletonComponent();
    ~SkeletonComponent() override;

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // Starts over from scratch on `data`: an empty track with nothing queued, and the data's
    // "default" skin. Handlers subscribed to the animation state stay.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

    AnimationState& animationState() { return state_; }
    const AnimationState& animationState() const { return state_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Mirrored horizontally.
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    const Skin& skin() const { return skin_; }
    // Shows `skin`'s attachments; takes effect at once.
    void SetSkin(const Skin& skin) { skin_ = skin; }
    // The data's skin of that name; false, with a logged error, when it has none.
    bool SetSkin(const std::string& name);

    // Frame phase 8.
    static void UpdateAll();

private:
    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    float timeScale_ = 1;
    bool flipX_ = false;
    Color tint_{};
    Skin skin_;
};

}  // namespace Engine
