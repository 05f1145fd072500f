/*
 * Refills the stream buffer after waiting on the input and the quit wake-up descriptor together,
 * without a timeout. Once a quit has been seen, interrupted_ makes later refills report the end of
 * input at once.
 */
#include "platform/QuitAwareInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/QuitSignals.h"

namespace Engine {

QuitAwareInput::int_type QuitAwareInput::underflow() {
    while (!interrupted_) {
        // Without a live QuitSignals the second entry is -1, which poll passes over.
        pollfd waits[2] = {{descriptor_, POLLIN, 0}, {QuitSignals::WakeDescriptor(), POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Tested before the input, so when both are ready the quit wins and the waiting input
        // stays unread.
        if (waits[1].revents & POLLIN) {
            interrupted_ = true;
            break;
        }
        // Also reached when the input has hung up or failed, since its revents are not looked at;
        // read then gives 0 or an error, which ends the input.
        const ssize_t count = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) break;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        // to_int_type keeps a 0xFF byte distinct from eof, which a plain char conversion could
        // confuse.
        return traits_type::to_int_type(buffer_[0]);
    }
    return traits_type::eof();
}

}  // namespace Engine
