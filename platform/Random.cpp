/*
 * Serves random bytes one at a time from a single replaceable source: the kernel generator, a
 * scripted queue or a seeded stream. Bytes fetches the source again for each byte, so a source set
 * beforehand decides the whole result.
 */
#include "platform/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace Engine {

namespace {

std::shared_ptr<IRandomSource>& Current() {
    // Built on first use, so even a call during static initialisation finds a source.
    static std::shared_ptr<IRandomSource> source = std::make_shared<SystemRandomSource>();
    return source;
}

}  // namespace

std::uint8_t SystemRandomSource::NextByte() {
    std::uint8_t byte = 0;
    for (;;) {
        if (::getrandom(&byte, 1, 0) == 1) return byte;
        // Copied before logging can overwrite errno; EINTR means only that a signal broke in, so
        // the draw is repeated.
        const int error = errno;
        if (error == EINTR) continue;
        Log::Error(std::string("getrandom failed: ") + std::strerror(error));
        return 0;
    }
}

ScriptedRandomSource::ScriptedRandomSource(std::initializer_list<std::uint8_t> bytes) : bytes_(bytes) {}

void ScriptedRandomSource::Push(std::uint8_t byte) { bytes_.push_back(byte); }

std::size_t ScriptedRandomSource::Remaining() const { return bytes_.size(); }

std::uint8_t ScriptedRandomSource::NextByte() {
    if (bytes_.empty()) {
        Log::Error("scripted random source has no bytes left");
        return 0;
    }
    const std::uint8_t byte = bytes_.front();
    bytes_.pop_front();
    return byte;
}

IRandomSource& Random::Source() { return *Current(); }

void Random::SetSource(std::shared_ptr<IRandomSource> source) {
    if (!source) {
        ResetSource();
        return;
    }
    Current() = std::move(source);
}

void Random::ResetSource() { Current() = std::make_shared<SystemRandomSource>(); }

std::vector<std::uint8_t> Random::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& byte : bytes) byte = Source().NextByte();
    return bytes;
}

// The state grows by a fixed step, wrapping at 2^64; the mixing works on a copy, whose top 8 bits
// become the byte.
std::uint8_t SeededRandomSource::NextByte() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint8_t>((z ^ (z >> 31)) >> 56);
}

}  // namespace Engine
