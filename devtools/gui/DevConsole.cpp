#include "devtools/gui/DevConsole.h"

#include <algorithm>

#include "devtools/gui/DevText.h"
#include "platform/Log.h"
#include "platform/devgui/DevGui.h"

namespace Kit {

namespace {

constexpr const char* kSeparator = "===========================";

}  // namespace

EachCommand::EachCommand(const std::string& name_, std::string description_, TheCommand callback_)
    : name(Lower(Trimmed(name_))), description(std::move(description_)), callback(std::move(callback_)) {}

bool DevConsole::AddCommand(const std::string& name, const std::string& description, TheCommand callback) {
    // Stored names are trimmed and lower-cased; the name given is compared as it stands.
    if (std::any_of(magicBook.begin(), magicBook.end(), [&](const EachCommand& c) { return c.name == name; })) {
        Engine::Log::Warning("DevConsole : command [" + name + "] already existed.");
        return false;
    }
    magicBook.emplace_back(name, description, std::move(callback));
    return true;
}

bool DevConsole::DelCommand(const std::string& name) {
    return std::erase_if(magicBook, [&](const EachCommand& c) { return c.name == name; }) > 0;
}

std::vector<std::string> DevConsole::Eval(const std::string& cmd) {
    const std::string word = Lower(cmd.substr(0, cmd.find(' ')));
    const std::vector<std::string> args = SplitAt(Trimmed(cmd.substr(word.size())), ' ');
    for (const EachCommand& command : magicBook)
        if (command.name == word) return command.callback(args).value_or(std::vector<std::string>{});
    return {"Undefined Command, please type \"help\" for more information."};
}

void DevConsole::CommandInputed(const std::string& cmd) {
    if (cmd.empty()) return;
    output.push_back("> " + cmd);
    for (std::string& line : Eval(cmd)) output.push_back(std::move(line));
}

void DevConsole::PreloadCommand() {
    AddCommand("help", "list all command registe.", [this](const auto& args) { return ListCommand(args); });
    AddCommand("clear", "clear console result.", [this](const auto& args) { return ClearOutput(args); });
}

std::optional<std::vector<std::string>> DevConsole::ListCommand(const std::vector<std::string>&) {
    std::vector<std::string> lines{kSeparator};
    for (const EachCommand& command : magicBook) lines.push_back("[" + command.name + "] = " + command.description);
    lines.emplace_back(kSeparator);
    return lines;
}

std::optional<std::vector<std::string>> DevConsole::ClearOutput(const std::vector<std::string>&) {
    output.clear();
    return std::nullopt;
}

void DevConsole::OnEnable() {
    DevBehaviour::OnEnable();
    magicBook.clear();
    PreloadCommand();
}

void DevConsole::OnDisable() {
    DevBehaviour::OnDisable();
    ClearOutput({});
}

void DevConsole::HandleDebugGUI() {
    Engine::DevGui& gui = Engine::DevGui::Current();
    commandInput = gui.TextField(kInputName, commandInput);
    mScroll = gui.BeginScrollView(mScroll);
    for (auto line = output.rbegin(); line != output.rend(); ++line) gui.Label(*line);
    gui.EndScrollView();
    if (gui.FocusedControl() == kInputName &&
        (gui.KeyPressed(Engine::KeyCode::Return) || gui.KeyPressed(Engine::KeyCode::KeypadEnter)))
        runCommand = true;
}

void DevConsole::LateUpdate() {
    if (const auto kept = static_cast<std::size_t>(std::max(maxOutput, 0)); output.size() > kept)
        output.erase(output.begin(), output.end() - static_cast<std::ptrdiff_t>(kept));
    if (!runCommand) return;
    runCommand = false;
    CommandInputed(Trimmed(commandInput));
    commandInput.clear();
}

bool ExtendCommand::AddCommand(const std::string& name, const std::string& description, TheCommand callback) {
    DevConsole* console = GetComponent<DevConsole>();
    return console && console->AddCommand(name, description, std::move(callback));
}

bool ExtendCommand::DelCommand(const std::string& name) {
    DevConsole* console = GetComponent<DevConsole>();
    return console && console->DelCommand(name);
}

}  // namespace Kit
