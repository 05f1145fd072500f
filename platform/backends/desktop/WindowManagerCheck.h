#pragma once

struct SDL_Window;

namespace Engine::Desktop {

// Whether a window manager looks after the window. On a bare X server (Xvfb) SDL hands the
// keyboard focus to every window it shows, so there a lost focus says nothing about the player.
bool HasWindowManager(SDL_Window* window);

}  // namespace Engine::Desktop
