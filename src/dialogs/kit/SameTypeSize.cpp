/*
 * Gives labels of the same name, style and built size one common font size. Refresh collects the
 * labels below this object, compares a key of their texts and boxes with the last one, and on a
 * change starts again from the built sizes and shrinks each group to what its tightest label
 * needs.
 */
#include "dialogs/kit/SameTypeSize.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TextRenderer.h"

namespace {
// Measured at twice the layout size, so the rounding of small type does not decide the fit.
constexpr float MEASURE_SCALE = 2;
// A little room left over, so the drawing at the window's own scale does not shrink one label once more.
constexpr float SLACK = 0.96f;
constexpr float STEP = 0.95f;
constexpr float SMALLEST = 6;

bool Shown(const engine::Text& label) { return !label.GetText().empty() && label.gameObject().ActiveInHierarchy(); }
}  // namespace

float SameTypeSize::FittingSize(const engine::Text& label, float size) {
    auto* runtime = engine::Runtime::Instance();
    const engine::Vec2 box = label.gameObject().RectSize();
    if (!runtime || box.x <= 0 || box.y <= 0) return size;
    engine::TextLayoutRequest request;
    request.text = label.GetText();
    request.style = label.style;
    request.lineSpacing = label.lineSpacing;
    request.wrapWidth = label.wrap ? static_cast<int>(box.x * MEASURE_SCALE) : 0;
    const float roomW = box.x * MEASURE_SCALE * SLACK, roomH = box.y * MEASURE_SCALE * SLACK;
    // Shrinks by 5% a step, for example 40, 38, 36.1, until the measured text fits both ways;
    // SMALLEST is returned even if the text still does not fit.
    for (; size > SMALLEST; size *= STEP) {
        request.pixelSize = static_cast<int>(size * MEASURE_SCALE);
        int w = 0, h = 0;
        runtime->Text().Measure(request, w, h);
        if (w <= roomW && h <= roomH) break;
    }
    return std::max(size, SMALLEST);
}

// Must see a label before Refresh changes its fontSize, or a shrunk size would be recorded as the
// built one.
float SameTypeSize::BuiltSize(engine::Text& label) {
    for (const Built& b : _built)
        if (b.label.Get() == &label) return b.size;
    _built.push_back({engine::Ref<engine::Text>(&label), label.fontSize});
    return label.fontSize;
}

void SameTypeSize::Refresh() {
    std::erase_if(_built, [](const Built& b) { return !b.label.Get(); });
    std::vector<engine::Text*> labels;
    gameObject().GetComponentsInChildren(labels);
    std::string key;
    for (engine::Text* label : labels) {
        // Called before the Shown check, so hidden labels have their size recorded too.
        BuiltSize(*label);
        if (!Shown(*label)) continue;
        const engine::Vec2 box = label->gameObject().RectSize();
        key += label->GetText() + '\x1f' + std::to_string(box.x) + 'x' + std::to_string(box.y) + '\x1e';
    }
    if (key == _fitted) return;
    _fitted = std::move(key);

    using Role = std::tuple<std::string, int, float>;
    std::map<Role, std::vector<engine::Text*>> roles;
    for (engine::Text* label : labels) {
        const float built = BuiltSize(*label);
        // Starting from the built size lets a label grow back when its text gets shorter or its
        // box larger.
        label->fontSize = built;
        if (Shown(*label)) roles[{label->gameObject().Name(), static_cast<int>(label->style), built}].push_back(label);
    }
    for (auto& [role, members] : roles) {
        if (members.size() < 2) continue;
        float shared = std::get<2>(role);
        // Each label starts from the size the earlier ones left, so the shared size can only go
        // down.
        for (engine::Text* label : members) shared = std::min(shared, FittingSize(*label, shared));
        for (engine::Text* label : members) label->fontSize = shared;
    }
}
