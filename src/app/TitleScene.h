#pragma once

namespace app {

// The first screen: the title, a turning hexagon and a play button.
void BuildTitleScene();

}  // namespace app
