#pragma once

namespace Engine {

// The size of the game's screen in pixels (`--screen WxH`; never zero).
class Screen {
public:
    static int width;
    static int height;
    static void SetSize(int w, int h);
};

}  // namespace Engine
