#include "core/views/BaseUIView.h"

#include "core/views/UserServiceCalls.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void BaseUIView::RefreshLanguage() {
    for (const auto& label : UITextList) {
        if (!label) {
            Engine::Log::Warning(gameObject()->name() + " has null UIText element");
            continue;
        }
        if (auto text = UserServiceCalls::GetUIText(label->gameObject()->name())) label->SetText(*text);
    }
}

}  // namespace ZUV::Views
