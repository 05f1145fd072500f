/*
 * Runs the settings screen: music and sound switches, account and link buttons, and a language
 * picker laid over them. Build creates the rows and the picker and ties each button to a handler.
 * Init loads the saved volumes into _musicVolume and _soundVolume, which the handlers flip and
 * ApplyVolume then stores, plays and displays. Labels that depend on state are written by their
 * own methods, and RefreshLanguage calls those besides the base class, so they follow a change of
 * language.
 */
#include "menus/SettingPanelView.h"

#include "core/SoundManager.h"
#include "core/services/CommonString.h"
#include "core/services/SC.h"
#include "core/services/ZUVFacebookService.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/TextColor.h"
#include "core/views/UISprite.h"
#include "core/views/ViewManager.h"
#include "menus/MenuPanelLayout.h"
#include "online/CloudActionPanelView.h"
#include "online/FBConnectPanelView.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "rules/UserService.h"

namespace ZUV::Views {

namespace {

// Init reads these keys and ApplyVolume writes them, so changing one would lose the player's saved
// choice.
constexpr const char* kMusicVolumeKey = "music_volume";
constexpr const char* kSoundVolumeKey = "sound_volume";
constexpr float kRowHeight = 150;
constexpr Engine::Vector2 kLanguageCell{420, 120};
constexpr Engine::Vector2 kLanguageSpacing{40, 30};
constexpr Engine::Color kPickerShade{0, 0, 0, 0.6f};
// The object names of the picker's backgrounds and labels, by the order of kLanguageCodes.
constexpr std::array<const char*, 7> kLanguageNames{"EN", "ZHTW", "ZHCN", "FR", "JP", "KR", "TH"};

// 0 becomes 1 and 1 becomes 0; a value between stays as it is.
float Toggled(float volume) {
    // Comparing floats exactly works here, because 0 and 1 have exact float values and are
    // assigned as such: 1 becomes 0, and the next tap makes it 1 again.
    if (volume == 0) return 1;
    if (volume == 1) return 0;
    return volume;
}

}  // namespace

void SettingPanelView::Init() {
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    // A key that was not stored yet reads as 0, which means off.
    _musicVolume = preferences.GetFloat(kMusicVolumeKey, 0);
    _soundVolume = preferences.GetFloat(kSoundVolumeKey, 0);
    // Puts the loaded value into effect; it also writes the same value back to the preferences,
    // which changes nothing.
    UpdateMusicVolume();
    UpdateSoundVolume();
    InvokeCommitDatabase();
    // Hides the whole row, as this field holds the row and not the button. It comes before
    // FitList, so the row is already hidden when the list is fitted.
    CloudSaveButton->SetActive(false);
    UpdateFacebookConnectText();
    // The picker starts closed even if it was open when the panel was last used.
    LanguageContainer->SetActive(false);
    MenuPanelLayout::FitList(MainGrid.Get());
    MenuPanelLayout::ScrollToTop(MainGrid.Get());
    RefreshLanguage();
}

// Carries out a volume change for either channel; the caller picks the key, the SoundManager
// setter and the two buttons. The value is stored even when there is no SoundManager to apply it
// to.
void SettingPanelView::ApplyVolume(const char* key, float volume, void (Managers::SoundManager::*apply)(float),
                                   Engine::GameObject* onButton, Engine::GameObject* offButton) {
    Engine::Preferences::Shared().SetFloat(key, volume);
    if (auto* sound = SoundManager()) (sound->*apply)(volume);
    // A volume of 0 shows the off-button and one above 0 the on-button, so the two, which share
    // one place, are not shown together.
    onButton->SetActive(volume > 0);
    offButton->SetActive(volume == 0);
}

void SettingPanelView::UpdateMusicVolume() {
    ApplyVolume(kMusicVolumeKey, _musicVolume, &Managers::SoundManager::SetMusicVolume, MusicOnButton.Get(),
                MusicOffButton.Get());
    UpdateMusicText();
}

void SettingPanelView::UpdateSoundVolume() {
    ApplyVolume(kSoundVolumeKey, _soundVolume, &Managers::SoundManager::SetSoundVolume, SoundOnButton.Get(),
                SoundOffButton.Get());
    UpdateSoundText();
}

// Joins two translated texts, the channel's name and its state, with a colon. Because the result
// is made of parts, it has to be built again after a change of language.
std::string SettingPanelView::VolumeText(const char* key, float volume) {
    const auto& service = UserService();
    return service->GetUIText(key) + ": " + service->GetUIText(volume == 1 ? "OnText" : "OffText");
}

void SettingPanelView::UpdateMusicText() { MusicText->SetText(VolumeText("MusicText", _musicVolume)); }

void SettingPanelView::UpdateSoundText() { SoundText->SetText(VolumeText("SoundText", _soundVolume)); }

void SettingPanelView::UpdateFacebookConnectText() {
    const auto& facebook = FacebookService();
    // The service can be missing, and that reads as not connected.
    const bool connected = facebook && facebook->IsFBHadLogined();
    FacebookConnectText->SetText(UserService()->GetUIText(connected ? "FacebookConnectedText" : "FacebookNotConnectedText"));
}

// Marks the current language in the picker. The codes, backgrounds and labels are matched by index
// alone, so their order must agree: if the current language is the code at index 1, background 1
// turns blue and the others green.
void SettingPanelView::UpdateLanguageBackground() {
    const std::string& current = UserService()->CurrentLanguage();
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        const bool selected = current == kLanguageCodes[i];
        SetUISprite(ViewManager(), LanguageBackgroundList[i].Get(), selected ? "button_blue_s" : "button_green_s");
        const Engine::Color outline = selected ? OutlineColor::BlueOutline : OutlineColor::GreenOutline;
        // Recolours each Outline on the label, however many it carries, so that none keeps the
        // colour of the other state.
        for (auto* effect : LanguageTextList[i]->gameObject()->GetComponents<Engine::UI::Outline>())
            effect->SetEffectColor(outline);
    }
}

