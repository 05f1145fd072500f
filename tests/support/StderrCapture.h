#pragma once
#include <iostream>
#include <sstream>
#include <string>

namespace ZuvTest {

// Collects what is written to std::cerr while it lives.
class StderrCapture {
public:
    StderrCapture() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture() { std::cerr.rdbuf(previous_); }

    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

}  // namespace ZuvTest
