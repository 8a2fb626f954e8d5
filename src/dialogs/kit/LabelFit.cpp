/*
 * Measures a label's text through the runtime and passes the width to a layout callback when the
 * text has changed.
 */
#include "dialogs/kit/LabelFit.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TextRenderer.h"

void LabelFit::Refresh() {
    engine::Text* text = label.Get();
    if (!text || !layout) return;
    // The flag is needed for a label that starts empty: its text equals the initial _laidOutText,
    // yet it still needs a first layout.
    if (_laidOut && text->GetText() == _laidOutText) return;
    _laidOut = true;
    _laidOutText = text->GetText();
    layout(ui::kit::MeasureLine(*text));
}

namespace ui::kit {

float MeasureLine(const engine::Text& label) {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime || label.GetText().empty()) return 0;
    engine::TextLayoutRequest request;
    request.text = label.GetText();
    request.style = label.style;
    request.pixelSize = static_cast<int>(label.fontSize);
    int w = 0, h = 0;
    runtime->Text().Measure(request, w, h);
    return static_cast<float>(w);
}

}  // namespace ui::kit
