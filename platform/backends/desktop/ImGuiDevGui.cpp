/*
 * Translates immediate-mode developer GUI calls into Dear ImGui calls and renders them through
 * SDL. A pass runs from BeginPass to EndPass, which leaves draw data behind for Changed to compare
 * and Draw to render. Between passes, Consume uses the window areas of the last finished pass to
 * decide whether a press belongs to the GUI or the game. Callers work in GUI units: the current
 * translation and scale turn these into screen pixels, and window rectangles are converted back on
 * return. Begin and end calls must nest in pairs, because layout depends on shared stacks of
 * groups and scroll counters.
 */
#include "platform/backends/desktop/ImGuiDevGui.h"

#define IMGUI_DEFINE_MATH_OPERATORS
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <cfloat>
#include <cstring>
#include <utility>

#include "platform/Screen.h"
#include "platform/Time.h"

namespace Engine::Desktop {

namespace {

// Text is 13 GUI units high unless a style says otherwise.
constexpr float kFontPixels = 13;
// Rasterised large, so that the scaled GUI stays sharp; ImGui's own font where the file is missing.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// At scale 1, 13-unit text is drawn at 13 / 26 = 0.5 of this size; at scale 2 it is drawn at
// exactly this size.
constexpr float kFontFileSize = 26;

ImU32 ToImGui(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImVec4 Vec4(Color c) { return {c.r, c.g, c.b, c.a}; }

// A style state's background as one colour: the developer tools' backgrounds are flat textures.
ImVec4 Background(const DevGuiStyleState& state, ImVec4 otherwise) {
    // One pixel stands for the whole texture, so a missing or zero-width one has to yield the
    // fallback before GetPixel is reached.
    if (!state.background || state.background->width() == 0) return otherwise;
    const Color32 p = state.background->GetPixel(0, 0);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

ImVec2 Alignment(UI::TextAnchor anchor) {
    const Vector2 a = UI::AlignmentOf(anchor);
    return {a.x, a.y};
}

// Copies the raw bytes of the objects, so T must be plain data without owned memory; pointers are
// compared by address, not by what they point to.
template <class T>
void Append(std::vector<std::uint8_t>& out, const T* data, std::size_t count) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + count * sizeof(T));
}

}  // namespace

ImGuiDevGui::ImGuiDevGui(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // windows are placed by the developer tools, never by a file
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // Opening the file is only a test for its presence, since ImGui may assert on a font file it
    // cannot load. Without it fontPixels_ stays 13, the size of ImGui's built-in font, and
    // FontScale still comes out right.
    if (SDL_RWops* file = SDL_RWFromFile(kFontFile, "rb")) {
        SDL_RWclose(file);
        if (io.Fonts->AddFontFromFileTTF(kFontFile, kFontFileSize)) fontPixels_ = kFontFileSize;
    }
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
}

// The renderer passed to the constructor must still exist here, as the cached textures belong to
// it. The backends go before the context, because they keep their state in it.
ImGuiDevGui::~ImGuiDevGui() {
    if (inPass_) ImGui::EndFrame();
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// ImGui gets every event first, including those then withheld from the game. Mouse motion is never
// withheld.
bool ImGuiDevGui::Consume(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const bool typing = ImGui::GetIO().WantTextInput;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            pointer_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            pointer_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            // held_ follows the button, while pressed_ stays set until BeginPass has shown it to
            // ImGui, so a quick click between two passes is not lost.
            held_ = pressed_ = true;
            // Ownership is settled at the press, from the areas of the last finished pass, and
            // holds until the release.
            captured_ = false;
            for (const Rect& r : covered_) captured_ = captured_ || r.Contains(pointer_);
            return captured_;
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            pointer_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            held_ = false;
            // The release goes where the press went: a drag begun on a developer window hides its
            // release from the game even if it ends outside, and one begun in the game delivers
            // its release even over a window.
            return std::exchange(captured_, false);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The trigger key works while a developer field is typed in.
            return typing && event.key.keysym.sym != SDLK_SCROLLLOCK;
        case SDL_TEXTINPUT: return typing;
        default: return false;
    }
}

void ImGuiDevGui::BeginPass() {
    // A pass that was never ended is dropped unrendered; covered_ then still describes the last
    // finished one.
    if (inPass_) ImGui::EndFrame();
    ImGui_ImplSDLRenderer_NewFrame();
    // The font's atlas is drawn scaled: smoothly.
    if (auto* atlas = static_cast<SDL_Texture*>(ImGui::GetIO().Fonts->TexID)) SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
    // The SDL backend fills in display size, time and mouse from the real window. The assignments
    // below replace those values, so they must come after this call and before ImGui::NewFrame,
    // which reads them.
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // The game's screen pixels, whatever size the window has: the renderer scales to fit.
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    // The engine's clock, which tests drive; ImGui needs some time to pass in every frame.
    io.DeltaTime = std::max(static_cast<float>(Time::unscaledDeltaTime), 1e-4f);
    io.MousePos = ImVec2(pointer_.x, pointer_.y);
    // If press and release both arrived since the last pass, held_ is false but pressed_ is true:
    // ImGui sees the button down in this pass and up in the next, which makes a click.
    io.MouseDown[0] = held_ || pressed_;
    io.MouseDown[1] = io.MouseDown[2] = false;
    pressed_ = false;
    ImGui::NewFrame();
    inPass_ = true;
    translation_ = {};
    scale_ = {1, 1};
    contentColor_ = {1, 1, 1, 1};
    groups_.clear();
    scrollCounters_.clear();
    coveredNext_.clear();
    tooltip_.clear();
    focused_.clear();
    // Restarting the count gives the same sequence of controls the same ids in each pass, which
    // ImGui needs to match a press with its release.
    itemCounter_ = 0;
    // Draw data holds raw texture pointers, so textures are destroyed only after NewFrame has
    // invalidated the previous pass's data.
    EvictTextures();
}

void ImGuiDevGui::EndPass() {
    if (!inPass_) return;
    ImGui::Render();
    inPass_ = false;
    // Published only once the list is complete, so Consume does not test against a half-built
    // pass.
    covered_ = coveredNext_;
}

void ImGuiDevGui::SetMatrix(Vector2 translation, Vector2 scale) {
    translation_ = translation;
    scale_ = scale;
}

void ImGuiDevGui::ResetMatrix() { SetMatrix({}, {1, 1}); }

// Size 0 selects the default: at a vertical scale of 2 it gives 13 * 2 = 26 pixels, and a size of
// 20 gives 40.
float ImGuiDevGui::FontPixels(int size) const {
    return (size > 0 ? static_cast<float>(size) : kFontPixels) * scale_.y;
}

float ImGuiDevGui::FontScale(int size) const { return FontPixels(size) / fontPixels_; }

// With scale 2 and translation (10, 0), a rectangle at x 5 with width 20 lands at x 5 * 2 + 10 =
// 20 with width 40. EndWindow applies the inverse.
Rect ImGuiDevGui::ToPixels(Rect r) const {
    return {r.x * scale_.x + translation_.x, r.y * scale_.y + translation_.y, r.width * scale_.x, r.height * scale_.y};
}

// ImGui starts a new line for each item unless SameLine comes first. Call this once before
// submitting a control; the first one in a row skips SameLine, as it would otherwise attach to
// whatever preceded the row.
void ImGuiDevGui::Item() {
    if (groups_.empty()) return;
    Group& group = groups_.back();
    if (group.horizontal && !group.first) ImGui::SameLine();
    group.first = false;
}

void ImGuiDevGui::BeginWindow(int id, Rect rect, bool automatic) {
    const std::string name = "##devwindow" + std::to_string(id);
    ImGuiWindow* existing = ImGui::FindWindowByName(name.c_str());
    // The comparison below uses the root window, because a drag may start in a child such as a
    // scroll area.
    const ImGuiWindow* moving = GImGui->MovingWindow;
    const Rect px = ToPixels(rect);
    // While the player drags it, ImGui places the window; otherwise the caller does.
    if (!(existing && moving && moving->RootWindow == existing))
        ImGui::SetNextWindowPos(ImVec2(px.x, px.y), ImGuiCond_Always);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings;
    // Reads the mark DragWindow left in the previous pass. It is cleared after Begin and must be
    // set again by the draw callback, so a window that stops calling DragWindow becomes fixed one
    // pass later.
    if (!draggable_[id]) flags |= ImGuiWindowFlags_NoMove;
    if (automatic) {
        // Equal minimum and maximum pin the width, leaving only the height to follow the content.
        ImGui::SetNextWindowSizeConstraints(ImVec2(px.width, 0), ImVec2(px.width, FLT_MAX));
        flags |= ImGuiWindowFlags_AlwaysAutoResize;
    } else {
        ImGui::SetNextWindowSize(ImVec2(px.width, px.height), ImGuiCond_Always);
    }
    const float s = scale_.y;
    // EndWindow pops exactly four style variables; a push added or removed here must change that
    // count too.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(8 * s, 8 * s));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4 * s, 3 * s));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8 * s, 4 * s));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 14 * s);
    ImGui::Begin(name.c_str(), nullptr, flags);
    ImGui::SetWindowFontScale(FontScale(0));
    draggable_[id] = false;
    // Each window gets its own base entries, so a row open elsewhere does not affect its controls
    // and BeginScrollView finds a counter.
    groups_.push_back({});
    scrollCounters_.push_back(0);
}

Rect ImGuiDevGui::Window(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) {
    return DrawWindow(id, rect, draw, title, false);
}

Rect ImGuiDevGui::AutomaticWindow(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) {
    return DrawWindow(id, rect, draw, title, true);
}

// Outside a pass the callback is not run and the rectangle comes back unchanged. automatic_ is set
// only around the callback, where BeginScrollView consults it.
Rect ImGuiDevGui::DrawWindow(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title,
                             bool automatic) {
    if (!inPass_) return rect;
    BeginWindow(id, rect, automatic);
    if (!title.empty()) ImGui::TextUnformatted(title.c_str());
    windowInProgress_ = id;
    automatic_ = automatic;
    draw(id);
    automatic_ = false;
    return EndWindow();
}

Rect ImGuiDevGui::EndWindow() {
    groups_.pop_back();
    scrollCounters_.pop_back();
    // Must be read before End, after which ImGui's current window is a different one.
    const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    ImGui::End();
    ImGui::PopStyleVar(4);
    coveredNext_.push_back({pos.x, pos.y, size.x, size.y});
    // Back in GUI units, this is how a drag or automatic height reaches the caller, who is
    // expected to pass the rectangle in again. With scale 2 and translation 10, pixel 20 becomes
    // (20 - 10) / 2 = 5.
    return {(pos.x - translation_.x) / scale_.x, (pos.y - translation_.y) / scale_.y, size.x / scale_.x,
            size.y / scale_.y};
}

// The handle rectangle is ignored: the whole window becomes draggable, from the next BeginWindow
// on.
void ImGuiDevGui::DragWindow(Rect) { draggable_[windowInProgress_] = true; }

void ImGuiDevGui::BeginHorizontal(const DevGuiLayout&) {
    // Item runs before the push so that the new row is itself placed as one control of the
    // enclosing group.
    Item();
    ImGui::BeginGroup();
    groups_.push_back({.horizontal = true});
}

void ImGuiDevGui::EndHorizontal() {
    groups_.pop_back();
    ImGui::EndGroup();
}

void ImGuiDevGui::BeginVertical(const DevGuiLayout& layout, bool boxed) {
    Item();
    ImGui::BeginGroup();
    // Without a width of its own the group pushes the current one again, so EndVertical can pop
    // unconditionally.
    ImGui::PushItemWidth(layout.width > 0 ? Px(layout.width) : ImGui::CalcItemWidth());
    groups_.push_back({.boxed = boxed});
}

void ImGuiDevGui::EndVertical() {
    const bool boxed = groups_.back().boxed;
    groups_.pop_back();
    ImGui::PopItemWidth();
    ImGui::EndGroup();
    // The frame is drawn only after EndGroup, when the last item's rectangle spans the whole
    // group.
    if (boxed) {
        const ImVec2 pad(Px(4), Px(4));
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin() - pad, ImGui::GetItemRectMax() + pad,
                                            ImGui::GetColorU32(ImGuiCol_Border));
    }
}

