/*
 * Notes where each edge part stands once, then on each shape signal places the parts anew from
 * those positions before the caller's own rearrangement runs.
 */
#include "screens/scenes/WideLayout.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "rules/ScreenShape.h"
#include "screens/scenes/ScreenShapeWatch.h"

namespace menulook {

ScreenShapeWatch& SpreadForWidth(engine::GameObject& canvas, const std::vector<EdgePart>& parts,
                                 std::function<void(glm::vec2 shown, bool landscape)> also) {
    struct Placed {
        engine::Ref<engine::GameObject> object;
        float side, portraitX;
    };
    // Call this while the parts stand at their portrait positions, since the x they have now is
    // kept as portraitX.
    std::vector<Placed> placed;
    for (const EdgePart& part : parts)
        if (part.object) placed.push_back({part.object, part.side, part.object->localPosition.x});
    auto& watch = canvas.AddComponent<ScreenShapeWatch>();
    watch.canvas = &canvas;
    // Starts from the stored portraitX, so repeated signals do not add up: with side -0.5 and
    // shift 80, a part built at -300 lands at -340 each time.
    watch.onShape = [placed = std::move(placed), also = std::move(also)](glm::vec2 shown) {
        const float shift = screenshape::EdgeShift(shown);
        for (const Placed& p : placed)
            if (engine::GameObject* o = p.object.Get()) o->localPosition.x = p.portraitX + p.side * shift;
        if (also) also(shown, screenshape::IsLandscape(shown));
    };
    return watch;
}

}  // namespace menulook
