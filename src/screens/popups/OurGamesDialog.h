#pragma once
// The "more games" window (dialog OurGames): one item per game of the catalogue, made from the first item as
// needed; a tap opens the game's store page.
#include <vector>

#include "dialogs/Dialog.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
class DialogController;
class OurGamesDialogItem;

class OurGamesDialog : public Dialog {
public:
    // Scene data: at least one item; the first is the template for more.
    std::vector<engine::Ref<OurGamesDialogItem>> items;

    void OnEnable() override;

    static OurGamesDialog* Build(engine::GameObject& root);

private:
    void LayOut(size_t shown);
};

// Registers OurGames.
void RegisterOurGamesDialog(DialogController& controller);
