#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace Engine::Desktop {

// The accelerated renderer where a GPU draws for this window; elsewhere (a virtual X server, a
// machine without one) SDL's own rasteriser, which costs far less than GL done in software.
// SDL_RENDER_DRIVER still picks any renderer.
SDL_Renderer* CreateRenderer(SDL_Window* window);

}  // namespace Engine::Desktop
