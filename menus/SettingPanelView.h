#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/services/CommonUIFunction.h"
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

namespace ZUV::Services {
class ZUVFacebookService;
}

namespace ZUV::Views {

// The player's settings: music and sound on or off, the social-network connection, the language
// picker, and the ways to the maker's pages and to support.
class SettingPanelView : public BasePanelView {
public:
    static constexpr const char* kResourcePath = "Views/UI/SettingPanelView";
    static constexpr int kSortingOrder = 11;
    // The picker's languages, in its order.
    static constexpr auto kLanguageCodes = CommonUIFunction::kLanguageCodes;

    Engine::Ref<Engine::UI::Text> MusicText;
    Engine::Ref<Engine::GameObject> MusicOnButton;
    Engine::Ref<Engine::GameObject> MusicOffButton;
    Engine::Ref<Engine::UI::Text> SoundText;
    Engine::Ref<Engine::GameObject> SoundOnButton;
    Engine::Ref<Engine::GameObject> SoundOffButton;
    Engine::Ref<Engine::GameObject> CloudSaveButton;
    Engine::Ref<Engine::UI::Text> FacebookConnectText;
    Engine::Ref<Engine::GameObject> LanguageContainer;
    Engine::Ref<Engine::GameObject> MainGrid;
    // Per language of kLanguageCodes: ENBackground, ZHTWBackground, ... and ENText, ZHTWText, ...
    std::array<Engine::Ref<Engine::UI::Image>, 7> LanguageBackgroundList;
    std::array<Engine::Ref<Engine::UI::Text>, 7> LanguageTextList;

    void Init();
    void UpdateMusicVolume();
    void UpdateSoundVolume();
    void UpdateMusicText();
    void UpdateSoundText();
    void UpdateFacebookConnectText();
    void UpdateLanguageBackground();
    void RefreshLanguage() override;
    // The back key closes the picker first.
    void OnBackButtonClick() override;

    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void OnFacebookConnectButtonClick();
    void OnFollowUsButtonClick();
    void OnTavlekButtonClick();
    void OnCloudSaveButtonClick();
    void OnCreditsButtonClick();
    void OnMailButtonClick();
    void OnLanguageButtonClick();
    void OnCloseLanguageButtonClick();
    void OnENButtonClick() { SwitchLanguage("EN"); }
    void OnZHTWButtonClick() { SwitchLanguage("zhTW"); }
    void OnZHCNButtonClick() { SwitchLanguage("zhCN"); }
    void OnFRButtonClick() { SwitchLanguage("FR"); }
    void OnJPButtonClick() { SwitchLanguage("JP"); }
    void OnKRButtonClick() { SwitchLanguage("KR"); }
    void OnTHButtonClick() { SwitchLanguage("TH"); }

    // None until the social-network service is registered.
    const std::shared_ptr<Services::ZUVFacebookService>& FacebookService();
    float MusicVolumeValue() const { return _musicVolume; }
    float SoundVolumeValue() const { return _soundVolume; }

    static Engine::GameObject* Build(Engine::GameObject* parent);

private:
    void PlayButtonSound();
    // Stores the volume, plays at it and shows the button of its state.
    void ApplyVolume(const char* key, float volume, void (Managers::SoundManager::*apply)(float),
                     Engine::GameObject* onButton, Engine::GameObject* offButton);
    void SwitchLanguage(const std::string& code);
    // "MusicText: On" or ": Off" by the volume.
    std::string VolumeText(const char* key, float volume);
    static void BuildLanguagePicker(const ScreenBuilder& screen, SettingPanelView* view, Engine::GameObject* content);

    std::shared_ptr<Services::ZUVFacebookService> _FacebookService;
    float _musicVolume = 0;
    float _soundVolume = 0;
};

}  // namespace ZUV::Views
