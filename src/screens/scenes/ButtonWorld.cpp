/*
 * Start takes the world number from the button's place and compares the player level with
 * _requiredLevel to pick one of two looks. OnClick makes the same comparison again instead of
 * relying on the look, so a click on a locked world changes nothing and only plays the sound.
 */
#include "screens/scenes/ButtonWorld.h"

#include "dialogs/kit/LocalizedText.h"
#include "engine/Controls.h"
#include "engine/Text.h"
#include "rules/menu/StageRules.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuServices.h"

namespace {
// A number alone, or the number filled into the label's translated text ("Stage {0}").
void ShowNumber(engine::Text* text, int value) {
    if (!text) return;
    const std::string number = progression::IntText(value);
    // A text without the component, or with an empty term, gets the bare number.
    if (auto* label = text->gameObject().GetComponent<LocalizedText>(); label && !label->term.empty())
        label->SetTerm(label->term, {number});
    else
        text->SetText(number);
}
}  // namespace

void ButtonWorld::Start() {
    // Sibling indices start at 0 and worlds at 1: the third button has index 2 and opens world 3.
    world = gameObject().SiblingIndex() + 1;
    if (IsUnlocked())
        RefreshAsUnlocked();
    else
        RefreshAsLocked();
}

bool ButtonWorld::IsUnlocked() const { return menu::PlayerLevel() >= _requiredLevel; }

void ButtonWorld::RefreshAsUnlocked() {
    if (_unlockedRoot) _unlockedRoot->SetActive(true);
    if (_lockedRoot) _lockedRoot->SetActive(false);
    const auto progress = selection::WorldProgressFor(menu::UnlockedLevel(world));
    ShowNumber(_stageNum, progress.StageNumber);
    if (_stageProgressBar) _stageProgressBar->SetValue(progress.Progress, false);
}

void ButtonWorld::RefreshAsLocked() {
    if (_unlockedRoot) _unlockedRoot->SetActive(false);
    if (_lockedRoot) _lockedRoot->SetActive(true);
    ShowNumber(_unlockLevelValue, _requiredLevel);
}

void ButtonWorld::OnClick() {
    if (IsUnlocked()) {
        menu::SetChosenWorld(world);
        menu::LoadScene(LEVEL_SELECTION_SCENE, true);
    }
    menu::PlayButtonSound();
}
