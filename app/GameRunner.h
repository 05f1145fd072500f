#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace ZuvApp {

struct CommandLine;

// Registers the game's scenes.
void RegisterScenes();

// Runs the game headless on the virtual clock, driven by the script. Returns the exit status.
int RunHeadless(const CommandLine& line, std::ostream& errors);

// The whole program: parses the arguments, picks the backend, runs. Returns the exit status.
int Main(const std::vector<std::string>& args, std::ostream& errors);

}  // namespace ZuvApp
