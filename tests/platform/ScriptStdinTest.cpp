/*
 * Checks that a script read from a stream is handled line by line, with printed output flushed
 * before the next line is asked for. Two stream buffers stand for the ends of a pipe: the input
 * one records what the output one has delivered each time it hands out a line. The test puts the
 * output buffer under std::cout while the driver runs.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

// Output that reaches its reader only when flushed, as through a pipe.
class PipeOut : public std::streambuf {
public:
    std::string delivered;

protected:
    // No put area is ever set, so single characters arrive here and longer writes in xsputn. Both
    // only add to pending_.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pending_ += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // Called by a flush, and the one place where text moves on to delivered.
    int sync() override {
        delivered += pending_;
        pending_.clear();
        return 0;
    }

private:
    std::string pending_;
};

// Input that hands out one line at a time and notes what the other side had seen by then.
class PipeIn : public std::streambuf {
public:
    PipeIn(std::vector<std::string> lines, const PipeOut& out) : lines_(std::move(lines)), out_(out) {}
    // What had been delivered when each line was asked for.
    std::vector<std::string> seenBefore;

protected:
    // Called when the get area is used up. Each line ends with its newline, so getline stops there
    // without asking for the next line early.
    int_type underflow() override {
        if (next_ >= lines_.size()) return traits_type::eof();
        seenBefore.push_back(out_.delivered);
        // The get area points into current_, which therefore has to be a member, and setg must
        // follow each assignment because the characters may have moved.
        current_ = lines_[next_++] + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        // to_int_type keeps a byte of 0xFF from being taken for the end of input.
        return traits_type::to_int_type(current_[0]);
    }

private:
    std::vector<std::string> lines_;
    const PipeOut& out_;
    std::size_t next_ = 0;
    std::string current_;
};

class ScriptStdinTest : public ZuvTest::EngineFixture {
protected:
    ScriptStdinTest() {
        Engine::SceneManager::Register("MainScene", [] { Engine::GameObject::Create("HUD"); });
        Engine::SceneManager::LoadNow("MainScene");
    }
};

TEST_F(ScriptStdinTest, ReadsEachCommandAsItArrivesAndFlushesWhatItPrinted) {
    PipeOut out, errorsOut;
    PipeIn in({"dump HUD", "frames 1", "expect Nowhere active", "dump HUD"}, out);
    std::istream lines(&in);
    std::streambuf* oldOut = std::cout.rdbuf(&out);
    std::ostream errors(&errorsOut);
    const int status = Engine::ScriptDriver().RunStream(lines, "stdin", errors);
    // Has to happen before out is destroyed, and before gtest prints a failure through the usual
    // output.
    std::cout.rdbuf(oldOut);

    EXPECT_EQ(status, 1);
    ASSERT_EQ(in.seenBefore.size(), 3u) << "the line after the failure is never read";
    EXPECT_EQ(in.seenBefore[0], "");
    EXPECT_EQ(in.seenBefore[1], "HUD [active]\n") << "the dump reached the reader before the next line was read";
    // The message shows up here only if the driver flushed the error stream too.
    EXPECT_EQ(errorsOut.delivered, "stdin:3: no object at Nowhere\n");
}

}  // namespace