Vector2 ImGuiDevGui::BeginScrollView(Vector2 scroll, const DevGuiLayout& layout) {
    Item();
    // ImGui takes a negative child size as space to leave free: a reserveWidth of 100 at scale 1
    // gives -100, so the area ends 100 pixels before the right edge. A size of 0 fills what is
    // left.
    const float width = layout.width > 0 ? Px(layout.width) : layout.maxWidth > 0 ? Px(layout.maxWidth) : -Px(layout.reserveWidth);
    float height = layout.height > 0 ? Px(layout.height) : layout.maxHeight > 0 ? Px(layout.maxHeight) : -Px(layout.reserveHeight);
    // A window that fits its content has no height to fill: one row and a scroll bar.
    if (automatic_ && height <= 0) height = ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().ScrollbarSize;
    // The name is the area's position among its siblings, and ImGui adds the parent window to the
    // id. Adding an area before this one therefore shifts the stored scroll state.
    const std::string name = "##scroll" + std::to_string(scrollCounters_.back()++);
    ImGui::BeginChild(name.c_str(), ImVec2(width, height), false, ImGuiWindowFlags_HorizontalScrollbar);
    const ImGuiID id = ImGui::GetCurrentWindow()->ID;
    // The caller's scroll is applied only if it differs from the one recorded last pass. If 40 was
    // recorded and 40 comes in, a wheel movement to 60 stands and is returned; if 0 comes in, the
    // area is sent to 0.
    if (const auto given = scrolls_.find(id); given == scrolls_.end() || !(given->second == scroll)) {
        ImGui::SetScrollX(scroll.x * scale_.x);
        ImGui::SetScrollY(scroll.y * scale_.y);
    }
    // ImGui applies a requested scroll when the child next begins, so after a jump this still
    // reports the old position for one pass.
    const Vector2 now{ImGui::GetScrollX() / scale_.x, ImGui::GetScrollY() / scale_.y};
    scrolls_[id] = now;
    // This group is not horizontal, so content stacks downwards even when the area itself sits in
    // a row.
    groups_.push_back({.scroll = true});
    scrollCounters_.push_back(0);
    return now;
}

