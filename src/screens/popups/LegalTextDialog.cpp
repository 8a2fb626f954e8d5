/*
 * Turns a legal document into one text object per line and shows or hides those objects as the
 * player scrolls. Fill loads the text, splits it at newlines into paragraphs, breaks each into
 * lines by measured width and stacks them under the content object. ShowVisibleLines then compares
 * each line with the view on every dialog update, using the content's position as the scroll
 * offset. ShowLegalDocument creates the dialog, hides the close button of the one behind, and
 * OnDisable brings that button back.
 */
#include "screens/popups/LegalTextDialog.h"

#include <string>
#include <string_view>

#include "dialogs/DialogController.h"
#include "dialogs/DialogKit.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineBreak.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {

constexpr float PANEL_HEIGHT = LegalTextDialog::VIEW_HEIGHT + 200;
constexpr float PARAGRAPH_GAP = 0.6f;  // of a line

// A line is a heading when it does not end like a sentence.
bool IsHeading(std::string_view line) {
    // "Privacy Policy" is a heading, "We store your progress." is not. The wide marks are several
    // bytes long, so whole endings are compared, not the last byte.
    if (line.empty()) return false;
    for (std::string_view end : {".", "!", "?", ":", ";", "\u3002", "\uff01", "\uff1f", "\uff1a", "\uff1b"})
        if (line.size() >= end.size() && line.substr(line.size() - end.size()) == end) return false;
    return true;
}

// Decodes one whole UTF-8 sequence, which must not be empty. The length picks how many bits of the
// first byte count, and each further byte adds six: E3 80 82 gives 3, then 0xC0, then 0x3002.
uint32_t CodePoint(std::string_view ch) {
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (lead < 0x80) return lead;
    uint32_t cp = lead & (ch.size() == 2 ? 0x1F : ch.size() == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < ch.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(ch[k]) & 0x3F);
    return cp;
}

// Breakable pieces: a word with the spaces after it, or one wide (CJK) character with the punctuation that may not
// be parted from it.
std::vector<std::string> Pieces(std::string_view text) {
    // Joined together again, the pieces give back the text unchanged. For example "A", an opening
    // bracket, an ideograph, a closing bracket and a full stop make two pieces: "A", and the other
    // four characters together.
    std::vector<std::string> pieces;
    std::string word;
    bool openPending = false;  // the word ends with opening punctuation: the next character joins it
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view ch = text.substr(i, length);
        i += length;
        // A first byte of 0xE3 starts at U+3000. Three-byte characters below that, such as curly
        // quotes and long dashes, are treated as letters of a word.
        const bool wide = length >= 3 && lead >= 0xE3;  // CJK and full-width punctuation
        if (wide) {
            // Closing punctuation stays with the character before it, opening punctuation with the one after.
            const uint32_t cp = CodePoint(ch);
            // Joins the mark to the last finished piece. This needs an empty word, or the mark
            // would jump ahead of text still being gathered.
            if (engine::linebreak::ClosesLine(cp) && word.empty() && !pieces.empty() && !openPending) {
                pieces.back() += ch;
                continue;
            }
            // A word that ends with opening punctuation is not cut off here, so this character is
            // added to it.
            if (!word.empty() && !openPending) pieces.push_back(std::exchange(word, {}));
            word += ch;
            openPending = engine::linebreak::OpensLine(cp);
            if (!openPending) pieces.push_back(std::exchange(word, {}));
        } else if (ch == " ") {
            // The first space ends the word. A second one in a row becomes a piece of its own,
            // which BreakIntoLines drops where it overflows a line.
            word += ' ';
            pieces.push_back(std::exchange(word, {}));
        } else {
            word += ch;
        }
    }
    if (!word.empty()) pieces.push_back(word);
    return pieces;
}

