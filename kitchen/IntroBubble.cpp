/*
 * Builds a speech bubble and animates it in two parts: Pop scales and fades the board in, and Type
 * writes the text character by character. The functions keep no state, so the caller holds the two
 * references Build fills in and passes them back.
 */
#include "kitchen/IntroBubble.h"

#include "core/SoundManager.h"
#include "core/views/ScreenBuilder.h"
#include "core/views/ViewManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/Utf8.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZUV::Views::IntroBubble {

namespace {

constexpr float kCharactersPerSecond = 40;

}  // namespace

void Build(const ScreenBuilder& screen, Engine::GameObject* parent, Engine::Ref<Engine::UI::CanvasGroup>& bubble,
           Engine::Ref<Engine::UI::Text>& text) {
    Engine::UI::Image* board = screen.Picture("TopBubble", parent, "speech_bubble", {0, 420});
    Engine::UI::RectTransform::Of(board->gameObject())->SetSizeDelta({840, 320});
    bubble = board->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    text = screen.SizedLabel("TopBubbleText", board->gameObject(), {0, 0}, 38, 760);
}

void Hide(Engine::UI::CanvasGroup* bubble, Engine::UI::Text* text) {
    bubble->SetAlpha(0);
    text->SetText("");
}

void Pop(Engine::UI::CanvasGroup* bubble, Managers::SoundManager* sound) {
    if (sound) sound->Play("SFX_speech_bubble");
    // Starts slightly small so that the OutBack tween has room to grow; that ease swings past full
    // size before settling at 1.
    bubble->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    Engine::TweenScale(bubble->transform(), 1, 0.3f).SetEase(Engine::Ease::OutBack, 2).SetUnscaled();
    Engine::TweenFade(bubble, 1, 0.3f).SetUnscaled();
}

float Type(const Managers::ViewManager& viewManager, Engine::UI::Text* text, const std::string& content) {
    const std::string prepared = viewManager.GetTweenerText(text, content);
    // Decoding first counts characters instead of bytes, so an accented letter adds no extra time.
    // 80 characters give 80 / 40 = 2 seconds.
    const float duration = static_cast<float>(Engine::DecodeUtf8(prepared).size()) / kCharactersPerSecond;
    text->SetSupportRichText(true);
    // Clears the previous line, which would otherwise remain until the first typed characters
    // replace it.
    text->SetText("");
    Engine::Tweens::Typewriter(text, prepared, duration, [text](const std::string& shown) { text->SetText(shown); })
        .SetEase(Engine::Ease::Linear)
        .SetUnscaled();
    return duration;
}

}  // namespace ZUV::Views::IntroBubble