void ImGuiDevGui::EndScrollView() {
    groups_.pop_back();
    scrollCounters_.pop_back();
    ImGui::EndChild();
}

void ImGuiDevGui::Space(float pixels) {
    const bool row = !groups_.empty() && groups_.back().horizontal;
    Item();
    // The gap runs along the direction of the group: 10 units at scale 2 make a 20 by 1 item in a
    // row and a 1 by 20 item elsewhere.
    ImGui::Dummy(row ? ImVec2(Px(pixels), 1) : ImVec2(1, Px(pixels)));
}

// Nothing stretches here: a row gets a fixed gap of 10 units, and other groups get none.
void ImGuiDevGui::FlexibleSpace() {
    if (groups_.empty() || !groups_.back().horizontal) return;
    Space(10);
}

void ImGuiDevGui::Label(const std::string& text, const DevGuiLayout&) {
    Item();
    ImGui::PushStyleColor(ImGuiCol_Text, Vec4(contentColor_));
    // The unformatted call prints percent signs as they are.
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopStyleColor();
}

void ImGuiDevGui::Box(const std::string& text, const DevGuiStyle* style) {
    Item();
    const DevGuiStyle plain;
    const DevGuiStyle& s = style ? *style : plain;
    const float fontSize = FontPixels(s.fontSize);
    // Measured at an explicit pixel size and without wrapping, to match the AddText call below;
    // the window's font scale plays no part in either.
    const ImVec2 textSize = ImGui::GetFont()->CalcTextSizeA(fontSize, FLT_MAX, 0, text.c_str());
    const ImVec2 pad(Px(style ? s.padding.left : 4), Px(style ? s.padding.top : 3));
    const ImVec2 padEnd(Px(style ? s.padding.right : 4), Px(style ? s.padding.bottom : 3));
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const ImVec2 end = start + pad + textSize + padEnd;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    if (style && s.normal.background) draw->AddRectFilled(start, end, ImGui::ColorConvertFloat4ToU32(Background(s.normal, {})));
    else draw->AddRect(start, end, ImGui::GetColorU32(ImGuiCol_Border));
    draw->AddText(ImGui::GetFont(), fontSize, start + pad, ToImGui(style ? s.normal.textColor : contentColor_), text.c_str());
    // Draw list output takes no layout space, so this claims it; otherwise the next control would
    // cover the box. Plain text of 40 by 13 pixels at scale 1 claims 48 by 19.
    ImGui::Dummy(end - start);
}

