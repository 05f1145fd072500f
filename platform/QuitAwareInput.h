#pragma once
#include <array>
#include <streambuf>

namespace Engine {

// Input from a descriptor (a pipe, a terminal) that ends, as the end of the input, when a quit
// signal comes while it waits (see QuitSignals): a signal must not wait for the next line.
class QuitAwareInput : public std::streambuf {
public:
    explicit QuitAwareInput(int descriptor) : descriptor_(descriptor) {}

    // The input ended because of a quit signal.
    bool Interrupted() const { return interrupted_; }

protected:
    int_type underflow() override;

private:
    int descriptor_;
    bool interrupted_ = false;
    std::array<char, 4096> buffer_{};
};

}  // namespace Engine
