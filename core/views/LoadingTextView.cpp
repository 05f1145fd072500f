/*
 * Shows a translated loading word with moving dots. Init picks the word and starts the Animate
 * routine, which rewrites the label from the stored word and frame number. Build makes the dimmed
 * full-screen layer and its label.
 */
#include "core/views/LoadingTextView.h"

#include "core/services/CommonUIFunction.h"
#include "core/views/ScreenBuilder.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZUV::Views {

// Codes are compared exactly, case included, and any other code gets the English word. No dots are
// included, because callers add their own.
std::string LoadingTextView::LoadingWord(const std::string& language) {
    if (language == "zhTW") return "載入中";
    if (language == "zhCN") return "载入中";
    if (language == "FR") return "Chargement";
    if (language == "JP") return "ロード中";
    if (language == "KR") return "불러오는 중";
    if (language == "TH") return "กำลังโหลด";
    return "Loading";
}

void LoadingTextView::Init() {
    _loadingText = LoadingWord(CommonUIFunction::GetLanguage());
    // Init may run again while shown; a second routine would step the dots twice as fast.
    StopRoutine(_animation);
    _animation = StartRoutine(Animate());
}

Engine::Routine LoadingTextView::Animate() {
    static constexpr const char* kFrames[] = {"{0}.", "{0}..", "{0}..."};
    // Ends by itself once the view's object is inactive.
    for (;;) {
        // The frame runs 0, 1, 2 and back to 0, which always stays inside kFrames: "Loading.",
        // "Loading..", "Loading..." and then one dot again, a round of 1.5 s.
        if (LoadingText) LoadingText->SetText(Engine::Format(kFrames[_loadAnimationFrame], _loadingText));
        _loadAnimationFrame = (_loadAnimationFrame + 1) % 3;
        co_await Engine::RealSeconds(kDotPeriod);
    }
}

Engine::GameObject* LoadingTextView::Build(Engine::GameObject* parent) {
    ScreenBuilder screen("LoadingTextView", parent);
    auto* view = screen.root()->AddComponent<LoadingTextView>();
    screen.DrawAt(kSortingOrder);
    screen.root()->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.4f});
    view->LoadingText = screen.Label("LoadingText", screen.root(), {0, 0}, 56);
    return screen.root();
}

}  // namespace ZUV::Views