// Call directly after submitting the control, as IsItemHovered refers to the last item. The text
// stays until the next BeginPass.
void ImGuiDevGui::NoteTooltip(const std::string& tooltip) {
    if (!tooltip.empty() && ImGui::IsItemHovered()) tooltip_ = tooltip;
}

bool ImGuiDevGui::Button(const std::string& caption, const std::string& tooltip, const DevGuiLayout& layout,
                         const DevGuiStyle* style) {
    Item();
    // ImGui shows only what precedes "##" but builds the id from the whole string, so buttons with
    // equal captions stay distinct.
    const std::string id = caption + "##button" + std::to_string(itemCounter_++);
    ImVec2 size(layout.width > 0 ? Px(layout.width) : 0, layout.height > 0 ? Px(layout.height) : 0);
    // These count the pushes, which depend on the style, so that the pops below match.
    int colours = 1, vars = 0;
    ImGui::PushStyleColor(ImGuiCol_Text, Vec4(style ? style->normal.textColor : contentColor_));
    if (style) {
        const ImVec4 none(0, 0, 0, 0);
        ImGui::PushStyleColor(ImGuiCol_Button, Background(style->normal, none));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Background(style->hover, none));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, Background(style->active, none));
        colours += 3;
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(Px(style->padding.left), Px(style->padding.top)));
        ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, Alignment(style->alignment));
        vars += 2;
        // ImGui reads a tiny negative width as reaching to the right edge.
        if (style->stretchWidth) size.x = -FLT_MIN;
        if (style->fontSize > 0) ImGui::SetWindowFontScale(FontScale(style->fontSize));
    }
    const bool pressed = ImGui::Button(id.c_str(), size);
    // The font scale belongs to the window, so it must be put back or the following controls would
    // inherit it.
    if (style && style->fontSize > 0) ImGui::SetWindowFontScale(FontScale(0));
    ImGui::PopStyleVar(vars);
    ImGui::PopStyleColor(colours);
    NoteTooltip(tooltip);
    return pressed;
}

