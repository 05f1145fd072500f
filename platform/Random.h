#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual std::uint8_t NextByte() = 0;
};

// Bytes of the kernel's cryptographic generator (getrandom).
class SystemRandomSource final : public IRandomSource {
public:
    std::uint8_t NextByte() override;
};

// Hands out queued bytes in order, so a test decides every draw.
class ScriptedRandomSource final : public IRandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<std::uint8_t> bytes);

    void Push(std::uint8_t byte);
    std::size_t Remaining() const;
    // Running out is a logged error and gives 0.
    std::uint8_t NextByte() override;

private:
    std::deque<std::uint8_t> bytes_;
};

// A repeatable stream for `--seed`: the same seed gives the same session.
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : state_(seed) {}
    std::uint8_t NextByte() override;

private:
    std::uint64_t state_;
};

// The one random source of the process; the system source unless a test sets another.
class Random {
public:
    static IRandomSource& Source();
    // A null source restores the system one.
    static void SetSource(std::shared_ptr<IRandomSource> source);
    static void ResetSource();
    static std::vector<std::uint8_t> Bytes(std::size_t count);
};

}  // namespace Engine
