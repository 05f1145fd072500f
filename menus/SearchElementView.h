/*
 * Declares the cell that SearchPanelView creates for each tag. The panel hands it the tag through
 * Init, receives its taps, and answers with UpdateButton and the current choice.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
}

namespace ZUV::Business {
class Tag;
}

namespace ZUV::Views {

class SearchPanelView;

// One tag of the tag picker, toggled by its tap; covered while two others are chosen.
class SearchElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/SearchElementView";

    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::UI::Image> TagIcon;
    Engine::Ref<Engine::GameObject> Block;

    const std::shared_ptr<Business::Tag>& Tag() const { return _tag; }

    void Init(SearchPanelView* parent, std::shared_ptr<Business::Tag> tag);
    void UpdateButton(const std::vector<std::shared_ptr<Business::Tag>>& selectedTagList);
    void OnSelectButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    // Set by Init and checked on each tap, so a cell without a panel only plays the sound.
    Engine::Ref<SearchPanelView> _parent;
    std::shared_ptr<Business::Tag> _tag;
};

}  // namespace ZUV::Views