bool ImGuiDevGui::ImageButton(const std::shared_ptr<Texture2D>& image, Vector2 maxSize) {
    Item();
    ImGui::PushID(itemCounter_++);
    // The limits apply to each axis separately, in GUI units: a 200 by 50 image with a maximum of
    // 100 by 100 is shown at 100 by 50. The image must not be null.
    const ImVec2 size(Px(std::min(static_cast<float>(image->width()), maxSize.x)),
                      Px(std::min(static_cast<float>(image->height()), maxSize.y)));
    const bool pressed = ImGui::ImageButton(TextureOf(image), size, ImVec2(0, 0), ImVec2(1, 1), 0);
    ImGui::PopID();
    return pressed;
}

bool ImGuiDevGui::Toggle(bool value, const std::string& caption, const std::string& tooltip) {
    Item();
    const std::string id = caption + "##toggle" + std::to_string(itemCounter_++);
    ImGui::PushStyleColor(ImGuiCol_Text, Vec4(contentColor_));
    // The checkbox flips the local copy, so a click reaches the caller only through the return
    // value.
    ImGui::Checkbox(id.c_str(), &value);
    ImGui::PopStyleColor();
    NoteTooltip(tooltip);
    return value;
}

std::string ImGuiDevGui::TextField(const std::string& name, const std::string& text, int maxLength) {
    Item();
    // The id comes from the name instead of the counter, so the cursor and edit state survive when
    // other controls appear before the field. Names must differ within a window.
    ImGui::PushID(name.c_str());
    // A request waits here until the field of that name is drawn; SetKeyboardFocusHere then
    // applies to the item that follows.
    if (focusRequest_ == name) {
        ImGui::SetKeyboardFocusHere();
        focusRequest_.clear();
    }
    // Room for the text, or for `maxLength` characters and no more.
    std::vector<char> buffer(maxLength >= 0 ? static_cast<std::size_t>(maxLength) + 1 : text.size() + 1024, '\0');
    // The last byte stays zero as the terminator: a maxLength of 5 gives six bytes, and a text of
    // eight is cut to its first five.
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
    ImGui::InputText("##field", buffer.data(), buffer.size());
    // The field that Return just left still counts as focused in this pass.
    if (ImGui::IsItemActive() || ImGui::IsItemDeactivated()) focused_ = name;
    ImGui::PopID();
    return buffer.data();
}

