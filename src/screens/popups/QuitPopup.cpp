/*
 * Builds the quit confirmation and picks its message each time it is shown. BuildQuitPopup stores
 * the label's object in message, which Show later looks up to set the text; the buttons reach
 * Close and Quit through a Ref to the popup.
 */
#include "screens/popups/QuitPopup.h"

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "dialogs/kit/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/application/Game.h"

void QuitPopup::Quit() {
    if (auto* runtime = engine::Runtime::Instance()) runtime->RequestQuit();
}

void QuitPopup::Show() {
    const Game* game = Game::Instance();
    // The choice is made before the base class shows the dialog. Without a Game the text is
    // "Quit/Text", as when progress is kept; "Quit/TextNotSaved" needs a Game that answers false.
    if (engine::GameObject* text = message.Get())
        if (auto* label = text->GetComponent<LocalizedText>())
            label->SetTerm(!game || game->IsProgressKept() ? "Quit/Text" : "Quit/TextNotSaved");
    Dialog::Show();
}

QuitPopup* BuildQuitPopup(engine::GameObject& root) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, "Quit/Title", 600);
    auto& popup = root.AddComponent<QuitPopup>();
    popup.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(popup, frame);
    kit::AddCloseButton(frame, popup);
    engine::GameObject& panel = *frame.panel;

    popup.message =
        &kit::AddLabel(panel, "Message", "Quit/Text", {0, frame.Top() - 170}, style::MESSAGE_SIZE).gameObject();
    // Handlers capture this Ref by value and do nothing once it gives null.
    engine::Ref<QuitPopup> self(&popup);
    kit::OnClick(kit::AddButton<engine::Button>(panel, {"StayButton", "Quit/Stay", {0, frame.Bottom() + 210}}), [self] {
        if (QuitPopup* p = self.Get()) p->Close();
    });
    kit::OnClick(
        kit::AddButton<MyButton>(panel, {"QuitButton", "Quit/Quit", {0, frame.Bottom() + 88}, kit::ButtonKind::Quiet}),
        [self] {
            if (QuitPopup* p = self.Get()) p->Quit();
        });
    return &popup;
}
