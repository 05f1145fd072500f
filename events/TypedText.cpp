/*
 * Types text into a field bit by bit, either over a given time or at a given pace, which is turned
 * into a time.
 */
#include "events/TypedText.h"

#include "core/views/ViewManager.h"
#include "platform/Utf8.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

// Counts decoded characters and not bytes: "é" takes two bytes in UTF-8 but counts as one.
float CharacterCount(const std::string& text) { return static_cast<float>(Engine::DecodeUtf8(text).size()); }

Engine::Tween TypeText(Engine::UI::Text* textField, const std::string& preparedText, float duration) {
    textField->SetSupportRichText(true);
    // The callback keeps the raw field pointer, so the field must outlive the tween.
    Engine::Tween tween = Engine::Tweens::Typewriter(textField, preparedText, duration,
                                                     [textField](const std::string& shown) { textField->SetText(shown); });
    tween.SetEase(Engine::Ease::Linear).SetUnscaled();
    return tween;
}

Engine::Tween TypeTextAt(const Managers::ViewManager& viewManager, Engine::UI::Text* textField,
                         const std::string& text, float charactersPerSecond) {
    const std::string prepared = viewManager.GetTweenerText(textField, text);
    // The prepared text is counted, as that is what gets typed: 40 characters at 20 per second
    // take 2 seconds. The pace must not be 0.
    return TypeText(textField, prepared, CharacterCount(prepared) / charactersPerSecond);
}

}  // namespace ZUV::Views
