#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/views/BasePanelView.h"
#include "platform/Object.h"

class ScreenBuilder;

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace ZUV::Business {
class UserData;
}
namespace ZUV::Services {
class ServerEventService;
class ZUVFacebookService;
}  // namespace ZUV::Services

namespace ZUV::Views {

// The news board: this release's log and version, the server event running now with three of its
// dishes and its dates, and the ways to invite, to support and to the maker's other titles. Its
// close button hands over to the starter pack or the event pack offer.
class WhatsNewPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/WhatsNewPanelView";
    static constexpr int kSortingOrder = 11;
    // The board's heights: without the connect button, with it, and what the event block adds.
    static constexpr float kBaseHeight = 549;
    static constexpr float kConnectHeight = 767;
    static constexpr float kEventHeight = 218;

    Engine::Ref<Engine::UI::Text> WhatsNewPanelLogText;
    Engine::Ref<Engine::UI::Text> VersionText;
    Engine::Ref<Engine::UI::Text> VersionText2;
    Engine::Ref<Engine::GameObject> MainGrid;
    Engine::Ref<Engine::GameObject> WhatsNewRect;
    Engine::Ref<Engine::GameObject> WhatsNewContainer;
    Engine::Ref<Engine::GameObject> FacebookConnectButton;
    Engine::Ref<Engine::GameObject> EventButton;
    std::array<Engine::Ref<Engine::UI::Image>, 3> EventRecipeIconList;
    Engine::Ref<Engine::UI::Text> EventPeriodText;
    Engine::Ref<Engine::UI::Text> EventWhatsNewText;

    void Init();
    void OnWhatsNewEventIdChanged();
    // The local date "d/M" of a Unix time.
    static std::string GetDateString(std::int64_t value);
    // Closes, then offers the starter pack or the event pack.
    void OnCloseButtonClick() override;
    // The back key closes the version log first.
    void OnBackButtonClick() override;

    void OnEventButtonClick();
    void OnFacebookConnectButtonClick();
    void OnFacebookInviteButtonClick();
    void OnOpenWhatsNewButtonClick();
    void OnCloseWhatsNewButtonClick();
    void OnMailButtonClick();
    void OnOtherGameButtonClick();

    const std::shared_ptr<Services::ServerEventService>& ServerEventService();
    // None until the social-network service is registered.
    const std::shared_ptr<Services::ZUVFacebookService>& FacebookService();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void PlayButtonSound();
    void ShowEventRecipes(int eventId);
    void OpenOffer();
    static void BuildLog(const ScreenBuilder& screen, WhatsNewPanelView* view, Engine::GameObject* content);
    static void BuildEventBlock(const ScreenBuilder& screen, WhatsNewPanelView* view, Engine::GameObject* board);

    std::shared_ptr<Services::ServerEventService> _ServerEventService;
    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
    std::shared_ptr<Business::UserData> _userData;
    bool _inited = false;
};

}  // namespace ZUV::Views
