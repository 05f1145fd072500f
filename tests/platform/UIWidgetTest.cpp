/*
 * Checks the widgets' own behaviour: layout, text wrapping, images, toggles, sliders, input
 * fields, scrolling and the final draw list. Each test builds its widgets on the fixture's canvas,
 * changes them through setters or queued input, and reads back positions, values or change
 * callbacks. Layout groups take effect at the end of a Frame() or through
 * Canvas::ForceUpdateCanvases(), so one of these has to come before positions are read. Expected
 * numbers follow from the box sizes and from 10 pixels a character at font size 20.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/platform/UIFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using ZuvTest::UIFixture;

class UIWidgetTest : public UIFixture {
protected:
    // Upper-left corners of the children on screen, relative to the parent's upper-left corner.
    static std::vector<Vector2> Corners(GameObject* parent) {
        const Rect p = RectTransform::Of(parent)->ScreenRect();
        std::vector<Vector2> out;
        // Inactive children are listed too, so an index here is the same as for GetChild().
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            const Rect r = RectTransform::Of(parent->GetChild(i))->ScreenRect();
            // Screen y grows upwards, so the distance down from the parent's top is the difference
            // between the two top edges.
            out.push_back({r.x - p.x, (p.y + p.height) - (r.y + r.height)});
        }
        return out;
    }

    // The default height of 1000 leaves room for about 40 lines, so wrapping can be checked
    // without lines being cut off at the bottom.
    Text* MakeText(const std::string& value, float width, float height = 1000, int fontSize = 20) {
        auto* text = MakeBox("Label", canvas, 0, 0, width, height, false)->AddComponent<Text>();
        text->SetFontSize(fontSize);  // half an em a character: 10 px; lines of 24 px
        text->SetText(value);
        return text;
    }

    // Start indices count bytes of the UTF-8 string with its tags, not visible characters.
    static std::vector<std::size_t> Starts(const Text& text) {
        std::vector<std::size_t> out;
        for (const TextLine& line : text.GetLines()) out.push_back(line.startIndex);
        return out;
    }
};

TEST_F(UIWidgetTest, LayoutGroupsPlaceOnlyActiveChildrenAtTheEndOfTheFrame) {
    GameObject* column = MakeBox("Column", canvas, 0, 0, 300, 600, false);
    auto* vertical = column->AddComponent<VerticalLayoutGroup>();
    // The padding is 10 at the left and 20 at the top, which leaves 290 of the 300 pixels to
    // centre in. A lands at x = 105 and B at x = 55.
    vertical->SetPadding({10, 0, 20, 0});
    vertical->SetSpacing(5);
    vertical->SetChildAlignment(TextAnchor::UpperCenter);
    MakeBox("A", column, 0, 0, 100, 50);
    MakeBox("Hidden", column, 0, 0, 100, 50)->SetActive(false);
    MakeBox("B", column, 0, 0, 200, 30);
    Frame();
    const auto placed = Corners(column);
    EXPECT_EQ(placed[0], (Vector2{10 + (290 - 100) / 2.0f, 20}));
    // B follows A directly, at 20 + 50 + 5 = 75: the hidden child between them takes neither its
    // height nor a second spacing.
    EXPECT_EQ(placed[2], (Vector2{10 + (290 - 200) / 2.0f, 20 + 50 + 5}));

    GameObject* row = MakeBox("Row", canvas, 0, 0, 600, 100, false);
    auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
    horizontal->SetSpacing(10);
    horizontal->SetChildAlignment(TextAnchor::MiddleRight);
    MakeBox("A", row, 0, 0, 100, 40);
    MakeBox("B", row, 0, 0, 50, 100);
    Canvas::ForceUpdateCanvases();
    // Aligned right, the children and the gap take 100 + 10 + 50 = 160 pixels, so A starts at 440
    // and B at 550. In the middle of a height of 100, A with its 40 gets 30 above it.
    EXPECT_EQ(Corners(row), (std::vector<Vector2>{{600 - 160, 30}, {600 - 50, 0}}));

    GameObject* grid = MakeBox("Grid", canvas, 0, 0, 400, 400, false);
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->SetCellSize({100, 80});
    cells->SetSpacing({10, 20});
    cells->SetConstraintCount(3);
    for (int i = 0; i < 5; ++i) MakeBox("Cell" + std::to_string(i), grid, 0, 0, 10, 10);
    // The inactive cell gives up its place: children 0, 2 and 3 fill the first row at steps of 100
    // + 10, and child 4 opens the second at 80 + 20. The grid also replaces each child's own size
    // of 10 by the cell size.
    grid->GetChild(1)->SetActive(false);
    Canvas::ForceUpdateCanvases();
    const auto inGrid = Corners(grid);
    EXPECT_EQ(inGrid[0], (Vector2{0, 0}));
    EXPECT_EQ(inGrid[2], (Vector2{110, 0}));
    EXPECT_EQ(inGrid[3], (Vector2{220, 0}));
    EXPECT_EQ(inGrid[4], (Vector2{0, 100}));
    EXPECT_EQ(RectTransform::Of(grid->GetChild(4))->rect().width, 100);
}

TEST_F(UIWidgetTest, WrappedTextReportsItsLinesAndTheirStarts) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::size_t> starts;
    };
    // At a width of 100 a line holds ten narrow characters. "hello world" needs 110 pixels, so the
    // break falls before "world" at index 6. The opening tag, "hello", the closing tag and the
    // space add up to 15 + 5 + 8 + 1 = 29 bytes. Five wide characters of three bytes each fill a
    // line, hence steps of 15. Empty text still has one line.
    const Case cases[] = {
        {"hello world foo", 100, {0, 6}},
        {"<color=#ff0000>hello</color> world", 100, {0, 29}},  // tags take no width
        {"abcdefghijkl", 100, {0, 10}},                        // a word too long alone breaks inside
        {"日本語のテキストです。", 100, {0, 15, 30}},          // wide characters: 20 px, break anywhere
        {"one\ntwo three", 1000, {0, 4}},
        {"", 100, {0}},
    };
    for (const Case& c : cases) {
        Text* text = MakeText(c.text, c.width);
        EXPECT_EQ(Starts(*text), c.starts) << c.text;
    }
}

// Makes each character as wide as the font size, twice the usual advance for narrow characters,
// and drops the extra line spacing.
class WideMetrics : public FontMetrics {
public:
    float Advance(char32_t, int fontSize, bool) const override { return static_cast<float>(fontSize); }
    float LineHeight(int fontSize) const override { return static_cast<float>(fontSize); }
};

TEST_F(UIWidgetTest, ReplacedFontMetricsRedoTheLayout) {
    Text* text = MakeText("ab cd", 60);
    EXPECT_EQ(Starts(*text), (std::vector<std::size_t>{0}));
    // The text itself is not touched, so it has to notice the new metrics on its own. "ab cd"
    // grows from 50 to 100 pixels, no longer fits into 60 and breaks before "cd", one line height
    // of 20 down.
    FontMetrics::SetCurrent(std::make_shared<WideMetrics>());
    EXPECT_EQ(Starts(*text), (std::vector<std::size_t>{0, 3}));
    EXPECT_FLOAT_EQ(text->GetLines()[1].top, 20);
    // The current metrics are shared by all texts. Passing null brings the default back, for the
    // check below and for tests that run later in this process.
    FontMetrics::SetCurrent(nullptr);
    EXPECT_EQ(Starts(*text), (std::vector<std::size_t>{0}));
}

TEST_F(UIWidgetTest, TextLinesCarryWidthsAlignmentAndRuns) {
    Text* text = MakeText("<b>hi</b> <color=#00FF0080>there</color>", 1000, 100);
    text->SetAlignment(TextAnchor::MiddleCenter);
    const auto& lines = text->GetLines();
    ASSERT_EQ(lines.size(), 1u);
    // Without its tags the text is "hi there", 8 characters or 80 pixels. Centred in 1000 by 100
    // it starts at (1000 - 80) / 2 = 460, and its line of 24 at (100 - 24) / 2 = 38.
    EXPECT_FLOAT_EQ(lines[0].width, 80);
    EXPECT_FLOAT_EQ(lines[0].x, 460);
    EXPECT_FLOAT_EQ(lines[0].top, 38);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_TRUE(lines[0].runs[0].bold);
    EXPECT_EQ(lines[0].runs[2].color, (Color{0, 1, 0, 128 / 255.0f}));
    // The runs are "hi", the space and "there"; three characters come before the last one, so it
    // starts at 460 + 30.
    EXPECT_FLOAT_EQ(lines[0].runs[2].x, 490);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 80);

    text->SetSupportRichText(false);
    // With rich text off the tags are ordinary characters, and the whole string has 40 of them.
    EXPECT_FLOAT_EQ(text->GetLines()[0].width, 40 * 10);

    Text* tall = MakeText("aa bb cc dd", 20, 50);  // four lines of 24 px; two fit
    EXPECT_EQ(tall->GetLines().size(), 2u);
    // The preferred height covers all four lines, 4 * 24 = 96, even while only two are laid out in
    // the box of 50.
    EXPECT_FLOAT_EQ(tall->preferredHeight(), 96);
    tall->SetVerticalOverflow(Text::VerticalWrap::Overflow);
    EXPECT_EQ(tall->GetLines().size(), 4u);
    EXPECT_EQ(tall->DumpText(), "aa bb cc dd");

    const auto& crlf = MakeText("ab\r\ncd", 1000, 100)->GetLines();
    ASSERT_EQ(crlf.size(), 2u);
    EXPECT_FLOAT_EQ(crlf[0].width, 20) << "the return takes no room";
    ASSERT_EQ(crlf[0].runs.size(), 1u);
    EXPECT_EQ(crlf[0].runs[0].end, 2u) << "nor is it drawn";
    // Index 4 counts both the return and the newline after "ab".
    EXPECT_EQ(crlf[1].startIndex, 4u);
}

TEST_F(UIWidgetTest, ImageNativeSizeAndFill) {
    auto* image = MakeBox("Icon", canvas, 0, 0, 10, 10)->GetComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(RectTransform::Of(image->gameObject())->sizeDelta(), (Vector2{10, 10}));
    image->SetSprite({"icon_coin", {64, 48}});
    image->SetNativeSize();
    EXPECT_EQ(RectTransform::Of(image->gameObject())->rect().width, 64);
    // Values above 1 are clamped.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(UIWidgetTest, ToggleAndSliderFollowThePointer) {
    auto* toggle = MakeBox("Toggle", canvas, 0, 300, 100, 100)->AddComponent<Toggle>();
    auto* check = MakeBox("Check", toggle->gameObject(), 0, 0, 50, 50)->GetComponent<Image>();
    toggle->SetGraphic(check);
    std::vector<bool> changes;
    toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    // The click lands on the check mark, a child with an image of its own, and bubbles up to the
    // toggle. A new toggle is on, so the first click turns it off and hides the graphic.
    Click(At(0, 300));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Click(At(0, 300));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    GameObject* bar = MakeBox("Slider", canvas, 0, -300, 400, 40);
    auto* slider = bar->AddComponent<Slider>();
    GameObject* fillArea = MakeBox("FillArea", bar, 0, 0, 400, 40, false);
    // The fill has no size of its own; the slider sets how far it reaches through its anchors,
    // which is why anchorMax is checked below.
    GameObject* fill = MakeBox("Fill", fillArea, 0, 0, 0, 0);
    slider->SetFillRect(RectTransform::Of(fill));
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    Click(At(-200 + 300, -300));  // three quarters along: 7.5 rounds to 8
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->anchorMax().x, 0.8f);
    // The bar runs from -200 to 200, so the drag goes from the middle to its left end and the
    // value has to end at the minimum.
    const Vector2 start = At(0, -300);
    InputQueue::PointerDown(start.x, start.y);
    InputQueue::PointerMove(start.x - 200, start.y);
    InputQueue::PointerUp(start.x - 200, start.y);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(UIWidgetTest, InputFieldTakesTypedTextOnlyWhileFocused) {
    GameObject* box = MakeBox("Name", canvas, 0, 0, 400, 80);
    auto* field = box->AddComponent<InputField>();
    auto* label = MakeBox("Text", box, 0, 0, 400, 80, false)->AddComponent<Text>();
    field->SetTextComponent(label);
    // The limit counts characters, not bytes: "Añaé" has 4 characters in 6 bytes, and "Añaxyz"
    // takes 8 bytes yet fits.
    field->SetCharacterLimit(6);
    field->SetKeyboardType(InputField::KeyboardType::NamePhonePad);
    std::vector<std::string> changes, ends;
    field->onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });

    InputQueue::Text("ignored");
    Frame();
    EXPECT_EQ(field->text(), "");
    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    // All three inputs are applied in order within one frame, each with its own change callback.
    // The backspace removes the two-byte é as a whole; then of "xyz!" only three characters fit
    // beside "Aña", and the "!" is dropped.
    InputQueue::Text("Añaé");
    InputQueue::KeyDown(KeyCode::Backspace);
    InputQueue::Text("xyz!");
    Frame();
    EXPECT_EQ(field->text(), "Añaxyz");
    EXPECT_EQ(label->text(), "Añaxyz");
    EXPECT_EQ(changes, (std::vector<std::string>{"Añaé", "Aña", "Añaxyz"}));
    // Return ends the edit: the focus goes and onEndEdit fires once with the final text.
    InputQueue::KeyDown(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Añaxyz"}));

    Click(At(0, 0));  // a click on the field focuses it, a click elsewhere ends the edit
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), box);
    Click(At(0, 500));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->DumpText(), "Añaxyz");
    EXPECT_EQ(field->keyboardType(), InputField::KeyboardType::NamePhonePad);
}

TEST_F(UIWidgetTest, ScrollRectKeepsMovingAfterReleaseUntilStopped) {
    GameObject* view = MakeBox("Scroll", canvas, 0, 0, 400, 400);
    // Content of 4000 in a view of 400 can travel 1800 either way from the centre. At -1800 the
    // top edges meet, which the bar shows as value 1, with a handle size of 400 / 4000 = 0.1.
    GameObject* content = MakeBox("Content", view, 0, -1800, 400, 4000, false);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RectTransform::Of(content));
    auto* bar = MakeBox("Bar", canvas, 300, 0, 20, 400)->AddComponent<Scrollbar>();
    bar->SetDirection(Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(bar->size(), 0.1f);

    const Vector2 p = At(0, 0);
    InputQueue::PointerDown(p.x, p.y);
    Frame();
    // Each step of 40 pixels gets its own frame, so the content is moving at a steady speed when
    // the pointer lets go.
    for (int i = 1; i <= 5; ++i) {
        InputQueue::PointerMove(p.x, p.y + 40.0f * static_cast<float>(i));
        Frame();
    }
    InputQueue::PointerUp(p.x, p.y + 200);
    Frame();
    const float released = RectTransform::Of(content)->anchoredPosition().y;
    Frames(5);
    const float later = RectTransform::Of(content)->anchoredPosition().y;
    // Nothing touches the content after the release, so the extra way is inertia alone. The bar
    // follows it down from 1.
    EXPECT_GT(later, released);
    EXPECT_LT(bar->value(), 1);
    scroll->StopMovement();
    Frames(5);
    // Another five frames must not move the content once StopMovement() has been called.
    EXPECT_FLOAT_EQ(RectTransform::Of(content)->anchoredPosition().y, later);

    // Pulled past the top edge, the content springs back after release.
    scroll->SetVerticalNormalizedPosition(1);
    InputQueue::PointerDown(p.x, p.y);
    InputQueue::PointerMove(p.x, p.y - 20);
    InputQueue::PointerMove(p.x, p.y - 220);
    Frame();
    // The first 20 pixels only start the drag. The content follows the remaining 200 against
    // resistance, so it must go more than 50 but less than 200 past the edge.
    EXPECT_GT(RectTransform::Of(content)->anchoredPosition().y, -1800 - 200);
    EXPECT_LT(RectTransform::Of(content)->anchoredPosition().y, -1800 - 50);
    InputQueue::PointerUp(p.x, p.y - 220);
    Frames(50);
    EXPECT_NEAR(RectTransform::Of(content)->anchoredPosition().y, -1800, 0.1);

    // Position 0 is the bottom, where the content sits at 1800. Setting the bar moves the content
    // as well, so the link between the two works both ways.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(RectTransform::Of(content)->anchoredPosition().y, 1800, 1e-2);
    bar->SetValue(1);
    EXPECT_NEAR(RectTransform::Of(content)->anchoredPosition().y, -1800, 1e-2);
    scroll->SetVerticalScrollbar(nullptr);  // a detached bar moves nothing
    bar->SetValue(0);
    EXPECT_NEAR(RectTransform::Of(content)->anchoredPosition().y, -1800, 1e-2);
}

TEST_F(UIWidgetTest, DrawListGoesBottomUpWithGroupAlphaAndMaskClipping) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetOrthographicSize(9.6f);
    eye->transform()->SetLocalPosition({0, 0, -10});
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<SpriteRenderer>()->SetSprite({"floor", {200, 100}});

    GameObject* top = MakeCanvas("Top", 3);
    // Its canvas has order 3 against 0, so this box has to come last in the list.
    MakeBox("OnTop", top, 0, 0, 10, 10);
    GameObject* panel = MakeBox("Panel", canvas, 0, 0, 200, 200);
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The panel's image still clips but is not drawn itself, which is why the list has three items
    // and not four.
    panel->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Reaches from 50 to 250 across while the panel ends at 100, so part of it lies outside the
    // mask.
    GameObject* inner = MakeBox("Inner", panel, 150, 0, 200, 100, false);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* label = inner->AddComponent<Text>();
    label->SetText("Hi");
    inner->AddComponent<Outline>()->SetEffectColor({0, 0, 1, 1});
    Frame();

    std::vector<DrawItem> items;
    CollectDrawList(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Sprite);
    // The floor is centred in front of the camera, so its 200 by 100 pixels spread evenly around
    // the screen centre at (540, 960). World sprites come before any canvas.
    EXPECT_NEAR(items[0].corners[0].x, 540 - 100, 1e-2);
    EXPECT_NEAR(items[0].corners[2].y, 960 + 50, 1e-2);
    EXPECT_EQ(items[1].source, inner);
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
    // The alphas of nested groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
    ASSERT_TRUE(items[1].clip.has_value());
    // The clip is the panel's screen rectangle: its lower left corner is 100 pixels left of and
    // below the centre.
    EXPECT_EQ(*items[1].clip, (Rect{440, 860, 200, 200}));
    // The outline travels with the text's item as an effect and adds no item of its own.
    ASSERT_EQ(items[1].effects.size(), 1u);
    EXPECT_TRUE(items[1].effects[0]->isOutline());
    EXPECT_EQ(items[2].source->name(), "OnTop");
}

}  // namespace
