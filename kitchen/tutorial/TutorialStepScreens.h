#pragma once

namespace ZUV::Views {

// Registers the screen of every tutorial step under "Views/UI/Tutorial/" + the step's name.
void RegisterTutorialStepScreens();

}  // namespace ZUV::Views
