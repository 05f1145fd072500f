#pragma once
#include <string>

namespace Tavlek::AppTrackingService {

// The texts of the platform's tracking-consent prompt, by the prompt's own language codes.
class AppTrackingMessage {
public:
    static constexpr const char* EN = "EN";
    static constexpr const char* CN = "CN";  // traditional Chinese
    static constexpr const char* ZH = "ZH";  // simplified Chinese
    static constexpr const char* FR = "FR";
    static constexpr const char* DE = "DE";
    static constexpr const char* JP = "JP";
    static constexpr const char* KR = "KR";
    static constexpr const char* ES = "ES";
    static constexpr const char* PTBR = "PTBR";
    static constexpr const char* THAI = "THAI";

    // English for any other code, or none.
    static std::string GetDialogMessage(const std::string& language);
};

}  // namespace Tavlek::AppTrackingService
