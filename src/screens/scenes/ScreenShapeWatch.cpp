/*
 * Measures the shown area every frame and reports it only when it differs from the last.
 */
#include "screens/scenes/ScreenShapeWatch.h"

#include "dialogs/kit/VisibleArea.h"
#include "engine/GameObject.h"

void ScreenShapeWatch::Update() {
    if (!canvas || !onShape) return;
    const glm::vec2 shown = ui::VisibleSize(*canvas);
    if (shown == _shown) return;
    _shown = shown;
    onShape(shown);
}
