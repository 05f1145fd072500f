#include "platform/backends/desktop/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Engine::Desktop {

bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        // A window manager that follows the desktop conventions names its check window on the root.
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                              &type, &format, &count, &after, &value) == Success &&
                           type != None && count > 0;
        if (value) XFree(value);
        return found;
    }
#endif
    // A Wayland compositor always manages its windows.
    return true;
}

}  // namespace Engine::Desktop
