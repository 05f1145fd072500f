/*
 * Holds a 1080x1920 default; SetSize leaves a side unchanged unless positive.
 */
#include "platform/Screen.h"

namespace Engine {

int Screen::width = 1080;
int Screen::height = 1920;

void Screen::SetSize(int w, int h) {
    if (w > 0) width = w;
    if (h > 0) height = h;
}

}  // namespace Engine
