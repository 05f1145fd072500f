#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/views/BaseView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Views {

// A view with labels: each label's object name is the key of its text in the screen texts.
class BaseUIView : public BaseView {
public:
    std::vector<Engine::Ref<Engine::UI::Text>> UITextList;

    // Sets every label in the player's language; a missing label is a warning and is skipped.
    virtual void RefreshLanguage();
    // The same with the texts of `lookup` (by key), for when the game-state service cannot give them.
    void RefreshLanguageFrom(const std::function<std::optional<std::string>(const std::string& key)>& lookup);
};

}  // namespace ZUV::Views
