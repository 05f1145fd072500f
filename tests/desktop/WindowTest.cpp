/*
 * Drives the window backend with a small UI scene and checks pixels, input, redraw counts and
 * signals. The tests build objects on the fixture's canvas, run frames, and then read the window
 * back or ask the backend how many frames it drew. Reading can itself cause a draw when something
 * is pending, so the redraw tests take their counts after a read. Positions pass from screen units
 * to window pixels at half size with y turned over.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Utf8.h"
#include "platform/backends/desktop/FontSet.h"
#include "platform/ui/Text.h"
#include "tests/desktop/TestWindow.h"
#include "tests/platform/UIFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::UI::RectTransform;
using Engine::UI::Text;

// The window backend under a real X server (Xvfb in CI); skipped where there is none.
class WindowTest : public ZuvTest::UIFixture {
protected:
    void SetUp() override {
        if (!ZuvTest::TestWindow::HasDisplay()) GTEST_SKIP() << "no display";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees a window that another
    // has drawn in.
    ZuvTest::TestWindow window;
};

// The language doubles as the label object's name and as the text of a failure message; the sample
// itself is UTF-8.
struct Sample {
    const char* language;
    const char* text;
};

// The French sample is split before "ches" because a hex escape takes in as many hex digits as
// follow, and the c would become part of the byte before it.
const Sample kSamples[] = {
    {"EN", "Fresh pancakes"},  {"zhTW", "\xE6\x96\xB0\xE9\xAE\xAE\xE7\x85\x8E\xE9\xA4\x85"},
    {"zhCN", "\xE6\x96\xB0\xE9\xB2\x9C\xE7\x85\x8E\xE9\xA5\xBC"},
    {"JP", "\xE3\x83\x91\xE3\x83\xB3\xE3\x82\xB1\xE3\x83\xBC\xE3\x82\xAD"},
    {"KR", "\xED\x8C\xAC\xEC\xBC\x80\xEC\x9D\xB4\xED\x81\xAC"},
    {"FR", "Cr\xC3\xAApes fra\xC3\xAE" "ches"},
    {"TH", "\xE0\xB9\x81\xE0\xB8\x9E\xE0\xB8\x99\xE0\xB9\x80\xE0\xB8\x84\xE0\xB9\x89\xE0\xB8\x81"},
    // A player's name may hold emoji.
    {"Emoji", "Chef \xF0\x9F\x8D\xB3"},
};

TEST_F(WindowTest, SceneIsDrawnInEveryLanguageAndAClickArrives) {
    MakeBox("Picture", canvas, 0, 700, 300, 200);
    Engine::UI::Button* button = MakeButton("Cook", canvas, 0, 450, 400, 150);
    std::vector<Text*> texts;
    for (std::size_t i = 0; i < std::size(kSamples); ++i) {
        // Labels are 120 high and 150 apart, which leaves a gap of 30, so the pixels counted for
        // one language cannot come from its neighbour.
        Engine::GameObject* label = MakeBox(kSamples[i].language, canvas, 0, 250 - 150.0f * i, 900, 120, false);
        Text* text = label->AddComponent<Text>();
        text->SetFontSize(60);
        // White text is what the brightness count further down relies on.
        text->SetColor({1, 1, 1, 1});
        text->SetText(kSamples[i].text);
        texts.push_back(text);
    }
    Frames(2);

    // The window is half the screen's size: screen (x, y up) maps to window (x / 2, (1920 - y) / 2).
    const Engine::Rect buttonRect = RectTransform::Of(button->gameObject())->ScreenRect();
    // The backend takes the click in window pixels, so a button centred at screen (540, 1410) is
    // clicked at (270, 255).
    window.backend.PushMouseClick(static_cast<int>(buttonRect.Center().x / 2),
                                  static_cast<int>((1920 - buttonRect.Center().y) / 2));
    Frames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cook"}));

    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(window.backend.ReadPixels(pixels, width, height));
    // This stops the test before the pixel loop if the window is not half of 1080 wide, since the
    // halved coordinates would then point at the wrong places.
    ASSERT_EQ(width, 540);
    const auto& fonts = *window.backend.Fonts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::u32string codes = Engine::DecodeUtf8(kSamples[i].text);
        // One face is chosen for the whole string, and its characters are all checked against that
        // choice. The emoji sample therefore needs Latin letters and the emoji to be provided
        // together.
        const std::size_t face = fonts.Choose(codes);
        for (char32_t c : codes) {
            if (c == U' ') continue;
            EXPECT_TRUE(fonts.Provides(face, c)) << kSamples[i].language << " U+" << std::hex << int(c);
        }

        const Engine::Rect r = RectTransform::Of(texts[i]->gameObject())->ScreenRect();
        int lit = 0;
        for (int y = static_cast<int>((1920 - r.y - r.height) / 2); y < static_cast<int>((1920 - r.y) / 2); ++y)
            for (int x = static_cast<int>(r.x / 2); x < static_cast<int>((r.x + r.width) / 2); ++x) {
                // The index is not clipped here, so the labels must lie wholly inside the window.
                const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
                // A pixel counts as lit when red, green and blue are all above 128; more than 20
                // of them are needed, so a few stray pixels do not pass for text.
                lit += p[0] > 128 && p[1] > 128 && p[2] > 128 ? 1 : 0;
            }
        EXPECT_GT(lit, 20) << kSamples[i].language << " drew nothing";
    }
    ZUV::Testing::TempDir dir;
    EXPECT_TRUE(window.backend.Screenshot(dir.Path() / "window.png"));
    // The size is a cheap sign that the file holds a picture; its content is not decoded.
    EXPECT_GT(std::filesystem::file_size(dir.Path() / "window.png"), 1000u);
}

// Gives the bytes without the width and height, so two results are comparable only while the
// window keeps its size.
std::vector<std::uint8_t> Shown(ZuvTest::TestWindow& window) {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    EXPECT_TRUE(window.backend.ReadPixels(pixels, width, height));
    return pixels;
}

// A frame that shows nothing new draws nothing; one whose label changed draws it at once.
TEST_F(WindowTest, ALabelThatChangesIsRedrawnInThatFrame) {
    Text* text = MakeBox("Label", canvas, 0, 0, 900, 200, false)->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetColor({1, 1, 1, 1});
    text->SetText("Pancakes");
    Frames(2);
    const std::vector<std::uint8_t> before = Shown(window);
    // Taken after the read above, so a draw caused by that read is not counted against the idle
    // frames.
    const long drawn = window.backend.FramesDrawn();
    Frames(3);
    EXPECT_EQ(window.backend.FramesDrawn(), drawn) << "an unchanged frame was drawn";
    EXPECT_EQ(Shown(window), before);

    const struct {
        const char* what;
        std::function<void()> change;
    } kChanges[] = {
        {"text", [&] { text->SetText("Waffles"); }},
        {"colour", [&] { text->SetColor({1, 0.5f, 0, 1}); }},
        {"size", [&] { text->SetFontSize(72); }},
    };
    // The changes add up: the orange label already says Waffles when its size changes. Each must
    // differ from the state it finds, or there would be nothing to redraw.
    for (const auto& change : kChanges) {
        const std::vector<std::uint8_t> last = Shown(window);
        const long drawnBefore = window.backend.FramesDrawn();
        change.change();
        Frames(1);
        // The frame drew it: reading the window afterwards has nothing left to draw.
        EXPECT_EQ(window.backend.FramesDrawn(), drawnBefore + 1) << change.what;
        // The counter alone would accept a draw that shows the old picture, so the pixels must
        // differ as well.
        EXPECT_NE(Shown(window), last) << change.what << " changed, the window did not";
        EXPECT_EQ(window.backend.FramesDrawn(), drawnBefore + 1) << change.what;
    }
}

// A frame that changes a few things redraws only around them, and shows what a whole draw shows.
TEST_F(WindowTest, AFrameRedrawnInPartsShowsWhatAWholeDrawShows) {
    MakeBox("Backdrop", canvas, 0, 0, 1080, 1920)->GetComponent<Engine::UI::Image>()->SetColor({0.9f, 0.8f, 0.6f, 1});
    Engine::GameObject* pattern = MakeBox("Pattern", canvas, 0, 0, 1024, 1024);
    // Being see-through makes a double draw visible: white at 0.4 over black gives 0.4 once, but
    // 0.64 when blended twice. A redrawn part must therefore be painted again from the backdrop
    // up.
    pattern->GetComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0.4f});
    Engine::GameObject* tilted = MakeBox("Tilted", canvas, -200, 500, 300, 120);
    Text* text = MakeBox("Label", canvas, 100, -300, 700, 150, false)->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetColor({0.1f, 0.1f, 0.4f, 1});
    text->SetText("Pancakes");
    Frames(2);
    // The moves are chosen to land between pixels: 3.5 and -2.25 units become 1.75 and -1.125
    // pixels in the half-size window. Each step starts from the scene the previous one left.
    const struct {
        const char* what;
        std::function<void()> change;
    } kChanges[] = {
        {"a see-through fill moved", [&] { RectTransform::Of(pattern)->SetAnchoredPosition({3.5f, -2.25f}); }},
        {"a fill turned", [&] { RectTransform::Of(tilted)->SetLocalEulerAngles({0, 0, 20}); }},
        {"a turned fill moved", [&] { RectTransform::Of(tilted)->SetAnchoredPosition({-190, 507}); }},
        {"a label changed", [&] { text->SetText("Waffles"); }},
        {"a label moved", [&] { RectTransform::Of(text->gameObject())->SetAnchoredPosition({113, -291}); }},
    };
    for (const auto& change : kChanges) {
        change.change();
        Frames(1);
        const std::vector<std::uint8_t> parts = Shown(window);
        // Invalidating drops the partial result, so the next read has to draw the whole scene. No
        // frame runs in between, so both pictures show the same state and must agree byte for
        // byte.
        window.backend.InvalidateFrame();
        EXPECT_EQ(Shown(window), parts) << change.what;
    }
}

TEST_F(WindowTest, HangUpAndTerminateRunTheQuitSequence) {
    for (int signal : {SIGTERM, SIGHUP}) {
        int quits = 0;
        // The handler refers to this pass's counter, so it must not be called once the pass is
        // over.
        Engine::Application::Quitting.Subscribe([&] { ++quits; });
        std::raise(signal);
        // The count is read after a frame, which allows the quit to run from the main loop instead
        // of inside the signal handler.
        Frames(1);
        EXPECT_EQ(quits, 1) << signal;
        Engine::Application::Shutdown();
    }
}

}  // namespace
