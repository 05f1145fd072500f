/*
 * Runs an endless coroutine from enable to disable that turns the image opaque white and fully
 * transparent in turn, starting opaque.
 */
#include "core/animation/BlinkObject.h"

#include "platform/Transform.h"
#include "platform/ui/Image.h"

void BlinkObject::OnEnable() { StartRoutine(Blink()); }

void BlinkObject::OnDisable() { StopAllRoutines(); }

Engine::Routine BlinkObject::Blink() {
    for (bool shown = true;; shown = !shown) {
        if (Image) Image->SetColor({1, 1, 1, shown ? 1.0f : 0.0f});
        co_await Engine::RealSeconds(BlinkPeriod);
    }
}
