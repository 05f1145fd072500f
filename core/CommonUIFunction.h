#pragma once
#include <string>

// Static helpers the screens and the start-up chain share.
class CommonUIFunction {
public:
    // The preference "language" when set, else the device's language as one of the seven codes.
    static std::string GetLanguage();
};
