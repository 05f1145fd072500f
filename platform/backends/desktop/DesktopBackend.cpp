#include "platform/backends/desktop/DesktopBackend.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/ScriptDriver.h"
#include "platform/Time.h"
#include "platform/backends/desktop/FontSet.h"
#include "platform/backends/desktop/PngWriter.h"
#include "platform/backends/desktop/RendererChoice.h"
#include "platform/backends/desktop/SdlFontMetrics.h"
#include "platform/backends/desktop/SdlRenderer.h"
#include "platform/backends/desktop/WindowManagerCheck.h"
#include "platform/WallClock.h"
#if ZUV_DEV_GUI
#include "platform/backends/desktop/ImGuiDevGui.h"
#endif
#include "platform/input/InputQueue.h"
#include "platform/services/Notifications.h"
#include "platform/ui/DrawList.h"

namespace Engine::Desktop {

namespace {

std::optional<KeyCode> Key(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
        default: return std::nullopt;
    }
}

// Set by SIGHUP, read by the event pump.
volatile std::sig_atomic_t hungUp = 0;

void OnHangUp(int) { hungUp = 1; }

// The renderer's logical size maps mouse positions to screen pixels with y down.
float ScreenY(int y) { return static_cast<float>(Screen::height - y); }

// The screen's shape at the largest size the first display's work area holds, less the window's frame; the
// screen's own size where the desktop tells no work area.
SDL_Rect WindowForScreen(int frameWidth, int frameHeight) {
    SDL_Rect area{0, 0, Screen::width, Screen::height};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= frameWidth || area.h <= frameHeight)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width, Screen::height};
    const double scale = std::min(static_cast<double>(area.w - frameWidth) / Screen::width,
                                  static_cast<double>(area.h - frameHeight) / Screen::height);
    const int width = std::max(1, static_cast<int>(Screen::width * scale));
    const int height = std::max(1, static_cast<int>(Screen::height * scale));
    return {area.x + (area.w - width - frameWidth) / 2, area.y + (area.h - height - frameHeight) / 2, width, height};
}

// Once the window manager has framed the window, its frame counts against the work area too.
void FitFramedWindow(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) return;
    const SDL_Rect fit = WindowForScreen(left + right, top + bottom);
    SDL_SetWindowSize(window, fit.w, fit.h);
    SDL_SetWindowPosition(window, fit.x + left, fit.y + top);
}

}  // namespace

DesktopBackend::DesktopBackend() = default;

DesktopBackend::~DesktopBackend() {
#if ZUV_DEV_GUI
    if (devGui_) DevGui::SetCurrent(nullptr);
    devGui_.reset();
#endif
    drawer_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        std::signal(SIGHUP, previousHangUp_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool DesktopBackend::Open(std::string& error, int windowWidth, int windowHeight) {
    // Without a display SDL would fall back to an invisible driver; only an explicit choice may.
    const auto set = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = "no display available";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    videoStarted_ = true;
    // SDL turns SIGINT and SIGTERM into a quit event; a closed terminal must quit the same way.
    previousHangUp_ = std::signal(SIGHUP, OnHangUp);
    const bool fitScreen = windowWidth <= 0 || windowHeight <= 0;
    const SDL_Rect place = fitScreen ? WindowForScreen(0, 0)
                                     : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight};
    window_ = SDL_CreateWindow("Little Diner", place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = std::string("the window cannot be created (") + SDL_GetError() + ")";
        return false;
    }
    if (fitScreen) FitFramedWindow(window_);
    focusMeansAway_ = HasWindowManager(window_);
    renderer_ = CreateRenderer(window_);
    if (!renderer_) {
        error = std::string("no renderer (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // SDL's own rasteriser draws into the window's memory, which outlasts a present.
    keepsFrame_ = std::string_view(info.name) == "software";
    // Letterboxed, scaled to fit; mouse positions arrive in screen pixels.
    SDL_RenderSetLogicalSize(renderer_, Screen::width, Screen::height);
    fonts_ = std::make_shared<FontSet>();
    if (!fonts_->Open()) Log::Warning("no fonts: texts will not be drawn");
    UI::FontMetrics::SetCurrent(std::make_shared<SdlFontMetrics>(fonts_));
    drawer_ = std::make_unique<SdlRenderer>(renderer_, fonts_);
    drawer_->SetKeepsFrame(keepsFrame_);
#if ZUV_DEV_GUI
    devGui_ = std::make_shared<ImGuiDevGui>(window_, renderer_);
    DevGui::SetCurrent(devGui_);
#endif
    sound_.Open();
    SDL_StartTextInput();
    return true;
}

void DesktopBackend::Attach() {
    Application::AddPhaseHook(Phase::Clocks, [this] { PumpEvents(); });
    Application::AddPhaseHook(Phase::EndOfFrame, [this] {
        Present();
        sound_.Pump(Time::realtimeSinceStartup);
    });
    ScriptDriver::AddCommand("screenshot", [this](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1) return std::string("screenshot needs a file name");
        if (!Screenshot(args[0])) return "the screenshot cannot be written to " + args[0];
        return std::nullopt;
    });
}

void DesktopBackend::PumpEvents() {
    if (hungUp) {
        hungUp = 0;
        Application::Quit();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
#if ZUV_DEV_GUI
        if (devGui_ && devGui_->Consume(event)) continue;
#endif
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    InputQueue::PointerDown(static_cast<float>(event.button.x), ScreenY(event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    InputQueue::PointerUp(static_cast<float>(event.button.x), ScreenY(event.button.y));
                break;
            case SDL_MOUSEMOTION:
                InputQueue::PointerMove(static_cast<float>(event.motion.x), ScreenY(event.motion.y));
                break;
            case SDL_KEYDOWN:
                if (auto key = Key(event.key.keysym.sym); key && !event.key.repeat) InputQueue::KeyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = Key(event.key.keysym.sym)) InputQueue::KeyUp(*key);
                break;
            case SDL_TEXTINPUT: InputQueue::Text(event.text.text); break;
            default: break;
        }
    }
}

void DesktopBackend::OnWindowEvent(std::uint8_t change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = focusMeansAway_; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        default: break;
    }
    // The player is away while the window is minimised or another one has the focus.
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_RESTORED ||
        change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_FOCUS_GAINED)
        Application::SetPaused(minimised_ || unfocused_);
    // What was on screen may be gone: the next frame draws in full.
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_RESTORED ||
        change == SDL_WINDOWEVENT_SIZE_CHANGED)
        InvalidateFrame();
}

