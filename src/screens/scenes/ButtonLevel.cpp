/*
 * Start works out the level from the button's place in the hierarchy, then hides the button or
 * gives it a number and a sprite. OnClick relies on that stored level.
 */
#include "screens/scenes/ButtonLevel.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "rules/menu/StageRules.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuServices.h"

void ButtonLevel::Start() {
    const engine::GameObject* parent = gameObject().Parent();
    const engine::GameObject* stage = parent ? parent->Parent() : nullptr;
    level = selection::LevelOfButton(gameObject().SiblingIndex(), stage ? stage->SiblingIndex() : 0);
    const auto look = selection::LookOfLevel(level, menu::UnlockedLevel(menu::ChosenWorld()));
    if (look == selection::LevelButtonLook::Hidden) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (levelText) levelText->SetText(progression::IntText(level));
    if (_image) _image->sprite = look == selection::LevelButtonLook::Pass ? pass : current;
}

void ButtonLevel::OnClick() {
    // The choice is stored before the scene change is requested, so it is in place by the time
    // loading begins.
    menu::SetChosenLevel(level);
    menu::LoadScene(LEVEL_SCENE, true);
    menu::PlayButtonSound();
}
