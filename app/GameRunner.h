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
// The same in a window (the desktop backend); exits 2 when there is no display.
int RunWindow(const CommandLine& line, std::ostream& errors);
// Runs the content checks on the configuration database without playing. Returns the exit status.
int CheckContent(const CommandLine& line, std::ostream& out, std::ostream& errors);

// The whole program: parses the arguments, picks the backend, runs. Returns the exit status:
// 0, 1 for a failed script line or a database that cannot be opened, 2 for a bad argument, an
// unreadable script or no display. `--help` prints the options to `out`.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);

}  // namespace ZuvApp
