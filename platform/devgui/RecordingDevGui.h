#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/devgui/DevGui.h"

namespace Engine {

// What one control of a pass drew.
struct DevGuiRecord {
    enum class Kind {
        Window, Horizontal, Vertical, ScrollView, Space, FlexibleSpace, Label, Box, Button, ImageButton, Toggle,
        TextField, Slider, Texture,
    };
    Kind kind = Kind::Label;
    std::string text;            // caption, label text, text field name
    std::string tooltip;
    int windowId = -1;           // the window it was drawn in; -1 outside every window
    Rect rect{};                 // Window, ButtonAt, LabelAt, Texture; Space: its size in width
    DevGuiLayout layout{};
    Color contentColor{1, 1, 1, 1};
    std::optional<DevGuiStyle> style;
    bool on = false;             // Toggle: the value shown
    float value = 0;             // Slider
    Vector2 scroll{};            // ScrollView
    std::shared_ptr<Texture2D> texture;  // Texture, ImageButton
    Vector2 scale{1, 1};         // the matrix's scale when drawn
};

// The headless developer GUI: runs every call as the window would, draws nothing, and keeps the
// calls of the last pass. Tests script what the player does in the next pass.
class RecordingDevGui : public DevGui {
public:
    // The recorder in use, when it is the current GUI.
    static RecordingDevGui* Active();

    const std::vector<DevGuiRecord>& Records() const { return records_; }
    // The records of that kind, optionally only those of one window.
    std::vector<DevGuiRecord> Find(DevGuiRecord::Kind kind, std::optional<int> windowId = std::nullopt) const;
    // The texts of the labels drawn, in order (optionally of one window).
    std::vector<std::string> Labels(std::optional<int> windowId = std::nullopt) const;
    int Passes() const { return passes_; }

    // In the next pass: the button of that caption is pressed, the first drawn or a later one.
    void Press(const std::string& caption, int occurrence = 0) { presses_[caption] = occurrence; }
    void PressImage() { imagePressed_ = true; }
    // The toggle of that caption changes its value.
    void Click(const std::string& caption) { clicks_.insert(caption); }
    // The text field of that name holds `text`, as typed over what it showed.
    void Type(const std::string& name, const std::string& text) { typed_[name] = text; }
    // The slider at `index` (0 = the first drawn in the pass) moves to `value`.
    void Slide(int index, float value) { slides_[index] = value; }
    // The window of that id has been dragged to `rect`.
    void Drag(int windowId, Rect rect) { drags_[windowId] = rect; }
    // The pointer rests on the control of that caption.
    void Hover(const std::string& caption) { hovered_ = caption; }
    // The pass's input holds a press of that key.
    void PressKey(KeyCode key) { keys_.insert(key); }

    void BeginPass() override;
    void EndPass() override;
    void SetMatrix(Vector2 translation, Vector2 scale) override;
    void ResetMatrix() override;
    Rect Window(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) override;
    Rect AutomaticWindow(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) override;
    void DragWindow(Rect handle) override;
    void BeginHorizontal(const DevGuiLayout& layout) override;
    void EndHorizontal() override {}
    void BeginVertical(const DevGuiLayout& layout, bool boxed) override;
    void EndVertical() override {}
    Vector2 BeginScrollView(Vector2 scroll, const DevGuiLayout& layout) override;
    void EndScrollView() override {}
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
    void FocusControl(const std::string& name) override { focused_ = name; }
    bool KeyPressed(KeyCode key) const override { return keys_.contains(key); }
    float CalcHeight(const DevGuiStyle& style, const std::string& text, float width) const override;

private:
    DevGuiRecord& Add(DevGuiRecord::Kind kind, std::string text = {});
    // Whether this control is the one a scripted press of its caption aims at.
    bool TakePress(const std::string& caption);
    void NoteTooltip(const std::string& caption, const std::string& tooltip);

    std::vector<DevGuiRecord> records_;
    int passes_ = 0;
    int window_ = -1;
    int sliders_ = 0;
    Vector2 scale_{1, 1};
    Color contentColor_{1, 1, 1, 1};
    std::string tooltip_;
    std::string focused_;
    std::map<std::string, int> presses_;
    std::map<std::string, int> buttonsSeen_;
    std::set<std::string> clicks_;
    bool imagePressed_ = false;
    std::map<std::string, std::string> typed_;
    std::map<int, float> slides_;
    std::map<int, Rect> drags_;
    std::string hovered_;
    std::set<KeyCode> keys_;
};

}  // namespace Engine
