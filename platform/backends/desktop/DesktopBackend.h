#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>

#include "platform/backends/desktop/SdlAudioOutput.h"
#include "platform/backends/desktop/DesktopNotifier.h"
#include "platform/ui/DrawList.h"

#include <SDL_rect.h>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Desktop {

class FontSet;
class ImGuiDevGui;
class SdlRenderer;

// The game in a window: the same frame loop as headless, drawn each frame, mouse as touch,
// Escape as the back key, minimise or focus loss as pause (and back as resume), closing the window,
// SIGINT, SIGTERM and SIGHUP as quit. While the game is away its local notifications show on the desktop.
class DesktopBackend {
public:
    DesktopBackend();
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // False (with the reason) when there is no display or the window cannot be made. Without a size the window
    // takes the screen's shape, as large as the desktop's work area holds.
    bool Open(std::string& error, int windowWidth = 0, int windowHeight = 0);
    // Installs the drawing and event hooks on the frame loop; call after Application::Init.
    void Attach();
    // Interactive play on the real clock until the application quits.
    void RunUntilQuit();
    // The game's screen as PNG at the screen's resolution, whatever the window's size.
    bool Screenshot(const std::filesystem::path& file);
    // The next frame draws in full even where it equals the one on screen.
    void InvalidateFrame();
    // How many times the window was drawn; a frame that would show nothing new is not.
    long FramesDrawn() const { return framesDrawn_; }
    // The current frame as 8-bit RGBA rows of the whole window.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Window tests: a left click at a window point, through SDL's event queue like a real one.
    void PushMouseClick(int windowX, int windowY);
    // Window tests: a press and release of an SDL key code.
    void PushKeyPress(int sdlKey);
    const std::shared_ptr<FontSet>& Fonts() const { return fonts_; }
    // The sound; it plays nothing when no audio device opened.
    const SdlAudioOutput& Sound() const { return sound_; }
    SDL_Window* Window() const { return window_; }

private:
    void PumpEvents();
    void OnWindowEvent(std::uint8_t change);
    void ShowDueNotifications();
    // The game's widgets and world; false when the frame equals the one drawn last.
    bool DrawGame();
    // False when the frame equals the one on screen.
    bool Render();
    void Present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<FontSet> fonts_;
    std::unique_ptr<SdlRenderer> drawer_;
    // The developer GUI over the game, in builds that have it.
    std::shared_ptr<ImGuiDevGui> devGui_;
    SdlAudioOutput sound_;
    std::vector<DrawItem> items_;
    std::vector<SDL_Rect> updated_;  // the window's parts a present sends to the screen
    DesktopNotifier notifier_;
    bool keepsFrame_ = false;
    long framesDrawn_ = 0;
    bool videoStarted_ = false;
    bool minimised_ = false;
    bool unfocused_ = false;
    // Only under a window manager does the focus follow the player.
    bool focusMeansAway_ = false;
    void (*previousHangUp_)(int) = nullptr;
};

}  // namespace Engine::Desktop
