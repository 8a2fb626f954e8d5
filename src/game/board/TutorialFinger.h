#pragma once
// One of the tutorial's pointing fingers: while shown it shows the drag of the latest hint, from the hinted
// piece in the tray to its place on the board, again and again. The hand lies above and right of its tip, so
// the tip touches beside the lower right corner of the cells (mirrored: the lower left) and leaves the piece and
// its place in view.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class TutorialFinger : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.25f;
    static constexpr float MOVE_TIME = 1.0f;
    // How far beyond the cells' corner the tip touches, in the object's own units, each way.
    static constexpr float TIP_GAP = 8.0f;

    // Where the fingertip is, from the object's origin, in the object's own units.
    engine::Vec2 tip{0, 0};

    void OnEnable() override;

private:
    static engine::Routine Guide(engine::Ref<TutorialFinger> self);
    engine::Vec3 TipToOrigin() const;
};
