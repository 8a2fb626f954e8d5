#pragma once
// A shipped document (privacy policy, terms of use) in the player's language, in a dialog the player
// scrolls by dragging. The text is broken into lines here, so the lines that leave the view can be
// hidden: the view needs no clipping of its own.
#include <vector>

#include "dialogs/Dialog.h"
#include "engine/Ref.h"
#include "services/consent/LegalDocuments.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class LegalTextDialog : public Dialog {
public:
    static constexpr float VIEW_WIDTH = 540;
    static constexpr float VIEW_HEIGHT = 880;
    static constexpr float FONT_SIZE = 26;

    engine::Ref<engine::GameObject> viewport;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::ScrollRect> scroll;
    std::vector<engine::Ref<engine::GameObject>> lines;

    // Breaks the document's text into lines under the content.
    void Fill(LegalDocument document);
    float ContentHeight() const { return _contentHeight; }
    // Shows exactly the lines wholly inside the view.
    void ShowVisibleLines();

    void OnDialogUpdate() override { ShowVisibleLines(); }

private:
    float _contentHeight = 0;
};

LegalTextDialog* BuildLegalTextDialog(engine::GameObject& root, LegalDocument document);
// Opens the document over whatever dialog is in front (the consent notice, the settings).
void ShowLegalDocument(LegalDocument document);
