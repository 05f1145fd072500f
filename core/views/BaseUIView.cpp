/*
 * Fills labels from a text lookup, by default UserServiceCalls::GetUIText.
 */
#include "core/views/BaseUIView.h"

#include "core/views/UserServiceCalls.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

void BaseUIView::RefreshLanguage() { RefreshLanguageFrom(UserServiceCalls::GetUIText); }

void BaseUIView::RefreshLanguageFrom(
    const std::function<std::optional<std::string>(const std::string& key)>& lookup) {
    for (const auto& label : UITextList) {
        if (!label) {
            Engine::Log::Warning(gameObject()->name() + " has null UIText element");
            continue;
        }
        // A key for which the lookup gives nothing leaves the label as it is, so the text it
        // showed before stays.
        if (auto text = lookup(label->gameObject()->name())) label->SetText(*text);
    }
}

}  // namespace ZUV::Views
