/*
 * Draws one developer window from a list of callbacks inside a scroll view. UpdateGUI filters by
 * window id and visibility, then lets DrawAllTasks run the callbacks and prune dead ones.
 */
#include "devtools/gui/DevWindowTask.h"

#include "platform/Log.h"
#include "platform/devgui/DevGui.h"

namespace Kit {

DevWindowTask::DevWindowTask(int id, Engine::Rect rect, DevDrawTask firstTask, bool visible)
    : windowID(id), label(firstTask.label), defaultPos(rect), position(rect), visible_(visible) {
    drawTask.push_back(std::move(firstTask));
}

void DevWindowTask::SetVisible(bool value) {
    if (visible_ == value) return;
    // Stored before the event, so a handler that asks visible() gets the new value.
    visible_ = value;
    OnShow.Invoke(value);
}

void DevWindowTask::UpdateGUI(int id) {
    if (id != windowID || !visible_) return;
    Engine::DevGui& gui = Engine::DevGui::Current();
    scrollPos = gui.BeginScrollView(scrollPos);
    DrawAllTasks();
    gui.EndScrollView();
    if (allowDrag) gui.DragWindow({0, 0, position.width, position.height});
}

void DevWindowTask::DrawAllTasks() {
    // Counts down so that erasing entry i moves only entries already handled.
    for (std::size_t i = drawTask.size(); i-- > 0;) {
        if (!drawTask[i].target) {
            Engine::Log::Warning("something is wrong, target not exist.");
            drawTask.erase(drawTask.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        drawTask[i].Draw();
    }
}

}  // namespace Kit
