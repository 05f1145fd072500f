/*
 * Plays short-lived interface effects: spawns an instance from the pool, moves and fades it with
 * tweens, and gives it back after a fixed time. Init has to run first, because it takes the pool,
 * without which a spawn gives null, and looks up the cameras and the overlay parent. The gem and
 * text effects put their motion in one sequence, which EndEffectAt closes by returning the
 * instance and calling back. The rating effect instead runs separate tweens for its stars and
 * schedules the return itself. Instances are reused, so an effect sets its starting look again
 * before it animates.
 */
#include "core/pools/UIPoolManager.h"

#include <algorithm>

#include "core/services/SceneService.h"
#include "core/services/SecureRandom.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/anim/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"

namespace ZUV::Managers {

namespace {

constexpr Engine::Color kClearWhite{1, 1, 1, 0};

// Searches by tag only while `field` is empty, so a found object is kept for later calls and a
// failed search is repeated on the next one. The result can be null.
Engine::GameObject* FindTagged(Engine::Ref<Engine::GameObject>& field, const char* tag) {
    if (!field) field = Engine::GameObject::FindWithTag(tag);
    return field.Get();
}

Engine::Vector3 Raised(Engine::Vector3 position, float dy) { return {position.x, position.y + dy, position.z}; }

}  // namespace

void UIPoolManager::Init() {
    TakePool(kPoolName);
    if (Engine::GameObject* main = Engine::GameObject::Find("MainCamera"))
        _mainCamera = main->GetComponent<Engine::Camera>();
    if (Engine::GameObject* ui = Engine::GameObject::FindWithTag("UICamera"))
        _uiCamera = ui->GetComponent<Engine::Camera>();
    _overlayItemParent = Engine::GameObject::FindWithTag("OverlayItemParent");
}

Managers::SoundManager* UIPoolManager::Sound() { return Tavlek::FindSceneService(_SoundManager); }

Engine::GameObject* UIPoolManager::StarIcon() { return FindTagged(_StarIcon, "StarIcon"); }

Engine::GameObject* UIPoolManager::StarParent() { return FindTagged(_StarParent, "StarParent"); }

void UIPoolManager::UIEarnGemEffect(Engine::Vector3 uiPosition, std::int64_t /*amount*/, Engine::GameObject* parent,
                                    Callback callback) {
    Engine::GameObject* effect = Spawn(kEarnGemEffect, parent);
    if (!effect) return;
    Engine::Transform* transform = effect->transform();
    // Placed before the local move is built, since that tween's end is worked out from the local
    // position this line produces.
    transform->SetPosition(Raised(uiPosition, 15));
    auto* image = effect->GetComponentInChildren<Engine::UI::Image>();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0, Engine::TweenLocalMove(transform, Raised(transform->localPosition(), 30), 0.6f)
                           .SetEase(Engine::Ease::OutCubic));
    if (image) {
        image->SetColor(kClearWhite);
        image->transform()->SetLocalScale({1, 1, 1});
        // This fade-in stays outside the sequence, so it needs its own SetUnscaled; the sequence
        // gets its in EndEffectAt. The image is visible from 0.3 s, fades from 1.0 to 1.2 s and is
        // returned at 1.8 s.
        Engine::TweenFade(image, 1, 0.3f).SetUnscaled();
        sequence.Insert(1.0f, Engine::TweenFade(image, 0, 0.2f).SetEase(Engine::Ease::OutCubic));
    }
    EndEffectAt(sequence, 1.8f, effect, std::move(callback));
}

void UIPoolManager::SpawnMagicPowderTextEffect(Engine::Vector3 uiPosition, const std::string& text, Callback callback) {
    Engine::GameObject* effect = Spawn(kMagicPowderTextEffect, _overlayItemParent.Get());
    if (!effect) return;
    Engine::Transform* transform = effect->transform();
    transform->SetPosition(Raised(uiPosition, -30));
    if (auto* label = effect->GetComponentInChildren<Engine::UI::Text>()) label->SetText(text);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0, Engine::TweenLocalMove(transform, Raised(transform->localPosition(), 10), 2)
                           .SetEase(Engine::Ease::OutCubic));
    if (auto* group = effect->GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(0);
        Engine::TweenFade(group, 1, 0.3f).SetUnscaled();
        // Starts after the 2 s rise has ended; the text is gone at 2.6 s, ahead of the return at
        // 3.2 s.
        sequence.Insert(2.4f, Engine::TweenFade(group, 0, 0.2f).SetEase(Engine::Ease::OutCubic));
    }
    EndEffectAt(sequence, 3.2f, effect, std::move(callback));
}