int MeasureWidth(const std::string& text, engine::FontStyle style) {
    auto* runtime = engine::Runtime::Instance();
    // Without a runtime there is nothing to measure with, so each byte counts as 13, half the font
    // size: 41 bytes make 533 and fit the view's 540, 42 make 546 and do not.
    if (!runtime) return static_cast<int>(text.size()) * static_cast<int>(LegalTextDialog::FONT_SIZE / 2);
    engine::TextLayoutRequest request;
    request.text = text;
    request.style = style;
    request.pixelSize = static_cast<int>(LegalTextDialog::FONT_SIZE);
    int width = 0, height = 0;
    runtime->Text().Measure(request, width, height);
    return width;
}

// Fills each line with as many pieces as fit, measuring the joined line anew for each piece. The
// style must be the one the line is drawn in, since bold and body text differ in width. A
// paragraph of nothing but spaces gives no lines.
std::vector<std::string> BreakIntoLines(std::string_view paragraph, engine::FontStyle style) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& piece : Pieces(paragraph)) {
        const std::string candidate = current + piece;
        // A piece wider than the view is not split: the check for an empty line lets it stand
        // alone, and no blank line is put out before it.
        if (!current.empty() && MeasureWidth(candidate, style) > LegalTextDialog::VIEW_WIDTH) {
            while (!current.empty() && current.back() == ' ') current.pop_back();
            lines.push_back(std::move(current));
            current = piece == " " ? std::string() : piece;
        } else {
            current = candidate;
        }
    }
    while (!current.empty() && current.back() == ' ') current.pop_back();
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

}  // namespace

void LegalTextDialog::Fill(LegalDocument document) {
    engine::GameObject* parent = content.Get();
    if (!parent) return;
    // Lines of an earlier document go first, so Fill can be called again on the same dialog.
    for (auto& line : lines)
        if (engine::GameObject* o = line.Get()) engine::GameObject::Destroy(o);
    lines.clear();
    auto* runtime = engine::Runtime::Instance();
    const std::string language =
        Localization::Instance() ? Localization::Instance()->CurrentLanguageCode() : std::string("en");
    const std::string text = runtime ? LegalDocuments::Load(runtime->Assets(), document, language) : std::string();
    if (text.empty())
        engine::Log::Error("[LegalTextDialog]. No text for " + LegalDocuments::AssetPath(document, language));

    const float lineHeight = FONT_SIZE * 1.35f;
    float y = 0;
    size_t start = 0;
    engine::Runtime::BuildBatch batch;
    // The limit includes text.size() so that the last paragraph is taken without a closing
    // newline; start then becomes size + 1 and ends the loop. An empty text passes once as an
    // empty paragraph, and the dialog opens blank.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view paragraph(text.data() + start, end - start);
        start = end + 1;
        if (paragraph.empty()) {
            y += lineHeight * PARAGRAPH_GAP;
            continue;
        }
        const bool heading = IsHeading(paragraph);
        const engine::FontStyle style = heading ? engine::FontStyle::Bold : engine::FontStyle::Body;
        for (const std::string& line : BreakIntoLines(paragraph, style)) {
            engine::GameObject& o = engine::GameObject::Create("Line", parent);
            // Anchored and pivoted at the top, so y is the distance from the content's top edge to
            // the line's own, negated because down is negative.
            o.anchor = {0.5f, 1};
            o.pivot = {0.5f, 1};
            o.localPosition = {0, -y, 0};
            o.size = {VIEW_WIDTH, lineHeight};
            auto& label = o.AddComponent<engine::Text>(line, FONT_SIZE, style);
            label.align = engine::TextAlign::Left;
            // The breaks are already made, and each line has exactly one line height. Wrapping or
            // shrinking in the label would upset that.
            label.wrap = false;
            label.shrinkToFit = false;
            label.color = ui::style::INK;
            lines.emplace_back(&o);
            y += lineHeight;
        }
    }
    // The true height is kept apart from the content's size, which is at least the view's: the
    // mark below the view must depend on the text alone.
    _contentHeight = y;
    parent->size = {VIEW_WIDTH, std::max(y, VIEW_HEIGHT)};
    parent->localPosition = {0, 0, 0};
    ShowVisibleLines();
}

