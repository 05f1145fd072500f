#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

// A one-line text box. While focused it takes the typed text and Backspace; Return ends the
// edit, as does selecting anything else. The keyboard kind is kept for the caller's sake; no
// on-screen keyboard exists here.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class KeyboardType {
        Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress, Social, Search,
    };

    const std::string& text() const { return text_; }
    // Raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // At most this many characters; 0 for no limit. The text is valid UTF-8 whatever is typed.
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    KeyboardType keyboardType() const { return keyboard_; }
    void SetKeyboardType(KeyboardType type) { keyboard_ = type; }
    Text* textComponent() const { return label_.Get(); }
    void SetTextComponent(Text* label);
    // Shown while the text is empty.
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    // Takes the focus (and the selection) at once.
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData&) override { ActivateInputField(); }
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnTextInput(const std::string& typed) override;
    void OnKeyInput(KeyCode key) override;
    void OnDisable() override { DeactivateInputField(); }

    std::string DumpText() const override { return text_; }

private:
    std::string Limited(std::string text) const;
    void Show();

    std::string text_;
    int limit_ = 0;
    KeyboardType keyboard_ = KeyboardType::Default;
    bool focused_ = false;
    Ref<Text> label_;
    Ref<Graphic> placeholder_;
};

}  // namespace Engine::UI