// The lambda captures `this`, so the manager must outlive the sequence. The effect goes back to
// the pool before the callback runs, and an empty callback is skipped.
void UIPoolManager::EndEffectAt(Engine::Sequence& sequence, float at, Engine::GameObject* effect, Callback callback) {
    const Engine::Ref<Engine::GameObject> instance(effect);
    sequence
        .InsertCallback(at,
                        [this, instance, callback = std::move(callback)] {
                            Despawn(instance.Get(), 0);
                            if (callback) callback();
                        })
        .SetUnscaled();
}

// Goes through viewport coordinates: the main camera says where on the view the map point lies,
// and the interface camera turns that into its own world point. If either camera is absent the
// position comes back unchanged.
Engine::Vector3 UIPoolManager::ToInterfaceWorld(Engine::Vector3 worldPosition) const {
    if (!_mainCamera || !_uiCamera) return worldPosition;
    return _uiCamera->ViewportToWorldPoint(_mainCamera->WorldToViewportPoint(worldPosition));
}

void UIPoolManager::EarnRatingEffect(int earnRating, Engine::Vector3 worldPosition, Callback callback) {
    Engine::GameObject* effect = Spawn(kEarnRatingEffect, StarParent());
    if (!effect) return;
    effect->transform()->SetPosition(ToInterfaceWorld(worldPosition));
    // Limits the count to 0 to kMaxFlyingStars: a rating of 8 flies 5 stars, a negative one none.
    const int stars = std::max(0, std::min(earnRating, kMaxFlyingStars));

    Engine::GameObject* starIcon = StarIcon();
    Engine::Sequence icon = Engine::Tweens::NewSequence();
    if (starIcon) {
        // The icon grows as the first star lands, at 0.5 + 1.1 = 1.6 s, stays large 0.1 s longer
        // for each star, then shrinks to 0.7.
        icon.AppendInterval(1.6f)
            .Append(Engine::TweenScale(starIcon->transform(), 0.8f, 0.2f))
            .AppendInterval(0.1f * static_cast<float>(stars))
            .Append(Engine::TweenScale(starIcon->transform(), 0.7f, 0.2f));
    }
    // Inserted at a fixed time outside the icon check, so the callback runs even when there is no
    // star icon to animate.
    icon.InsertCallback(1.6f, [callback] {
            if (callback) callback();
        })
        .SetUnscaled();

    const Engine::Vector3 target = starIcon ? starIcon->transform()->position() : Engine::Vector3{};
    const auto images = effect->GetComponentsInChildren<Engine::UI::Image>(true);
    for (std::size_t i = 0; i < images.size(); ++i) {
        Engine::UI::Image* image = images[i];
        Engine::Transform* transform = image->transform();
        // Reset for all images, including those beyond `stars`: a reused instance may still have
        // the scale, place and colour of its last flight. The surplus ones then stay transparent.
        transform->SetLocalScale({0.8f, 0.8f, 0.8f});
        transform->SetLocalPosition({static_cast<float>(Tavlek::SecureRandom::Range(-50, 50)),
                                     static_cast<float>(Tavlek::SecureRandom::Range(50, 80)), 0});
        image->SetColor(kClearWhite);
        if (static_cast<int>(i) >= stars) continue;
        const float delay = 0.15f * static_cast<float>(i);
        Engine::TweenFade(image, 1, 0.2f).SetDelay(delay).SetUnscaled();
        Engine::TweenScale(transform, 1, 0.2f).SetEase(Engine::Ease::OutBack, 10).SetDelay(delay).SetUnscaled();
        // The star appears and pops to full size within 0.2 s of its delay, so the flight, 0.5 s
        // after it, does not compete with the first scale tween. Star 4 appears at 0.6 s and
        // leaves at 1.1 s.
        const float flight = delay + 0.5f;
        // X and Y are separate tweens with different easing and length, which bends the path. Y
        // ends last, so the landing sound hangs on it.
        Engine::TweenMoveX(transform, target.x, 1).SetEase(Engine::Ease::OutCubic).SetDelay(flight).SetUnscaled();
        Engine::TweenMoveY(transform, target.y, 1.1f)
            .SetEase(Engine::Ease::OutQuad)
            .SetDelay(flight)
            .SetUnscaled()
            .OnComplete([this] {
                if (auto* sound = Sound()) sound->Play("SFX_select_ingredient");
            });
        Engine::TweenScale(transform, 0.65f, 1.1f).SetDelay(flight).SetUnscaled();
    }
    // Leaves 0.15 s after the last landing: with 5 stars that landing is at 0.6 + 0.5 + 1.1 = 2.2
    // s and the return at 2.35 s.
    Despawn(effect, 0.15f * static_cast<float>(stars) + 0.5f + 1.1f);
}

}  // namespace ZUV::Managers