void LegalTextDialog::ShowVisibleLines() {
    const engine::GameObject* parent = content.Get();
    if (!parent) return;
    // Scrolling down raises the content's y. With an offset of 351 the line placed at -351 has its
    // top at 0 and shows; at 352 its top is -1, past the half-unit slack, and it is hidden whole.
    const float offset = parent->localPosition.y;
    constexpr float SLACK = 0.5f;
    for (auto& ref : lines) {
        engine::GameObject* line = ref.Get();
        if (!line) continue;
        // Measured from the view's top edge, downwards.
        const float top = -line->localPosition.y - offset;
        const float bottom = top + line->size.y;
        line->SetActive(top >= -SLACK && bottom <= VIEW_HEIGHT + SLACK);
    }
    // The sign that more text follows, until the end is in view.
    if (engine::GameObject* more = moreBelow.Get()) more->SetActive(offset < _contentHeight - VIEW_HEIGHT - 1);
}

void LegalTextDialog::HideCloseButtonBehind(Dialog& behind) {
    engine::GameObject* close = behind.gameObject().FindChild("CloseButton");
    // A button that is already hidden is not remembered, otherwise OnDisable would show one that
    // this dialog did not hide.
    if (!close || !close->ActiveSelf()) return;
    close->SetActive(false);
    _closeButtonBehind = close;
}

void LegalTextDialog::OnDisable() {
    if (engine::GameObject* close = _closeButtonBehind.Get()) close->SetActive(true);
    // Forgotten once restored, so a later disable does not show the button again.
    _closeButtonBehind = nullptr;
}

LegalTextDialog* BuildLegalTextDialog(engine::GameObject& root, LegalDocument document) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, LegalDocuments::TitleTerm(document), PANEL_HEIGHT);
    auto& dialog = root.AddComponent<LegalTextDialog>();
    dialog.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(dialog, frame);
    kit::AddCloseButton(frame, dialog);

    engine::GameObject& view = engine::GameObject::Create("View", frame.panel);
    view.localPosition = {0, -30, 0};
    view.size = {LegalTextDialog::VIEW_WIDTH, LegalTextDialog::VIEW_HEIGHT};
    // Catches the drags; draws nothing.
    view.AddComponent<engine::Image>().color = engine::Color{1, 1, 1, 0};
    engine::GameObject& text = engine::GameObject::Create("Content", &view);
    text.anchor = {0.5f, 1};
    text.pivot = {0.5f, 1};
    text.size = view.size;
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &text;
    scroll.horizontal = false;
    engine::GameObject& more = engine::GameObject::Create("MoreBelow", frame.panel);
    // Centred at -500, below the view's bottom edge at -470.
    more.localPosition = {0, -30 - LegalTextDialog::VIEW_HEIGHT / 2 - 30, 0};
    more.size = {80, 44};
    auto& arrow = more.AddComponent<engine::Text>("\u25BC", 34, engine::FontStyle::Body);
    arrow.color = ui::style::INK_SOFT;
    dialog.moreBelow = &more;
    dialog.viewport = &view;
    dialog.content = &text;
    dialog.scroll = &scroll;
    // Comes last because Fill needs the content and the mark set above to place and show its
    // lines.
    dialog.Fill(document);
    return &dialog;
}

void ShowLegalDocument(LegalDocument document) {
    DialogController* dialogs = DialogController::Instance();
    if (!dialogs) {
        engine::Log::Error("[LegalTextDialog]. No dialog layer to show the document in");
        return;
    }
    // Read before the new dialog is created and shown, while the one to be covered is still the
    // current one.
    Dialog* behind = dialogs->current();
    DialogTemplate legal;
    legal.build = [document](engine::GameObject& root) -> Dialog* { return BuildLegalTextDialog(root, document); };
    Dialog* shown = dialogs->CreateDialog(legal);
    if (auto* dialog = dynamic_cast<LegalTextDialog*>(shown); dialog && behind) dialog->HideCloseButtonBehind(*behind);
    dialogs->ShowDialog(shown, DialogShow::OVER_CURRENT);
}
