#pragma once
// A shipped document (privacy policy, terms of use) in the player's language, in a dialog the player
// scrolls by dragging or with the mouse wheel; a mark under the view shows while more text follows. The text is broken into lines here, so the lines that leave the view can be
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
    engine::Ref<engine::GameObject> moreBelow;  // shown while text follows below the view
    std::vector<engine::Ref<engine::GameObject>> lines;

    // Breaks the document's text into lines under the content.
    void Fill(services::LegalDocument document);
    float ContentHeight() const { return _contentHeight; }
    // Shows exactly the lines wholly inside the view.
    void ShowVisibleLines();

    void OnDialogUpdate() override { ShowVisibleLines(); }
    // The close button of the dialog behind sticks out beside this one: hidden while this one is open.
    void HideCloseButtonBehind(Dialog& behind);
    void OnDisable() override;

private:
    float _contentHeight = 0;
    engine::Ref<engine::GameObject> _closeButtonBehind;
};

LegalTextDialog* BuildLegalTextDialog(engine::GameObject& root, services::LegalDocument document);
// Opens the document over whatever dialog is in front (the consent notice, the settings).
void ShowLegalDocument(services::LegalDocument document);