void SettingPanelView::RefreshLanguage() {
    // These three labels are composed from the current state and are not in UITextList, so they
    // are rewritten here before the base class does its part.
    UpdateMusicText();
    UpdateSoundText();
    UpdateFacebookConnectText();
    BasePanelView::RefreshLanguage();
}

void SettingPanelView::OnBackButtonClick() {
    // Back closes one layer at a time: an open picker goes first, and the panel itself only on the
    // next press.
    if (LanguageContainer->activeSelf()) OnCloseLanguageButtonClick();
    else OnCloseButtonClick();
}

void SettingPanelView::PlayButtonSound() {
    if (auto* sound = SoundManager()) sound->PlayButtonGeneral();
}

void SettingPanelView::OnMusicButtonClick() {
    PlayButtonSound();
    _musicVolume = Toggled(_musicVolume);
    UpdateMusicVolume();
}

void SettingPanelView::OnSoundButtonClick() {
    PlayButtonSound();
    _soundVolume = Toggled(_soundVolume);
    UpdateSoundVolume();
}

void SettingPanelView::OnFacebookConnectButtonClick() {
    PlayButtonSound();
    auto* manager = ViewManager();
    if (!manager) return;
    const auto& facebook = FacebookService();
    // The callbacks below can run after the panel is gone. They hold this reference and test it,
    // where a plain this pointer would dangle.
    const Engine::Ref<SettingPanelView> self(this);
    if (facebook && facebook->IsLoggedIn()) {
        manager->ShowLoadingText(true);
        // The service is captured by value, so the shared pointer keeps it alive until the logout
        // has answered.
        facebook->Logout([self, facebook](bool) {
            // Needs only the service, so it runs before the check on the panel.
            facebook->LogLoginState();
            if (!self) return;
            if (auto* views = self->ViewManager()) views->ShowLoadingText(false);
            self->UpdateFacebookConnectText();
        });
        // A tap while logged in means log out, so the connect panel must not open as well.
        return;
    }
    if (!manager->FBConnectPanelView) return;
    manager->FBConnectPanelView->Show(true);
    // The label is refreshed through this callback, since the connection can change while the
    // other panel is open.
    manager->FBConnectPanelView->Init([self] {
        if (self) self->UpdateFacebookConnectText();
    });
}

// Gives a reference to a pointer that may be empty, so both callers test it before use.
const std::shared_ptr<Services::ZUVFacebookService>& SettingPanelView::FacebookService() {
    return Tavlek::SC::TryResolveKept(_FacebookService);
}

void SettingPanelView::OnFollowUsButtonClick() {
    PlayButtonSound();
    if (auto* manager = ViewManager()) manager->OpenFacebookLink();
}

void SettingPanelView::OnTavlekButtonClick() {
    PlayButtonSound();
    if (auto* manager = ViewManager()) Engine::Device::OpenURL(manager->Links.MakerSite);
}

void SettingPanelView::OnCloudSaveButtonClick() {
    PlayButtonSound();
    auto* manager = ViewManager();
    // Without a manager or its cloud panel, the tap does no more than play the sound.
    if (!manager || !manager->CloudActionPanelView) return;
    manager->CloudActionPanelView->Init(false, {});
    manager->CloudActionPanelView->Show(true);
}

