#include "platform/QuitSignals.h"

namespace Engine {

namespace {

volatile std::sig_atomic_t received = 0;

void OnQuitSignal(int) { received = 1; }

}  // namespace

QuitSignals::QuitSignals()
    : previousInterrupt_(std::signal(SIGINT, OnQuitSignal)),
      previousTerminate_(std::signal(SIGTERM, OnQuitSignal)),
      previousHangUp_(std::signal(SIGHUP, OnQuitSignal)) {}

QuitSignals::~QuitSignals() {
    std::signal(SIGINT, previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_);
    std::signal(SIGHUP, previousHangUp_);
}

bool QuitSignals::TakeReceived() {
    if (!received) return false;
    received = 0;
    return true;
}

}  // namespace Engine
