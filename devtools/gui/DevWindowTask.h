#pragma once
#include <string>
#include <vector>

#include "devtools/gui/DevDrawTask.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Kit {

// One developer window: its place, its visibility and the content callbacks drawn in it.
class DevWindowTask {
public:
    DevWindowTask(int id, Engine::Rect rect, DevDrawTask firstTask, bool visible);

    bool visible() const { return visible_; }
    // A different value raises OnShow.
    void SetVisible(bool value);
    bool IsEmpty() const { return drawTask.empty(); }

    // The window's content when `id` is this window's.
    void UpdateGUI(int id);
    // The draw tasks, the last added first; tasks whose target is gone are dropped.
    void DrawAllTasks();

    int windowID;
    std::string label;
    Engine::Rect defaultPos;
    Engine::Rect position;
    bool allowDrag = true;
    bool autoFullScreen = false;
    Engine::Vector2 scrollPos{};
    std::vector<DevDrawTask> drawTask;
    Engine::Event<bool> OnShow;

private:
    bool visible_;
};

}  // namespace Kit