float ImGuiDevGui::HorizontalSlider(float value, float min, float max) {
    Item();
    ImGui::PushID(itemCounter_++);
    // ImGui rounds a dragged value to the display format, so dragging yields whole numbers.
    ImGui::SliderFloat("##slider", &value, min, max, "%.0f");
    ImGui::PopID();
    return value;
}

bool ImGuiDevGui::ButtonAt(Rect rect, const std::string& caption, const DevGuiStyle& style) {
    const Rect px = ToPixels(rect);
    // An empty rectangle must be turned away, because ImGui takes a size of 0 as a request to fit
    // the content.
    if (!inPass_ || px.width <= 0 || px.height <= 0) return false;
    ImGui::SetNextWindowPos(ImVec2(px.x, px.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(px.width, px.height), ImGuiCond_Always);
    // Without padding the button fills its window exactly, so the clickable area equals the
    // rectangle recorded in coveredNext_.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(("##at" + caption).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove);
    // A control at a fixed place stands over every window, so the GUI can always be switched off.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::SetWindowFontScale(FontScale(style.fontSize));
    ImGui::PushStyleColor(ImGuiCol_Text, Vec4(style.normal.textColor));
    ImGui::PushStyleColor(ImGuiCol_Button, Background(style.normal, ImGui::GetStyleColorVec4(ImGuiCol_Button)));
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, Alignment(style.alignment));
    const bool pressed = ImGui::Button(caption.c_str(), ImVec2(px.width, px.height));
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
    ImGui::End();
    ImGui::PopStyleVar();
    coveredNext_.push_back(px);
    return pressed;
}

void ImGuiDevGui::LabelAt(Rect rect, const std::string& text, const DevGuiStyle& style) {
    if (!inPass_) return;
    const Rect px = ToPixels(rect);
    const float fontSize = FontPixels(style.fontSize);
    // The background list lies behind all ImGui windows and takes no layout space. Nothing is
    // added to coveredNext_, so clicks on the text still reach the game.
    ImGui::GetBackgroundDrawList()->AddText(ImGui::GetFont(), fontSize,
                                            ImVec2(px.x + Px(style.padding.left), px.y + Px(style.padding.top)),
                                            ToImGui(style.normal.textColor), text.c_str());
}

void ImGuiDevGui::DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture) {
    if (!inPass_ || !texture) return;
    const Rect px = ToPixels(rect);
    ImGui::GetBackgroundDrawList()->AddImage(TextureOf(texture), ImVec2(px.x, px.y),
                                             ImVec2(px.x + px.width, px.y + px.height));
}

// A name is only remembered until TextField draws that field, so it may be given outside a pass.
// An empty name takes the focus away at once.
void ImGuiDevGui::FocusControl(const std::string& name) {
    if (!name.empty()) {
        focusRequest_ = name;
        return;
    }
    if (inPass_) ImGui::ClearActiveID();
    focused_.clear();
}

