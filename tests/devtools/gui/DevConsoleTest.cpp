/*
 * Types lines into the developer console through a recording GUI and checks what it prints, stores
 * and hands to added commands. The fixture makes the host first, then one object carrying both the
 * console and the component that adds commands, and opens the window. A line goes in as text,
 * focus and a key press, and takes two frames before its result can be read. Results come from the
 * drawn labels, newest first, or from Output(), oldest first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/gui/DevConsole.h"
#include "tests/devtools/gui/DevGuiFixture.h"

namespace {

using Lines = std::vector<std::string>;

class DevConsoleTest : public ZuvTest::DevGuiFixture {
protected:
    DevConsoleTest() : host(MakeHost()) {
        Engine::GameObject* object = Engine::GameObject::Create("DevConsole");
        console = object->AddComponent<Kit::DevConsole>();
        extend = object->AddComponent<Kit::ExtendCommand>();
        // The window starts hidden, so its dock toggle is clicked here; the frame lets the GUI
        // take the click before a test types.
        gui->Click("DevConsole");
        Frame();
    }

    // Types the line into the command line and presses Return, as the player would.
    void Enter(const std::string& line) {
        gui->Type(Kit::DevConsole::kInputName, line);
        gui->FocusControl(Kit::DevConsole::kInputName);
        gui->PressKey(Engine::KeyCode::Return);
        Frame();  // the pass sees Return
        Frame();  // the frame's end runs the line
    }
    // The output as the window shows it, newest first.
    Lines Shown() {
        Frame();
        return gui->Labels(host->GetWindowTask(console)->windowID);
    }

    Kit::DevManager* host;
    Kit::DevConsole* console;
    Kit::ExtendCommand* extend;
};

TEST_F(DevConsoleTest, HelpListsTheTwoBuiltInCommandsBelowItsEcho) {
    Enter("help");
    EXPECT_EQ(Shown(), (Lines{"===========================", "[clear] = clear console result.",
                              "[help] = list all command registe.", "===========================", "> help"}));
    EXPECT_EQ(console->commandInput, "");
}

TEST_F(DevConsoleTest, TheFirstWordRunsInAnyCaseWithTheRestAsArguments) {
    Lines seen;
    ASSERT_TRUE(extend->AddCommand("echo", "repeats", [&](const Lines& args) -> std::optional<Lines> {
        seen = args;
        return Lines{"echoed"};
    }));
    // The line is trimmed, its first word taken off, and the rest trimmed and split at single
    // spaces. In the second case the trailing space vanishes, but the two spaces between a and b
    // enclose an empty argument. With no rest at all the split still gives one empty string.
    const struct {
        const char* line;
        Lines args;
    } kCases[] = {
        {"ECHO  x", {"x"}},
        {"  echo a  b ", {"a", "", "b"}},
        {"echo", {""}},
    };
    // seen is not reset between cases; neighbouring cases expect different arguments, so a command
    // that did not run would show up as the previous ones.
    for (const auto& c : kCases) {
        Enter(c.line);
        EXPECT_EQ(seen, c.args) << c.line;
    }
    Enter("HELP  x");
    EXPECT_EQ(console->Output().back(), "===========================") << "help ran";
    Enter("dance");
    EXPECT_EQ(console->Output().back(), "Undefined Command, please type \"help\" for more information.");
    EXPECT_EQ(console->Output()[console->Output().size() - 2], "> dance");
}

TEST_F(DevConsoleTest, ClearLeavesTheOutputEmptyAndAnEmptyLineWritesNothing) {
    Enter("help");
    Enter("clear");
    EXPECT_TRUE(Shown().empty());
    Enter("   ");
    Enter("");
    EXPECT_TRUE(console->Output().empty());
}

// The duplicate check compares "HELP" as typed with the stored "help", finds no match and stores a
// second "help". Deleting compares the same way: "HELP" matches nothing, while "help" removes both
// and leaves clear, 3 - 2 = 1.
TEST_F(DevConsoleTest, NamesAreStoredTrimmedAndLowerCasedButComparedAsGiven) {
    EXPECT_FALSE(console->AddCommand("help", "again", {}));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "DevConsole : command [help] already existed."));
    int capitals = 0;
    EXPECT_TRUE(console->AddCommand("HELP", "shadow", [&](const Lines&) -> std::optional<Lines> {
        ++capitals;
        return std::nullopt;
    }));
    ASSERT_EQ(console->Commands().size(), 3u);
    EXPECT_EQ(console->Commands()[2].name, "help");
    Enter("help");
    EXPECT_EQ(capitals, 0) << "the first command of the name answers";
    EXPECT_FALSE(console->DelCommand("HELP"));
    EXPECT_TRUE(console->DelCommand("help"));
    EXPECT_EQ(console->Commands().size(), 1u) << "every command of the name goes";
    EXPECT_FALSE(Engine::GameObject::Create("Alone")->AddComponent<Kit::ExtendCommand>()->AddCommand("x", "", {}));
}

TEST_F(DevConsoleTest, TheOutputIsTrimmedToItsLimitAtTheNextFrame) {
    console->maxOutput = 100;
    for (int i = 0; i < 20; ++i) Enter("help");  // five lines each
    EXPECT_EQ(console->Output().size(), 100u);
    // Twenty runs of five lines have filled the limit of 100 exactly. This run is written out
    // because Enter presses Return, and the keypad's key has to run the line as well.
    gui->Type(Kit::DevConsole::kInputName, "help");
    gui->FocusControl(Kit::DevConsole::kInputName);
    gui->PressKey(Engine::KeyCode::KeypadEnter);
    Frame();
    Frame();
    EXPECT_EQ(console->Output().size(), 105u) << "a command may overrun the limit until the next frame";
    Frame();
    EXPECT_EQ(console->Output().size(), 100u);
    EXPECT_EQ(console->Output().back(), "===========================");
}

// Disabling drops the output and the window. Enabling starts the command list afresh, so a command
// such as echo has to be added again afterwards.
TEST_F(DevConsoleTest, EnablingAgainKeepsOnlyTheBuiltInCommands) {
    ASSERT_TRUE(extend->AddCommand("echo", "repeats", [](const Lines&) { return std::optional<Lines>{}; }));
    Enter("help");
    console->SetEnabled(false);
    EXPECT_TRUE(console->Output().empty());
    EXPECT_EQ(host->GetWindowTask(console), nullptr);
    console->SetEnabled(true);
    ASSERT_EQ(console->Commands().size(), 2u);
    EXPECT_EQ(console->Commands()[0].name, "help");
    EXPECT_EQ(console->Commands()[1].name, "clear");
}

}  // namespace
