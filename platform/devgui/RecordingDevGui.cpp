/*
 * Answers the developer GUI's calls without a screen: each control appends a record, and its
 * result comes from input scripted before the pass. BeginPass clears the records and the counters
 * that tell repeated controls apart, but leaves the script alone; EndPass clears the script, used
 * or not. So input is scripted between passes, and the records stay readable until the next
 * BeginPass. The hovered caption and the focused field outlast both, until they are set again.
 */
#include "platform/devgui/RecordingDevGui.h"

#include <algorithm>
#include <utility>

#include "platform/Utf8.h"

namespace Engine {

// The cast gives null when the current GUI is another implementation.
RecordingDevGui* RecordingDevGui::Active() { return dynamic_cast<RecordingDevGui*>(&DevGui::Current()); }

// Returns copies, which outlive the next pass. Passing -1 as the window selects what was drawn
// outside windows, while no value selects everything.
std::vector<DevGuiRecord> RecordingDevGui::Find(DevGuiRecord::Kind kind, std::optional<int> windowId) const {
    std::vector<DevGuiRecord> found;
    for (const DevGuiRecord& r : records_)
        if (r.kind == kind && (!windowId || r.windowId == *windowId)) found.push_back(r);
    return found;
}

std::vector<std::string> RecordingDevGui::Labels(std::optional<int> windowId) const {
    std::vector<std::string> texts;
    for (const DevGuiRecord& r : Find(DevGuiRecord::Kind::Label, windowId)) texts.push_back(r.text);
    return texts;
}

void RecordingDevGui::BeginPass() {
    records_.clear();
    ++passes_;
    window_ = -1;
    sliders_ = 0;
    scale_ = {1, 1};
    contentColor_ = {1, 1, 1, 1};
    // Filled again as controls are drawn, so asking for the tooltip early in a pass misses the
    // controls still to come.
    tooltip_.clear();
    buttonsSeen_.clear();
}

// A press whose button was never drawn is dropped here too, so it can't fire in a later pass.
void RecordingDevGui::EndPass() {
    presses_.clear();
    clicks_.clear();
    imagePressed_ = false;
    typed_.clear();
    slides_.clear();
    drags_.clear();
    keys_.clear();
}

// Records keep their rectangles in GUI units, so only the scale is noted.
void RecordingDevGui::SetMatrix(Vector2, Vector2 scale) { scale_ = scale; }

void RecordingDevGui::ResetMatrix() { scale_ = {1, 1}; }

// Stamps the record with the current window, colour and scale. The reference holds only until the
// next Add, which may move the records, so callers fill it in at once.
DevGuiRecord& RecordingDevGui::Add(DevGuiRecord::Kind kind, std::string text) {
    DevGuiRecord& r = records_.emplace_back();
    r.kind = kind;
    r.text = std::move(text);
    r.windowId = window_;
    r.contentColor = contentColor_;
    r.scale = scale_;
    return r;
}

bool RecordingDevGui::TakePress(const std::string& caption) {
    // Counts every drawing of the caption, pressed or not, across all windows and both kinds of
    // text button. With Press("OK", 1) the first "OK" sees 0 and returns false, the second sees 1
    // and takes the press.
    const int seen = buttonsSeen_[caption]++;
    const auto press = presses_.find(caption);
    if (press == presses_.end() || press->second != seen) return false;
    presses_.erase(press);
    return true;
}

void RecordingDevGui::NoteTooltip(const std::string& caption, const std::string& tooltip) {
    // Without the check for empty, a control with no caption would count as hovered when nothing
    // is.
    if (!hovered_.empty() && caption == hovered_) tooltip_ = tooltip;
}

Rect RecordingDevGui::Window(int id, Rect rect, const std::function<void(int)>& draw, const std::string& title) {
    Add(DevGuiRecord::Kind::Window, title).rect = rect;
    // Add stamped the surrounding window; a window's own record carries its own id, so Find by
    // that id returns it with its content.
    records_.back().windowId = id;
    // Kept so that controls drawn after a nested window belong to the outer one again.
    const int outer = window_;
    window_ = id;
    draw(id);
    window_ = outer;
    const auto dragged = drags_.find(id);
    // The record holds the rectangle from before the drag; the new one shows once the caller
    // passes it back in.
    return dragged != drags_.end() ? dragged->second : rect;
}

Rect RecordingDevGui::AutomaticWindow(int id, Rect rect, const std::function<void(int)>& draw,
                                      const std::string& title) {
    return Window(id, rect, draw, title);
}

// Moves are scripted by window id through Drag, so the handle plays no part.
void RecordingDevGui::DragWindow(Rect) {}

void RecordingDevGui::BeginHorizontal(const DevGuiLayout& layout) { Add(DevGuiRecord::Kind::Horizontal).layout = layout; }

void RecordingDevGui::BeginVertical(const DevGuiLayout& layout, bool boxed) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::Vertical);
    r.layout = layout;
    r.on = boxed;
}