bool ImGuiDevGui::KeyPressed(KeyCode key) const {
    if (!inPass_) return false;
    ImGuiKey imguiKey = ImGuiKey_COUNT;
    switch (key) {
        case KeyCode::Return: imguiKey = ImGuiKey_Enter; break;
        case KeyCode::KeypadEnter: imguiKey = ImGuiKey_KeyPadEnter; break;
        case KeyCode::Escape: imguiKey = ImGuiKey_Escape; break;
        case KeyCode::Tab: imguiKey = ImGuiKey_Tab; break;
        default: return false;
    }
    // Passing false turns off key repeat, so a key held down is reported once.
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(imguiKey), false);
}

// The width is ignored and the matrix is not applied; the height is for unscaled text, with 13 as
// the default size.
float ImGuiDevGui::CalcHeight(const DevGuiStyle& style, const std::string& text, float) const {
    return DevGuiTextHeight(style, text, static_cast<int>(kFontPixels));
}

void* ImGuiDevGui::TextureOf(const std::shared_ptr<Texture2D>& texture) {
    CachedTexture& cached = textures_[texture.get()];
    // The map is keyed by address, which a new texture may reuse after the old one is freed.
    // Comparing the weak pointer catches this and replaces the stale copy; a failed creation is
    // tried again in the same way.
    if (cached.source.lock() != texture || !cached.texture) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        // The stored version is deliberately off by one, so the upload below runs for a new
        // texture: version 7 is stored as 8, then set to 7 once the pixels are in.
        cached = {texture, SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             std::max(1, texture->width()), std::max(1, texture->height())),
                  texture->version() + 1};
        if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    if (cached.texture && cached.version != texture->version()) {
        // Texture rows run from the bottom up, SDL's from the top down.
        const int w = texture->width(), h = texture->height();
        std::vector<Color32> rows(texture->GetPixels().size());
        // With four rows, source row 0 is copied to row 4 - 1 - 0 = 3.
        for (int y = 0; y < h; ++y)
            std::copy_n(texture->GetPixels().begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                        rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
        if (!rows.empty()) SDL_UpdateTexture(cached.texture, nullptr, rows.data(), w * 4);
        cached.version = texture->version();
        // New pixels change no vertex, so Snapshot includes this counter to make Changed notice
        // them.
        ++uploads_;
    }
    return cached.texture;
}

// The map holds plain SDL pointers, so each texture must be destroyed before its entry is erased.
void ImGuiDevGui::EvictTextures() {
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

std::vector<std::uint8_t> ImGuiDevGui::Snapshot() const {
    std::vector<std::uint8_t> out;
    const ImDrawData* data = ImGui::GetDrawData();
    // A pass without vertices yields an empty snapshot, the same as drawn_ before anything was
    // drawn, so an unused GUI causes no redraw.
    if (!data || !data->Valid || data->TotalVtxCount == 0) return out;
    Append(out, &uploads_, 1);
    for (int i = 0; i < data->CmdListsCount; ++i) {
        const ImDrawList* list = data->CmdLists[i];
        Append(out, list->VtxBuffer.Data, static_cast<std::size_t>(list->VtxBuffer.Size));
        Append(out, list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.Size));
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            Append(out, &cmd.ClipRect, 1);
            Append(out, &cmd.TextureId, 1);
            Append(out, &cmd.ElemCount, 1);
            Append(out, &cmd.IdxOffset, 1);
            Append(out, &cmd.VtxOffset, 1);
        }
    }
    return out;
}

// When the last window disappears, the empty snapshot differs from the stored one, which reports
// the change that clears it from the screen.
bool ImGuiDevGui::Changed() const { return Snapshot() != drawn_; }

void ImGuiDevGui::Draw() {
    ImDrawData* data = ImGui::GetDrawData();
    if (data && data->Valid && data->TotalVtxCount > 0) ImGui_ImplSDLRenderer_RenderDrawData(data);
    // Stored even when nothing was rendered, so Changed turns false until a later pass differs.
    drawn_ = Snapshot();
}

}  // namespace Engine::Desktop
