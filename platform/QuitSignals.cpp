#include "platform/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

namespace {

volatile std::sig_atomic_t received = 0;
// The pipe that mirrors the note: its write end for the handler, its read end for waits.
volatile std::sig_atomic_t wakeWrite = -1;
int wakeRead = -1;

void OnQuitSignal(int) {
    const int savedErrno = errno;
    received = 1;
    if (wakeWrite >= 0) {
        // A full pipe wakes its reader already.
        [[maybe_unused]] const ssize_t written = ::write(wakeWrite, "q", 1);
    }
    errno = savedErrno;
}

void Drain() {
    char bytes[64];
    while (wakeRead >= 0 && ::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

QuitSignals::QuitSignals() {
    // A note left from an earlier instance is no request to this one.
    received = 0;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    previousInterrupt_ = std::signal(SIGINT, OnQuitSignal);
    previousTerminate_ = std::signal(SIGTERM, OnQuitSignal);
    previousHangUp_ = std::signal(SIGHUP, OnQuitSignal);
}

QuitSignals::~QuitSignals() {
    std::signal(SIGINT, previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_);
    std::signal(SIGHUP, previousHangUp_);
    const int write = wakeWrite;
    wakeWrite = -1;
    if (write >= 0) ::close(write);
    if (wakeRead >= 0) ::close(wakeRead);
    wakeRead = -1;
}

bool QuitSignals::TakeReceived() {
    if (!received) return false;
    // Drained first: a signal in between leaves the pipe readable, never a note without a byte.
    Drain();
    received = 0;
    return true;
}

int QuitSignals::WakeDescriptor() { return wakeRead; }

}  // namespace Engine
