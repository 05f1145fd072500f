#pragma once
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
};

}  // namespace ZUV::Views
