#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/views/BaseElementView.h"
#include "platform/Object.h"

namespace Engine::UI {
class Text;
}

namespace ZUV::Services {
class FBSaveDataInfo;
class UserService;
}  // namespace ZUV::Services

namespace ZUV::Views {

// One save of the save list: the backend's or the device's, with its coins, gems, diner level
// and date.
class FBSaveElementView : public BaseElementView {
public:
    static constexpr const char* kResourcePath = "Views/UI/FBSaveElementView";

    // What a save shows; an update time of 0 marks the device's save.
    struct Figures {
        std::int32_t coin = 0;
        std::int32_t gem = 0;
        std::int32_t dinerLevel = 0;
        std::int64_t serverUpdatedTime = 0;
    };
    struct Texts {
        Engine::UI::Text* title;
        Engine::UI::Text* coin;
        Engine::UI::Text* gem;
        Engine::UI::Text* dinerLevel;
    };

    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<Engine::UI::Text> CoinText;
    Engine::Ref<Engine::UI::Text> GemText;
    Engine::Ref<Engine::UI::Text> DinerLevelText;

    // Without a save, the device's.
    void Init(std::shared_ptr<Services::FBSaveDataInfo> fbSaveDataInfo);
    void Resubscribe();
    void RefreshLanguage() override;
    void OnElementButtonClick();

    bool IsServerSave() const { return _isServerSave; }

    // The figures the save's database holds (none for one that cannot be restored, whose
    // reason goes to `problem` when given), or the player's own without a save.
    static Figures FiguresOf(const Services::FBSaveDataInfo* save, Services::UserService& service,
                             std::optional<std::string>* problem = nullptr);
    static void WriteTexts(Services::UserService& service, const Figures& figures, const Texts& texts);
    // "MMM dd, yyyy (HH:mm)" in the device's local time.
    static std::string DateText(std::int64_t unixSeconds);

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    Figures _figures;
    bool _isServerSave = false;
    std::shared_ptr<Services::FBSaveDataInfo> _fbSaveDataInfo;
};

}  // namespace ZUV::Views
