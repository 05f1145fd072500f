/*
 * Builds the splash scene and plays it through to the main scene. BuildSplashScene makes the
 * camera, the canvas and the images and hands them to an Opening component. Awake makes the
 * pictures transparent, and Start picks the logo for the language, places it for the screen shape
 * and runs one tween sequence whose last step loads "MainScene".
 */
#include "core/views/Opening.h"

#include <algorithm>
#include <cctype>

#include "core/services/CommonUIFunction.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/anim/Tweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/resources/SpriteTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"

namespace ZUV {

namespace {

// A sprite that is not found leaves an image without a picture, and the object is still returned,
// so callers can place and fade it either way.
Engine::UI::Image* MakeImage(const char* name, Engine::GameObject* parent, const char* sprite) {
    Engine::GameObject* object = Engine::UI::CreateUIObject(name, parent);
    auto* image = object->AddComponent<Engine::UI::Image>();
    if (auto found = Engine::SpriteTable::Find(sprite)) {
        image->SetSprite(*found);
        image->SetNativeSize();
    }
    return image;
}

// The bottom icon's centre above the bottom edge.
constexpr float kBottomIconLift = 140;

// Anchors on opposite corners with a zero size delta make the rect exactly as large as its parent
// and keep it so when the parent changes size.
void Fill(Engine::UI::RectTransform* rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
}

}  // namespace

// The bounds belong to the narrower band: a 9:16 screen (0.5625) takes the first row, 2:3 (about
// 0.667) the second and 3:4 (0.75) the last.
Opening::Layout Opening::LayoutFor(float aspect) {
    if (aspect <= 0.6f) return {0, 374};
    if (aspect <= 0.7f) return {0, 320};
    return {-28, 300};
}

void Opening::Awake() {
    TavlekLogo->SetColor({1, 1, 1, 0});
    // The bottom icon hangs on the canvas and not below the splash, so the splash group's alpha
    // does not reach it; it is hidden here and faded in by a tween of its own.
    BottomIcon->SetColor({1, 1, 1, 0});
    Splash->SetAlpha(0);
}

void Opening::Start() {
    _language = CommonUIFunction::GetLanguage();
    std::string code = _language;
    // The texture names are in lower case, so "zhTW" looks for "splash_logo_zhtw". The unsigned
    // char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    // Without a logo for the language, the English one set by BuildSplashScene stays.
    if (auto logo = Engine::SpriteTable::FindByPath("Textures/Opening/splash_logo_" + code)) {
        GameLogo->SetSprite(*logo);
        // Must follow SetSprite, as the size is taken from the sprite now set.
        GameLogo->SetNativeSize();
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no camera the 9:16 shape is assumed.
    const Layout layout = LayoutFor(camera ? camera->aspect() : 0.5625f);
    SplashRect->SetAnchoredPosition({0, layout.splashY});
    GameLogoRect->SetAnchoredPosition({0, layout.logoY});

    // The maker's logo fades in, stays a second and is gone at 1.3 s; splash and bottom icon then
    // appear together, joined in one step, and the next scene is loaded at 2.5 s.
    Engine::Tweens::NewSequence()
        .Append(Engine::TweenFade(TavlekLogo, 1, 0.2f))
        .AppendInterval(1)
        .Append(Engine::TweenFade(TavlekLogo, 0, 0.1f))
        .Append(Engine::TweenFade(Splash, 1, 0.2f))
        .Join(Engine::TweenFade(BottomIcon, 1, 0.2f))
        .AppendInterval(1)
        .AppendCallback([] { Engine::SceneManager::LoadScene("MainScene"); });
}

void BuildSplashScene() {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();

    Engine::GameObject* canvas = Engine::UI::CreateUIObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* splash = Engine::UI::CreateUIObject("Splash", canvas);
    Fill(Engine::UI::RectTransform::Of(splash));
    auto* group = splash->AddComponent<Engine::UI::CanvasGroup>();
    MakeImage("Background", splash, "splash_background");
    // Child of the splash, so it fades with the group and moves along when Start shifts the
    // splash.
    Engine::UI::Image* gameLogo = MakeImage("GameLogo", splash, "splash_logo_en");
    Engine::UI::Image* bottomIcon = MakeImage("BottomIcon", canvas, "splash_bottom_icon");
    // Kept at its distance from the bottom edge on every screen shape.
    Engine::UI::RectTransform* bottomRect = Engine::UI::RectTransform::Of(bottomIcon->gameObject());
    bottomRect->SetAnchorMin({0.5f, 0});
    bottomRect->SetAnchorMax({0.5f, 0});
    bottomRect->SetAnchoredPosition({0, kBottomIconLift});
    // Created after the splash on the same canvas, so it is drawn above it.
    Engine::UI::Image* makerLogo = MakeImage("TavlekLogo", canvas, "tavlek_logo");

    auto* opening = canvas->AddComponent<Opening>();
    opening->TavlekLogo = makerLogo;
    opening->Splash = group;
    opening->GameLogo = gameLogo;
    opening->BottomIcon = bottomIcon;
    opening->SplashRect = Engine::UI::RectTransform::Of(splash);
    opening->GameLogoRect = Engine::UI::RectTransform::Of(gameLogo->gameObject());
}

}  // namespace ZUV