void SettingPanelView::OnCreditsButtonClick() { PlayButtonSound(); }

void SettingPanelView::OnMailButtonClick() {
    PlayButtonSound();
    if (auto* manager = ViewManager()) manager->SendSupportMail();
}

void SettingPanelView::OnLanguageButtonClick() {
    PlayButtonSound();
    LanguageContainer->SetActive(true);
    // The picker is coloured each time it opens, since Init does not do it.
    UpdateLanguageBackground();
}

void SettingPanelView::OnCloseLanguageButtonClick() {
    // Closing has its own sound, so this handler does not use PlayButtonSound.
    if (auto* sound = SoundManager()) sound->PlayButtonClose();
    LanguageContainer->SetActive(false);
}

// Serves the language buttons, which differ only in the code they pass.
void SettingPanelView::SwitchLanguage(const std::string& code) {
    PlayButtonSound();
    // Has to come first: UpdateLanguageBackground asks the service for the current language and
    // would otherwise mark the old one.
    UserService()->SetLanguage(code);
    UpdateLanguageBackground();
    // Goes through the manager and not just this panel, as other views show translated text too.
    if (auto* manager = ViewManager()) manager->RefreshLanguage();
}

Engine::GameObject* SettingPanelView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("SettingPanelView", parent);
    auto* view = screen.root()->AddComponent<SettingPanelView>();
    const MenuPanelLayout::Frame frame = MenuPanelLayout::BuildFrame(
        screen, view, kSortingOrder, MenuPanelLayout::kOpaque, "SettingTitleText",
        [view] { view->OnCloseButtonClick(); });
    view->MainGrid = frame.list;
    // Turns a member function into a callback without arguments, so the rows can name their
    // handler as plain data. It captures the view by pointer, so the view has to exist before any
    // button is made.
    const auto bind = [view](void (SettingPanelView::*handler)()) { return [view, handler] { (view->*handler)(); }; };

    // A row per volume: its label on the left, the on- or the off-button on the right.
    const auto volumeRow = [&](const std::string& name, const char* textName, void (SettingPanelView::*handler)(),
                               Engine::Ref<Engine::UI::Text>& text, Engine::Ref<Engine::GameObject>& on,
                               Engine::Ref<Engine::GameObject>& off) {
        Engine::GameObject* row = MenuPanelLayout::Row(screen, name + "Row", frame.list, kRowHeight);
        text = screen.SizedLabel(textName, row, {-200, 0}, 48, 560);
        // Light, since the row lies straight on the dark backdrop.
        text->SetColor({1, 1, 1, 1});
        // Both buttons run the same handler, which flips the stored value; which of them was
        // tapped does not matter.
        on = MenuPanelLayout::LabelledButton(screen, view, name + "OnButton", row, "button_green_2", "OnText",
                                             bind(handler))->gameObject();
        off = MenuPanelLayout::LabelledButton(screen, view, name + "OffButton", row, "button_grey_2", "OffText",
                                              bind(handler))->gameObject();
        // Both go to the same spot, because ApplyVolume shows one of them at a time.
        for (Engine::GameObject* button : {on.Get(), off.Get()})
            Engine::UI::RectTransform::Of(button)->SetAnchoredPosition({300, 0});
    };
    volumeRow("Music", "MusicText", &SettingPanelView::OnMusicButtonClick, view->MusicText, view->MusicOnButton,
              view->MusicOffButton);
    volumeRow("Sound", "SoundText", &SettingPanelView::OnSoundButtonClick, view->SoundText, view->SoundOnButton,
              view->SoundOffButton);

    // One row of the menu: the button's object name, the key of its label and the handler for its
    // tap.
    struct Entry {
        const char* name;
        const char* label;
        void (SettingPanelView::*handler)();
    };
    static constexpr Entry kEntries[] = {
        {"FacebookConnectButton", "FacebookConnectText", &SettingPanelView::OnFacebookConnectButtonClick},
        {"LanguageButton", "SettingLanguageButtonText", &SettingPanelView::OnLanguageButtonClick},
        {"FollowUsButton", "SettingFollowUsButtonText", &SettingPanelView::OnFollowUsButtonClick},
        {"TavlekButton", "SettingTavlekButtonText", &SettingPanelView::OnTavlekButtonClick},
        {"CreditsButton", "SettingCreditsButtonText", &SettingPanelView::OnCreditsButtonClick},
        {"MailButton", "SettingMailButtonText", &SettingPanelView::OnMailButtonClick},
        {"CloudSaveButton", "SettingCloudSaveButtonText", &SettingPanelView::OnCloudSaveButtonClick},
    };
    // The table's order is the order in which the rows are created.
    for (const Entry& entry : kEntries) {
        Engine::GameObject* row = MenuPanelLayout::Row(screen, std::string(entry.name) + "Row", frame.list, kRowHeight);
        MenuPanelLayout::LabelledButton(screen, view, entry.name, row, "option_menu_button", entry.label,
                                        bind(entry.handler));
        // The handler serves as the entry's identity here, so the order of the table can change
        // freely. The row is stored, so that Init can hide it together with its button.
        if (entry.handler == &SettingPanelView::OnCloudSaveButtonClick) view->CloudSaveButton = row;
        // Counts on LabelledButton having just added its label at the end of UITextList. A label
        // added in between would be taken and removed instead.
        if (entry.handler == &SettingPanelView::OnFacebookConnectButtonClick) {
            // Its label names the connection's state, not a fixed key.
            view->FacebookConnectText = view->UITextList.back().Get();
            view->UITextList.pop_back();
        }
    }
    BuildLanguagePicker(screen, view, frame.content);
    return screen.root();
}

