#pragma once
#include "core/views/BasePanelView.h"
#include "platform/Object.h"

class AppsFlyerService;

namespace Engine {
class GameObject;
}

namespace ZUV::Views {

// Asks for a rating: the high one leads to the game's store page, the low one to a support mail.
class RateUsPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/RateUsPanelView";

    // The rating question, and the mail follow-up of a low rating.
    Engine::Ref<Engine::GameObject> RateUsContainer;
    Engine::Ref<Engine::GameObject> MailContainer;

    // The attribution service, looked up again while it is absent.
    ::AppsFlyerService* AppsFlyerService();

    // The caller shows the panel first.
    void Init();
    void OnHighRatingButtonClick();
    void OnLowRatingButtonClick();
    void OnMailButtonClick();
    void OnConfirmButtonClick();

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void PlayButtonSound();

    Engine::Ref<::AppsFlyerService> _appsFlyerService;
};

}  // namespace ZUV::Views
