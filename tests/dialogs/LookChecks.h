#pragma once
// Checks of the look shared by the screenshot tests: labels that do not fit, buttons smaller than a finger,
// short words left alone on a line, lines that start with closing punctuation, type too small to read, and text
// too faint against what lies behind it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/DialogKit.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/LineBreak.h"
#include "engine/Runtime.h"
#include "engine/SdlHandles.h"
#include "engine/Text.h"
#include "engine/TextRenderer.h"
#include "support/Utf8.h"

namespace looktest {

// A label a player could read: it fits its box at no less than this share of its type size.
inline constexpr float MIN_TYPE_SHARE = 0.8f;
// A word this short (in characters) left alone on a line of a wrapped paragraph looks stranded.
inline constexpr size_t SHORT_WORD = 7;
// The smallest type a player can read: 12 pixels in the 540x960 window, in layout units of the 720-wide canvas.
inline constexpr float MIN_READABLE_TYPE = 16;
// The smallest a ribbon's title may be drawn: three quarters of the title type.
inline constexpr float MIN_TITLE_TYPE = ui::style::TITLE_SIZE * 0.75f;
// The least contrast between a text and what lies behind it (the usual rule for body text).
inline constexpr double MIN_CONTRAST = 4.5;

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

// Lines of wrapped paragraphs, as last drawn, that start with closing punctuation or end with opening punctuation.
inline std::vector<std::string> BadLineBreaks(engine::HeadlessHost& host, const engine::GameObject& root) {
    std::vector<std::string> faults;
    for (engine::Text* label : ShownLabels(root)) {
        const engine::TextLayoutRequest& drawn = label->DrawnLayout();
        if (drawn.text.empty()) continue;
        const auto lines = host.Rt().Text().LineTexts(drawn);
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i].text;
            while (!line.empty() && line.back() == ' ') line.pop_back();
            const bool continued = i > 0 && lines[i - 1].paragraph == lines[i].paragraph;
            const bool goesOn = i + 1 < lines.size() && lines[i + 1].paragraph == lines[i].paragraph;
            if (continued && engine::linebreak::ClosesLine(FirstCodePoint(line)))
                faults.push_back("label " + label->gameObject().Name() + " starts a line with '" + line + "'");
            if (goesOn && engine::linebreak::OpensLine(FirstCodePoint(line, true)))
                faults.push_back("label " + label->gameObject().Name() + " ends a line with '" + line + "'");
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

// Labels of one role (built alike: the same object name and face, asked for the same size) drawn at different
// sizes, as when each shrinks by itself to fit its own box.
inline std::vector<std::string> UnevenRoles(const engine::GameObject& root) {
    std::vector<std::string> faults;
    const auto labels = ShownLabels(root);
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const engine::Text& a = *labels[i];
            const engine::Text& b = *labels[j];
            if (a.gameObject().Name() != b.gameObject().Name() || a.style != b.style || a.fontSize != b.fontSize ||
                a.DrawnLayout().text.empty() || b.DrawnLayout().text.empty())
                continue;
            if (std::fabs(a.DrawnFontSize() - b.DrawnFontSize()) > 1)
                faults.push_back("labels " + a.gameObject().Name() + " '" + a.GetText() + "' and '" + b.GetText() +
                                 "' are drawn at " + std::to_string(a.DrawnFontSize()) + " and " +
                                 std::to_string(b.DrawnFontSize()));
        }
    return faults;
}

// Ribbon titles drawn smaller than MIN_TITLE_TYPE or reaching into the margins beside the ribbon's folds.
inline std::vector<std::string> CrampedRibbonTitles(engine::HeadlessHost& host, const engine::GameObject& root) {
    std::vector<std::string> faults;
    for (engine::Text* label : ShownLabels(root)) {
        const engine::GameObject& o = label->gameObject();
        const engine::TextLayoutRequest& drawn = label->DrawnLayout();
        if (o.Name() != "Title" || !o.Parent() || o.Parent()->Name() != "Ribbon" || drawn.text.empty()) continue;
        int w = 0, h = 0;
        host.Rt().Text().Measure(drawn, w, h);
        const float width = static_cast<float>(w) * label->DrawnFontSize() / static_cast<float>(drawn.pixelSize);
        const float room = ui::kit::RibbonTitleWidth(o.Parent()->RectSize().x);
        // A pixel or so over: the drawing's own fit allows that much at the window's scale.
        if (label->DrawnFontSize() < MIN_TITLE_TYPE - 0.5f || width > room + 3)
            faults.push_back("ribbon title '" + label->GetText() + "' is drawn at " +
                             std::to_string(label->DrawnFontSize()) + ", " + std::to_string(width) + " wide in " +
                             std::to_string(room));
    }
    return faults;
}

inline double RelativeLuminance(double r, double g, double b) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

inline double ContrastRatio(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

inline engine::SurfacePtr Capture(engine::HeadlessHost& host, const std::string& path) {
    if (!host.Screenshot(path)) return nullptr;
    engine::SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return engine::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Labels whose colour stands out less than MIN_CONTRAST from what is drawn behind them. The screen is drawn once
// with the labels and once without; where the two differ lie the glyphs, and the second picture gives what lies
// behind them there (its median brightness). A shadow under the glyphs does not count: the letters themselves
// must stand out. workPath: a scratch file for the pictures.
inline std::vector<std::string> LowContrastTexts(engine::HeadlessHost& host, const engine::GameObject& root,
                                                 const std::string& workPath) {
    using namespace engine;
    std::vector<std::string> faults;
    host.Step();
    SurfacePtr with = Capture(host, workPath);
    const std::vector<Text*> labels = ShownLabels(root);
    std::vector<Text*> hidden;
    for (Text* label : labels)
        if (label->Enabled()) {
            label->SetEnabled(false);
            hidden.push_back(label);
        }
    host.Step();
    SurfacePtr without = Capture(host, workPath);
    for (Text* label : hidden) label->SetEnabled(true);
    host.Step();
    if (!with || !without || with->w != without->w || with->h != without->h) {
        faults.push_back("no pictures to compare");
        return faults;
    }
    auto pixel = [](SDL_Surface* s, int x, int y) {
        return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    };
    for (Text* label : labels) {
        const GameObject& o = label->gameObject();
        const Vec3 scale = o.LossyScale();
        const Vec3 half{o.RectSize().x * scale.x / 2, o.RectSize().y * scale.y / 2, 0};
        const Vec2 a = host.WorldToScreen(o.WorldPosition() - half);
        const Vec2 b = host.WorldToScreen(o.WorldPosition() + half);
        const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x))),
                  x1 = std::min(with->w - 1, static_cast<int>(std::max(a.x, b.x)));
        const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y))),
                  y1 = std::min(with->h - 1, static_cast<int>(std::max(a.y, b.y)));
        struct Behind {
            double luminance;
            double r, g, b;
        };
        std::vector<Behind> behind;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const uint8_t* p = pixel(with.get(), x, y);
                const uint8_t* q = pixel(without.get(), x, y);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60)
                    behind.push_back({RelativeLuminance(q[0] / 255.0, q[1] / 255.0, q[2] / 255.0), q[0] / 255.0,
                                      q[1] / 255.0, q[2] / 255.0});
            }
        if (behind.size() < 8) continue;  // off screen, or hidden behind something else
        std::nth_element(behind.begin(), behind.begin() + static_cast<long>(behind.size() / 2), behind.end(),
                         [](const Behind& l, const Behind& r) { return l.luminance < r.luminance; });
        const Behind& back = behind[behind.size() / 2];
        // A see-through colour is what it makes over the background.
        const Color c = label->color;
        const double text = RelativeLuminance(c.a * c.r + (1 - c.a) * back.r, c.a * c.g + (1 - c.a) * back.g,
                                              c.a * c.b + (1 - c.a) * back.b);
        const double ratio = ContrastRatio(text, back.luminance);
        if (ratio < MIN_CONTRAST)
            faults.push_back("label " + o.Name() + " '" + label->GetText() + "' stands out " +
                             std::to_string(ratio).substr(0, 4) + ":1 from what lies behind it");
    }
    return faults;
}

// Everything that makes a dialog hard to read: lines broken before closing punctuation, type under 12 px, text
// too faint, one role in several sizes, a cramped ribbon title. workPath: a scratch file for the pictures.
inline std::vector<std::string> ReadabilityFaults(engine::HeadlessHost& host, const engine::GameObject& root,
                                                  const std::string& workPath) {
    std::vector<std::string> faults = BadLineBreaks(host, root);
    for (auto& f : SmallTexts(root, MIN_READABLE_TYPE)) faults.push_back(std::move(f));
    for (auto& f : UnevenRoles(root)) faults.push_back(std::move(f));
    for (auto& f : CrampedRibbonTitles(host, root)) faults.push_back(std::move(f));
    for (auto& f : LowContrastTexts(host, root, workPath)) faults.push_back(std::move(f));
    std::remove(workPath.c_str());
    return faults;
}

}  // namespace looktest
