#include "platform/backends/desktop/RendererChoice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine::Desktop {

namespace {

// A GPU the kernel offers to programs: a DRM render node, or the NVIDIA driver's device.
bool HasGpuDevice() {
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// Whether the display lets its clients draw on the GPU; a virtual X server offers none of these.
bool DisplayShares(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        int opcode = 0, event = 0, error = 0;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
            if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
        return false;
    }
#endif
    return true;
}

}  // namespace

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = chosen && *chosen ? std::string_view(chosen) == "software"
                                            : !(HasGpuDevice() && DisplayShares(window));
    if (!software) return SDL_CreateRenderer(window, -1, 0);
    // Else SDL would show the drawn frame through GL, done in software too.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace Engine::Desktop
