#pragma once
// Keeps the labels of one role in a dialog at one type size: the largest at which every one of them fits its box,
// and never larger than they were built. Labels built alike (the same object name, face and size: the names of a
// dialog's rows, the words on its secondary buttons) are one role. Left alone, each label shrinks by itself and
// one dialog shows the same kind of word in three sizes. A label alone in its role keeps its own shrinking.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class SameTypeSize : public engine::Component {
public:
    // Sizes the roles again if a shown label, its text or its box changed since the last time.
    void Refresh();
    void LateUpdate() override { Refresh(); }

    // The largest type size, at most `size`, at which the label's text fits its box (layout units).
    static float FittingSize(const engine::Text& label, float size);

private:
    struct Built {
        engine::Ref<engine::Text> label;
        float size = 0;
    };
    // The size each label was built with, taken the first time it is seen.
    float BuiltSize(engine::Text& label);

    std::vector<Built> _built;
    std::string _fitted;  // the shown labels the sizes were last worked out for
};
