#pragma once
// Checks of the look shared by the screenshot tests: labels that do not fit, buttons smaller than a finger,
// short words left alone on a line, and type too small to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TextRenderer.h"

namespace looktest {

// A label a player could read: it fits its box at no less than this share of its type size.
inline constexpr float MIN_TYPE_SHARE = 0.8f;
// A word this short (in characters) left alone on a line of a wrapped paragraph looks stranded.
inline constexpr size_t SHORT_WORD = 7;

inline size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

inline bool HasWideCharacters(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0xE3) return true;  // CJK and beyond start at U+3000
    return false;
}

inline std::vector<engine::Text*> ShownLabels(const engine::GameObject& root) {
    std::vector<engine::Text*> labels, shown;
    root.GetComponentsInChildren(labels);
    for (engine::Text* label : labels)
        if (!label->GetText().empty() && label->gameObject().ActiveInHierarchy()) shown.push_back(label);
    return shown;
}

// The labels that need more than shrinking a little to fit their boxes, and the buttons smaller than a finger.
inline std::vector<std::string> LayoutFaults(engine::HeadlessHost& host, const engine::GameObject& root) {
    using namespace engine;
    std::vector<std::string> faults;
    for (Text* label : ShownLabels(root)) {
        const GameObject& o = label->gameObject();
        const Vec2 box = o.RectSize();
        TextLayoutRequest request;
        request.text = label->GetText();
        request.style = label->style;
        request.pixelSize = static_cast<int>(label->fontSize * MIN_TYPE_SHARE);
        request.wrapWidth = label->wrap ? static_cast<int>(box.x) : 0;
        request.lineSpacing = label->lineSpacing;
        int w = 0, h = 0;
        host.Rt().Text().Measure(request, w, h);
        if (w > box.x + 1 || h > box.y + 1)
            faults.push_back("label " + o.Name() + " '" + label->GetText() + "' needs " + std::to_string(w) + "x" +
                             std::to_string(h) + " in " + std::to_string(static_cast<int>(box.x)) + "x" +
                             std::to_string(static_cast<int>(box.y)));
    }
    std::vector<Button*> buttons;
    root.GetComponentsInChildren(buttons);
    for (Button* button : buttons) {
        const GameObject& o = button->gameObject();
        if (!o.ActiveInHierarchy()) continue;
        const Vec2 size = o.RectSize();
        if (size.x < ui::style::MIN_TOUCH || size.y < ui::style::MIN_TOUCH)
            faults.push_back("button " + o.Name() + " is " + std::to_string(static_cast<int>(size.x)) + "x" +
                             std::to_string(static_cast<int>(size.y)));
    }
    return faults;
}

// Lines of wrapped paragraphs, as last drawn, that hold one short word (or one wide character) alone.
inline std::vector<std::string> StrandedWords(engine::HeadlessHost& host, const engine::GameObject& root) {
    std::vector<std::string> faults;
    for (engine::Text* label : ShownLabels(root)) {
        const engine::TextLayoutRequest& drawn = label->DrawnLayout();
        if (drawn.text.empty() || drawn.wrapWidth <= 0) continue;
        const auto lines = host.Rt().Text().LineTexts(drawn);
        for (size_t i = 0; i < lines.size(); ++i) {
            const bool wrapped = (i > 0 && lines[i - 1].paragraph == lines[i].paragraph) ||
                                 (i + 1 < lines.size() && lines[i + 1].paragraph == lines[i].paragraph);
            std::string word = lines[i].text;
            while (!word.empty() && word.back() == ' ') word.pop_back();
            if (!wrapped || word.empty() || word.find(' ') != std::string::npos) continue;
            const bool alone = HasWideCharacters(word) ? CodePoints(word) <= 1 : CodePoints(word) <= SHORT_WORD;
            if (alone)
                faults.push_back("label " + label->gameObject().Name() + " leaves '" + word + "' alone on a line of '" +
                                 label->GetText() + "'");
        }
    }
    return faults;
}

// Labels drawn at a type size below minSize layout units.
inline std::vector<std::string> SmallTexts(const engine::GameObject& root, float minSize) {
    std::vector<std::string> faults;
    for (engine::Text* label : ShownLabels(root)) {
        if (label->DrawnLayout().text.empty()) continue;
        if (label->DrawnFontSize() < minSize - 0.5f)
            faults.push_back("label " + label->gameObject().Name() + " '" + label->GetText() + "' is drawn at " +
                             std::to_string(label->DrawnFontSize()));
    }
    return faults;
}

}  // namespace looktest