// Builds the picker inside one container that also carries the shade, so switching
// LanguageContainer on or off shows or hides the shade, the board and the buttons together.
void SettingPanelView::BuildLanguagePicker(const ScreenBuilder& screen, SettingPanelView* view,
                                           Engine::GameObject* content) {
    Engine::GameObject* picker = screen.Stretched("LanguageContainer", content);
    picker->AddComponent<Engine::UI::Image>()->SetColor(kPickerShade);
    view->LanguageContainer = picker;
    Engine::UI::Image* board = screen.Picture("LanguageBoard", picker, "popup_board", {0, 0});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({960, 900});
    view->UITextList.emplace_back(
        screen.SizedLabel("SettingLanguageTitleText", board->gameObject(), {0, 370}, 52, 700));
    Engine::UI::Button* close = screen.Button("CloseLanguageButton", board->gameObject(), "button_close", {420, 390});
    close->onClick.Subscribe([view] { view->OnCloseLanguageButtonClick(); });

    Engine::GameObject* grid = screen.Placed("LanguageGrid", board->gameObject(), {0, -40});
    // Two columns need 2 * 420 + 40 = 880 in width. Seven languages fill four rows, which take 4 *
    // 120 + 3 * 30 = 570 of the 660 in height.
    Engine::UI::RectTransform::Of(grid)->SetSizeDelta({2 * kLanguageCell.x + kLanguageSpacing.x, 660});
    auto* layout = grid->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->SetCellSize(kLanguageCell);
    layout->SetSpacing(kLanguageSpacing);
    layout->SetConstraintCount(2);
    using Handler = void (SettingPanelView::*)();
    // Must follow the order of kLanguageNames, since the loop below pairs the two by index. A
    // swapped entry would put one language's name on another's button.
    static constexpr std::array<Handler, 7> kHandlers{
        &SettingPanelView::OnENButtonClick, &SettingPanelView::OnZHTWButtonClick, &SettingPanelView::OnZHCNButtonClick,
        &SettingPanelView::OnFRButtonClick, &SettingPanelView::OnJPButtonClick,   &SettingPanelView::OnKRButtonClick,
        &SettingPanelView::OnTHButtonClick};
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        const std::string name = kLanguageNames[i];
        Engine::UI::Button* button = screen.Button(name + "Background", grid, "button_green_s", {0, 0});
        // The handler is copied into the callback, as the loop index is gone by the time of the
        // tap.
        button->onClick.Subscribe([view, handler = kHandlers[i]] { (view->*handler)(); });
        // The button's own image is the background that UpdateLanguageBackground swaps between
        // blue and green.
        view->LanguageBackgroundList[i] = button->GetComponent<Engine::UI::Image>();
        // The label is 30 narrower than its cell, 390 of 420, which keeps long names off the
        // button's edge.
        Engine::UI::Text* label =
            screen.SizedLabel(name + "Text", button->gameObject(), {0, 0}, 44, kLanguageCell.x - 30);
        // Only the distance is set here; the colour depends on the selection and is set when the
        // picker opens.
        label->gameObject()->AddComponent<Engine::UI::Outline>()->SetEffectDistance({2, -2});
        view->LanguageTextList[i] = label;
        view->UITextList.emplace_back(label);
    }
}

}  // namespace ZUV::Views