Vector2 RecordingDevGui::BeginScrollView(Vector2 scroll, const DevGuiLayout& layout) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::ScrollView);
    r.layout = layout;
    r.scroll = scroll;
    return scroll;
}

void RecordingDevGui::Space(float pixels) { Add(DevGuiRecord::Kind::Space).rect.width = pixels; }

void RecordingDevGui::FlexibleSpace() { Add(DevGuiRecord::Kind::FlexibleSpace); }

void RecordingDevGui::Label(const std::string& text, const DevGuiLayout& layout) {
    Add(DevGuiRecord::Kind::Label, text).layout = layout;
}

void RecordingDevGui::Box(const std::string& text, const DevGuiStyle* style) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::Box, text);
    // Copied, so the record doesn't depend on how long the caller's style lives.
    if (style) r.style = *style;
}

bool RecordingDevGui::Button(const std::string& caption, const std::string& tooltip, const DevGuiLayout& layout,
                             const DevGuiStyle* style) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::Button, caption);
    r.tooltip = tooltip;
    r.layout = layout;
    if (style) r.style = *style;
    NoteTooltip(caption, tooltip);
    return TakePress(caption);
}

bool RecordingDevGui::ImageButton(const std::shared_ptr<Texture2D>& image, Vector2 maxSize) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::ImageButton);
    r.texture = image;
    r.rect = {0, 0, maxSize.x, maxSize.y};
    // Only the first image button drawn after the script gets the press.
    return std::exchange(imagePressed_, false);
}

bool RecordingDevGui::Toggle(bool value, const std::string& caption, const std::string& tooltip) {
    // Erasing uses the click up, so a second toggle of the same caption in this pass keeps its
    // value.
    const bool next = clicks_.erase(caption) > 0 ? !value : value;
    DevGuiRecord& r = Add(DevGuiRecord::Kind::Toggle, caption);
    r.tooltip = tooltip;
    r.on = next;
    NoteTooltip(caption, tooltip);
    return next;
}

std::string RecordingDevGui::TextField(const std::string& name, const std::string& text, int maxLength) {
    std::string shown = text;
    if (const auto typed = typed_.find(name); typed != typed_.end()) {
        shown = typed->second;
        // The limit counts code points, not bytes, so a cut never splits a character's encoding:
        // "aéiou" at 3 becomes "aéi", which is four bytes. A negative limit means none, and text
        // that wasn't typed is not cut.
        if (const std::u32string chars = DecodeUtf8(shown); maxLength >= 0 && chars.size() > std::size_t(maxLength))
            shown = EncodeUtf8(chars.substr(0, static_cast<std::size_t>(maxLength)));
    }
    // The record's text holds the field's name, so what it shows goes into the tooltip.
    Add(DevGuiRecord::Kind::TextField, name).tooltip = shown;
    return shown;
}

float RecordingDevGui::HorizontalSlider(float value, float min, float max) {
    // The index counts sliders over the whole pass, whichever window they are in.
    const auto slid = slides_.find(sliders_++);
    // Scripted and passed values are both clamped: 15 on a slider from 0 to 10 gives 10. The clamp
    // needs min to be no greater than max.
    const float shown = std::clamp(slid != slides_.end() ? slid->second : value, min, max);
    Add(DevGuiRecord::Kind::Slider).value = shown;
    return shown;
}

bool RecordingDevGui::ButtonAt(Rect rect, const std::string& caption, const DevGuiStyle& style) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::Button, caption);
    r.rect = rect;
    r.style = style;
    return TakePress(caption);
}

void RecordingDevGui::LabelAt(Rect rect, const std::string& text, const DevGuiStyle& style) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::Label, text);
    r.rect = rect;
    r.style = style;
}

void RecordingDevGui::DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture) {
    DevGuiRecord& r = Add(DevGuiRecord::Kind::Texture);
    r.rect = rect;
    r.texture = texture;
}

float RecordingDevGui::CalcHeight(const DevGuiStyle& style, const std::string& text, float) const {
    // Width is ignored, as lines break only at line feeds. Two lines in a style without font size
    // or padding take 2 x (12 + 4) = 32.
    return DevGuiTextHeight(style, text, 12);
}

}  // namespace Engine
