#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
}

namespace ZUV::Business {
class Tag;
}

namespace ZUV::Views {

class SearchElementView;

// A picker of up to two recipe tags; it edits the caller's own list, which the caller reads once it closes.
class SearchPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/SearchPanelView";
    static constexpr int kSortingOrder = 12;
    static constexpr std::size_t kMaxSelectedTags = 2;

    using TagList = std::vector<std::shared_ptr<Business::Tag>>;

    Engine::Ref<Engine::GameObject> ElementGrid;

    const std::vector<Engine::Ref<SearchElementView>>& ElementList() const { return _elementList; }

    // `searchTagList` must outlive the panel's use of it.
    void Init(TagList& searchTagList);
    void UpdateSelectedTag(const std::shared_ptr<Business::Tag>& tag);
    void RefreshElementList();
    void OnSearchButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void CreateElementView(const std::shared_ptr<Business::Tag>& tag);

    TagList _emptyTagList;
    TagList* _searchTagList = &_emptyTagList;
    std::vector<Engine::Ref<SearchElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
