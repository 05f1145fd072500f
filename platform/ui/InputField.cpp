/*
 * Keeps a text field's content, focus and selection in step. Text is stored only after passing
 * through Limited, and the label and placeholder are refreshed with it. Gaining focus selects the
 * object and being selected gives focus, so each can lead to the other; the focus flag changes
 * before any call out, which ends the loop.
 */
#include "platform/ui/InputField.h"

#include <string>

#include "platform/Utf8.h"
#include "platform/ui/EventSystem.h"

namespace Engine::UI {

std::string InputField::Limited(std::string text) const {
    // A malformed byte (pasted or piped in) is dropped: the field holds valid UTF-8 only.
    std::u32string characters32 = DecodeUtf8(text);
    // The decoder marks malformed bytes with U+FFFD, so a U+FFFD that was really in the text goes
    // too.
    std::erase(characters32, U'\uFFFD');
    text = EncodeUtf8(characters32);
    if (limit_ <= 0) return text;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsUtf8Continuation(text[i])) continue;
        // Cuts at the first byte of the character beyond the limit: "aéb" is 4 bytes long, and a
        // limit of 2 resizes it to 3.
        if (++characters > limit_) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    if (text == text_) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limited(std::move(text));
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = limit;
    // A lower limit trims the present text at once and raises onValueChanged if that shortens it.
    SetText(text_);
}

void InputField::SetTextComponent(Text* label) {
    label_ = label;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* label = label_.Get()) label->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || !gameObject()->activeInHierarchy()) return;
    focused_ = true;
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
    // When the edit ends because something else was selected, that selection must stay.
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() == gameObject())
        system->SetSelectedGameObject(nullptr);
}

void InputField::OnTextInput(const std::string& typed) {
    if (!focused_) return;
    std::string added;
    for (char c : typed) {
        // A line break ends the edit: what came before it is kept, the rest of `typed` is dropped.
        if (c == '\n' || c == '\r') {
            SetText(text_ + added);
            DeactivateInputField();
            return;
        }
        // The cast lets the bytes of multi-byte characters (0x80 and up) through where char is
        // signed.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) added += c;
    }
    SetText(text_ + added);
}

void InputField::OnKeyInput(KeyCode key) {
    if (!focused_) return;
    if (key == KeyCode::Return) {
        DeactivateInputField();
    } else if (key == KeyCode::Backspace && !text_.empty()) {
        // Removes all bytes of the last character, so the text stays valid UTF-8.
        SetText(text_.substr(0, Utf8CharacterStart(text_, text_.size() - 1)));
    }
}

}  // namespace Engine::UI