void DesktopBackend::ShowDueNotifications() {
    for (const LocalNotification& due : INotifications::Current()->TakeDue(WallClock::NowUnix())) notifier_.Show(due.Text);
}

bool DesktopBackend::DrawGame() {
    items_.clear();
    CollectDrawList(items_);
    return drawer_->Draw(items_);
}

bool DesktopBackend::Render() {
#if ZUV_DEV_GUI
    // The developer GUI draws over the game: a change of either draws both.
    if (devGui_ && devGui_->Changed()) drawer_->Invalidate();
#endif
    if (!DrawGame()) return false;
#if ZUV_DEV_GUI
    if (devGui_) devGui_->Draw();
#endif
    ++framesDrawn_;
    return true;
}

void DesktopBackend::Present() {
    if (!Render()) return;
    if (drawer_->redrawn().empty()) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The window's memory holds the whole frame: only the redrawn parts go to the screen.
    SDL_RenderFlush(renderer_);
    SDL_Rect window{};
    SDL_GetWindowSize(window_, &window.w, &window.h);
    updated_.clear();
    for (const SDL_Rect& part : drawer_->redrawn()) {
        int left = 0, top = 0, right = 0, bottom = 0;
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(part.x), static_cast<float>(part.y), &left, &top);
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(part.x + part.w), static_cast<float>(part.y + part.h),
                                  &right, &bottom);
        const SDL_Rect grown{left - 1, top - 1, right - left + 2, bottom - top + 2};
        if (SDL_Rect shown; SDL_IntersectRect(&grown, &window, &shown)) updated_.push_back(shown);
    }
    SDL_UpdateWindowSurfaceRects(window_, updated_.data(), static_cast<int>(updated_.size()));
}

void DesktopBackend::RunUntilQuit() {
    Uint64 next = SDL_GetTicks64();
    while (!Application::IsQuitting()) {
        if (Application::IsPaused()) {
            // Away: no frames, only the events that may bring the player back or close the window.
            SDL_WaitEventTimeout(nullptr, 100);
            ShowDueNotifications();
            PumpEvents();
            next = SDL_GetTicks64();
            continue;
        }
        Application::RunFrame();
        // "Unlimited" still leaves the machine some rest between frames: at most 60 a second.
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        next += static_cast<Uint64>(1000 / rate);
        const Uint64 now = SDL_GetTicks64();
        if (next > now) SDL_Delay(static_cast<Uint32>(next - now));
        else next = now;
    }
}

bool DesktopBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // Draws what has changed since the last frame (a test may change the scene without one, or
    // run frames without the drawing hook); where the back buffer is undefined after a present,
    // the whole frame.
    if (!keepsFrame_) InvalidateFrame();
    const bool drawn = Render();
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);  // read the whole window, bars included
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
    SDL_RenderSetLogicalSize(renderer_, Screen::width, Screen::height);
    if (drawn) SDL_RenderPresent(renderer_);
    if (!ok) Log::Error(std::string("reading the window failed: ") + SDL_GetError());
    return ok;
}

void DesktopBackend::InvalidateFrame() { drawer_->Invalidate(); }

bool DesktopBackend::Screenshot(const std::filesystem::path& file) {
    // The game's screen at its own resolution, whatever the window's size: drawn once more into a texture of
    // that size, without the window's bars or the developer GUI.
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                            Screen::width, Screen::height);
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
        Log::Error(std::string("the screen cannot be drawn for a screenshot: ") + SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        return false;
    }
    InvalidateFrame();
    DrawGame();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Screen::width) * static_cast<std::size_t>(Screen::height) * 4);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), Screen::width * 4) == 0;
    if (!read) Log::Error(std::string("reading the screenshot failed: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    // The window no longer shows what the drawer last drew.
    InvalidateFrame();
    return read && WritePng(file, Screen::width, Screen::height, pixels.data(), Screen::width * 4);
}

void DesktopBackend::PushMouseClick(int windowX, int windowY) {
    // Motion first, so the renderer's logical mapping and the pointer position agree.
    SDL_WarpMouseInWindow(window_, windowX, windowY);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window_);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = windowX;
        event.button.y = windowY;
        SDL_PushEvent(&event);
    }
}

void DesktopBackend::PushKeyPress(int sdlKey) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(window_);
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sdlKey;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
        SDL_PushEvent(&event);
    }
}

}  // namespace Engine::Desktop
