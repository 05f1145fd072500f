#pragma once
#include <csignal>

namespace Engine {

// SIGINT, SIGTERM and SIGHUP as a request to quit: while an instance lives, each of them is
// noted, and the next frame step runs the quit sequence (which saves) instead of the process
// ending where it stands. The previous handlers come back with its end.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // A signal came since the last call; clears the note.
    static bool TakeReceived();
    // Readable while a signal is noted, so a wait for input can end at once (for poll); -1 while
    // no instance lives.
    static int WakeDescriptor();

private:
    using Handler = void (*)(int);
    Handler previousInterrupt_;
    Handler previousTerminate_;
    Handler previousHangUp_;
};

}  // namespace Engine
