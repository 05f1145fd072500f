#pragma once
#include <memory>
#include <vector>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class ScrollRect;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserAchievement;
}
namespace ZUV::Services {
class SocialService;
}

namespace ZUV::Views {

class AchievementElementView;

// Every achievement type of the player, a row each, the collectable ones on top, and the button to
// the platform's own achievement screen while the player is signed in there.
class AchievementPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/AchievementPanelView";
    static constexpr int kSortingOrder = 10;

    Engine::Ref<Engine::GameObject> SocialAchievementContainer;
    Engine::Ref<Engine::UI::Text> SocialAchievementText;
    Engine::Ref<Engine::UI::Image> SocialAchievementIcon;
    Engine::Ref<Engine::GameObject> ElementGrid;
    Engine::Ref<Engine::UI::ScrollRect> ScrollView;

    const std::vector<Engine::Ref<AchievementElementView>>& ElementList() const { return _elementList; }

    void Init();
    void RefreshSocialButton();
    AchievementElementView* CreateElementView(const std::shared_ptr<Business::UserAchievement>& userAchievement);
    void OnSocialAchievementButtonClick();
    void Close() override;
    void RefreshLanguage() override;
    const std::shared_ptr<Services::SocialService>& SocialService();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void MoveCollectableToTop();
    // The list is as tall as its rows, so the scroll view reaches each.
    void FitList();

    std::shared_ptr<Services::SocialService> _SocialService;
    std::vector<Engine::Ref<AchievementElementView>> _elementList;
    bool _inited = false;
};

}  // namespace ZUV::Views
