#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/gui/DevBehaviour.h"
#include "platform/Math.h"

namespace Kit {

// A console command: takes the argument words and gives output lines, or nothing.
using TheCommand = std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& args)>;

struct EachCommand {
    EachCommand(const std::string& name, std::string description, TheCommand callback);

    std::string name;  // trimmed and lower-cased
    std::string description;
    TheCommand callback;
};

// The developer window "DevConsole": a command line with its output, newest line first.
class DevConsole : public DevBehaviour {
public:
    static constexpr const char* kInputName = "CommandInputArea";

    bool AddCommand(const std::string& name, const std::string& description, TheCommand callback);
    bool DelCommand(const std::string& name);
    std::vector<std::string> Eval(const std::string& cmd);
    void CommandInputed(const std::string& cmd);
    void PreloadCommand();
    std::optional<std::vector<std::string>> ListCommand(const std::vector<std::string>& args);
    std::optional<std::vector<std::string>> ClearOutput(const std::vector<std::string>& args);

    void HandleDebugGUI() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    const std::vector<std::string>& Output() const { return output; }
    const std::vector<EachCommand>& Commands() const { return magicBook; }

    std::string commandInput;
    bool runCommand = false;
    Engine::Vector2 mScroll{};
    int maxOutput = 100;

private:
    std::vector<std::string> output;
    std::vector<EachCommand> magicBook;
};

// Adds and removes commands on the console of its own object.
class ExtendCommand : public Engine::Component {
public:
    bool AddCommand(const std::string& name, const std::string& description, TheCommand callback);
    bool DelCommand(const std::string& name);
};

}  // namespace Kit
