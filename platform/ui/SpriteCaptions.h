#pragma once

namespace Engine {

// Whether a window prints each placeholder sprite's name, and each skeleton's animation and skin,
// over it: a developer's aid, off unless the installed settings or the developer GUI turn it on.
class SpriteCaptions {
public:
    static bool Shown() { return shown_; }
    static void SetShown(bool shown) { shown_ = shown; }

private:
    static inline bool shown_ = false;
};

}  // namespace Engine
