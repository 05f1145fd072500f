#pragma once
#include <memory>

#include "platform/backends/desktop/FontSet.h"
#include "platform/ui/FontMetrics.h"

namespace Engine::Desktop {

// Text layout measured with the fonts the window draws with.
class SdlFontMetrics final : public UI::FontMetrics {
public:
    explicit SdlFontMetrics(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}
    float Advance(char32_t code, int fontSize, bool bold) const override;
    float LineHeight(int fontSize) const override;

private:
    std::shared_ptr<FontSet> fonts_;
};

}  // namespace Engine::Desktop
