/*
 * Starts the endless sequence on enable; on disable it kills the sequence before Reset, so the two
 * never compete.
 */
#include "core/animation/LoopingDecoration.h"

#include "platform/anim/Tweens.h"

void LoopingDecoration::OnEnable() {
    if (_sequence.IsActive()) return;
    _sequence = Engine::Tweens::NewSequence();
    Build(_sequence);
    _sequence.SetLoops(-1).SetUnscaled().SetTarget(gameObject());
}

void LoopingDecoration::OnDisable() {
    _sequence.Kill();
    Reset();
}
