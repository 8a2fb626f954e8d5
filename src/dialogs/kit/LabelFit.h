#pragma once
// Lays out the objects around a one-line label (an icon beside it, a ribbon behind it) by the label's width, and
// again whenever its text changes: the language can change after the layout was built.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class LabelFit : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    // Receives the width in layout units the text needs at the label's type size (0 when it cannot be measured).
    std::function<void(float textWidth)> layout;

    // Lays out now if the text differs from the one laid out last.
    void Refresh();
    void Update() override { Refresh(); }

private:
    std::string _laidOutText;
    bool _laidOut = false;
};

namespace ui::kit {
// Width in layout units of a one-line text in the label's style and size (0 when it cannot be measured).
float MeasureLine(const engine::Text& label);
}  // namespace ui::kit
