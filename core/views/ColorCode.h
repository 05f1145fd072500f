#pragma once

namespace ZUV::Views {

// The colours of the animated backdrop behind full-screen panels.
struct ColorCode {
    static constexpr const char* White = "White";
    static constexpr const char* Blue = "Blue";
    static constexpr const char* Purple = "Purple";
    static constexpr const char* Yellow = "Yellow";
};

}  // namespace ZUV::Views
