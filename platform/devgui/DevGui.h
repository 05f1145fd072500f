#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/devgui/DevGuiStyle.h"
#include "platform/devgui/Texture2D.h"
#include "platform/input/KeyCode.h"

namespace Engine {

// Size wishes of a laid-out control or area, in GUI units; 0 leaves that one to the layout.
// An area that fills its row or column leaves `reserveWidth` / `reserveHeight` to what follows.
struct DevGuiLayout {
    float width = 0, height = 0;
    float minWidth = 0, maxWidth = 0, maxHeight = 0;
    float reserveWidth = 0, reserveHeight = 0;
};

// The developer tools' immediate-mode GUI. Every frame has one GUI pass, in which components
// draw from their OnGUI; a control returns what the player did to it since the last pass.
// Rectangles are in GUI units, x right and y down from the upper left corner of the screen;
// the transform matrix maps GUI units to screen pixels. In the window it is drawn by Dear ImGui;
// headless, a recording implementation runs the same calls and keeps what they drew.
class DevGui {
public:
    virtual ~DevGui() = default;

    // The implementation every OnGUI draws with: the recorder unless a backend installed another.
    static DevGui& Current();
    static void SetCurrent(std::shared_ptr<DevGui> gui);

    // Frame phases around the components' OnGUI.
    virtual void BeginPass() = 0;
    virtual void EndPass() = 0;

    // Screen pixels = GUI units x scale + translation; the identity until set.
    virtual void SetMatrix(Vector2 translation, Vector2 scale) = 0;
    virtual void ResetMatrix() = 0;

    // A window at `rect` whose content `draw` lays out; returns its rectangle after any drag.
    // An automatic window sizes its height to its content.
    virtual Rect Window(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) = 0;
    virtual Rect AutomaticWindow(int id, Rect rect, const std::function<void(int)>& draw,
                                 const std::string& title) = 0;
    // Inside a window's content: dragging within `handle` (window-local) moves the window.
    virtual void DragWindow(Rect handle) = 0;

    virtual void BeginHorizontal(const DevGuiLayout& layout = {}) = 0;
    virtual void EndHorizontal() = 0;
    // A column; `boxed` frames it as a box.
    virtual void BeginVertical(const DevGuiLayout& layout = {}, bool boxed = false) = 0;
    virtual void EndVertical() = 0;
    // Returns the scroll position after what the player did; fills the space left by default.
    virtual Vector2 BeginScrollView(Vector2 scroll, const DevGuiLayout& layout = {}) = 0;
    virtual void EndScrollView() = 0;
    virtual void Space(float pixels) = 0;
    virtual void FlexibleSpace() = 0;

    virtual void Label(const std::string& text, const DevGuiLayout& layout = {}) = 0;
    virtual void Box(const std::string& text, const DevGuiStyle* style = nullptr) = 0;
    virtual bool Button(const std::string& caption, const std::string& tooltip = {}, const DevGuiLayout& layout = {},
                        const DevGuiStyle* style = nullptr) = 0;
    // A button showing a texture in the plain label style, at most `maxSize` big.
    virtual bool ImageButton(const std::shared_ptr<Texture2D>& image, Vector2 maxSize) = 0;
    virtual bool Toggle(bool value, const std::string& caption, const std::string& tooltip = {}) = 0;
    // A text field of that control name; returns its text, at most `maxLength` characters.
    virtual std::string TextField(const std::string& name, const std::string& text, int maxLength = -1) = 0;
    virtual float HorizontalSlider(float value, float min, float max) = 0;

    // Controls at a fixed rectangle, outside any window.
    virtual bool ButtonAt(Rect rect, const std::string& caption, const DevGuiStyle& style) = 0;
    virtual void LabelAt(Rect rect, const std::string& text, const DevGuiStyle& style) = 0;
    virtual void DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture) = 0;

    // The tooltip of the control under the pointer, empty when none.
    virtual std::string Tooltip() const = 0;
    // Text colour of the controls that follow.
    virtual void SetContentColor(Color color) = 0;
    // The control name of the text field that has the keyboard; empty when none has.
    virtual std::string FocusedControl() const = 0;
    // Gives the keyboard to the named text field; an empty name takes it from every field.
    virtual void FocusControl(const std::string& name) = 0;
    // Whether this pass's input holds a press of `key`.
    virtual bool KeyPressed(KeyCode key) const = 0;
    // The height `style` needs to show `text` at `width`, padding included.
    virtual float CalcHeight(const DevGuiStyle& style, const std::string& text, float width) const = 0;
};

}  // namespace Engine
