#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/devgui/DevGui.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Engine::Desktop {

// The developer GUI in the window, drawn by Dear ImGui on the SDL renderer over the game. The
// pointer reaches the game wherever no developer window lay in the last pass, and the keyboard
// while no developer text field has it.
class ImGuiDevGui : public DevGui {
public:
    ImGuiDevGui(SDL_Window* window, SDL_Renderer* renderer);
    ~ImGuiDevGui() override;
    ImGuiDevGui(const ImGuiDevGui&) = delete;
    ImGuiDevGui& operator=(const ImGuiDevGui&) = delete;

    // Takes in one window event; true when the game must not see it.
    bool Consume(const SDL_Event& event);
    // Whether the last pass draws otherwise than what was drawn last.
    bool Changed() const;
    // Draws the last pass over what the renderer holds.
    void Draw();

    void BeginPass() override;
    void EndPass() override;
    void SetMatrix(Vector2 translation, Vector2 scale) override;
    void ResetMatrix() override;
    Rect Window(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) override;
    Rect AutomaticWindow(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) override;
    void DragWindow(Rect handle) override;
    void BeginHorizontal(const DevGuiLayout& layout) override;
    void EndHorizontal() override;
    void BeginVertical(const DevGuiLayout& layout, bool boxed) override;
    void EndVertical() override;
    Vector2 BeginScrollView(Vector2 scroll, const DevGuiLayout& layout) override;
    void EndScrollView() override;
    void Space(float pixels) override;
    void FlexibleSpace() override;
    void Label(const std::string& text, const DevGuiLayout& layout) override;
    void Box(const std::string& text, const DevGuiStyle* style) override;
    bool Button(const std::string& caption, const std::string& tooltip, const DevGuiLayout& layout,
                const DevGuiStyle* style) override;
    bool ImageButton(const std::shared_ptr<Texture2D>& image, Vector2 maxSize) override;
    bool Toggle(bool value, const std::string& caption, const std::string& tooltip) override;
    std::string TextField(const std::string& name, const std::string& text, int maxLength) override;
    float HorizontalSlider(float value, float min, float max) override;
    bool ButtonAt(Rect rect, const std::string& caption, const DevGuiStyle& style) override;
    void LabelAt(Rect rect, const std::string& text, const DevGuiStyle& style) override;
    void DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture) override;
    std::string Tooltip() const override { return tooltip_; }
    void SetContentColor(Color color) override { contentColor_ = color; }
    std::string FocusedControl() const override { return focused_; }
    void FocusControl(const std::string& name) override;
    bool KeyPressed(KeyCode key) const override;
    float CalcHeight(const DevGuiStyle& style, const std::string& text, float width) const override;

private:
    struct Group {
        bool horizontal = false;
        bool first = true;
        bool boxed = false;
        bool scroll = false;
    };
    struct CachedTexture {
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };

    // Lays the next control beside the last one inside a row.
    void Item();
    Rect DrawWindow(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title, bool automatic);
    void BeginWindow(int id, Rect rect, bool automatic);
    Rect EndWindow();
    Rect ToPixels(Rect gui) const;
    float Px(float gui) const { return gui * scale_.x; }
    // A style's font size (0: the GUI's own) in pixels, and as a scale of the loaded font.
    float FontPixels(int size) const;
    float FontScale(int size) const;
    void NoteTooltip(const std::string& tooltip);
    void* TextureOf(const std::shared_ptr<Texture2D>& texture);
    void EvictTextures();
    std::vector<std::uint8_t> Snapshot() const;

    SDL_Renderer* renderer_;
    float fontPixels_ = 13;  // the size the font was rasterised at
    bool inPass_ = false;
    Vector2 translation_{}, scale_{1, 1};
    Color contentColor_{1, 1, 1, 1};
    std::vector<Group> groups_;
    std::vector<int> scrollCounters_;
    std::map<unsigned, Vector2> scrolls_;  // the scroll each area was last given, by its ImGui id
    std::map<int, bool> draggable_;        // windows that made themselves a drag handle in the last pass
    std::vector<Rect> covered_, coveredNext_;  // screen pixels, y down
    std::string tooltip_;
    std::string focused_;
    std::string focusRequest_;
    std::map<const Texture2D*, CachedTexture> textures_;
    // The pointer in screen pixels, y down, and its button as the events left them.
    Vector2 pointer_{-1e9f, -1e9f};
    bool held_ = false, pressed_ = false, captured_ = false;
    int windowInProgress_ = -1;
    bool automatic_ = false;
    int itemCounter_ = 0;
    std::uint64_t uploads_ = 0;
    std::vector<std::uint8_t> drawn_;
};

}  // namespace Engine::Desktop
