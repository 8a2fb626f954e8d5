/*
 * Runs the level selection screen and the player's room that opens over it. Start sets the title,
 * the page and the room button from the chosen world and its points. From then on _roomShown
 * decides whether the back key belongs to the room. An upgrade arrives as an event or a static
 * call, and both lead through _instance to one routine, which blocks input, redraws the room and
 * brings the dialog back.
 */
#include "screens/scenes/SelectLevelController.h"

#include <string>

#include "dialogs/DialogController.h"
#include "dialogs/kit/LocalizedText.h"
#include "engine/Animator.h"
#include "engine/Fault.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/GameManager.h"
#include "game/progression/OfferManager.h"
#include "game/progression/rooms/RoomVisual.h"
#include "game/progression/rooms/UpgradeRoomWidget.h"
#include "rules/GameShape.h"
#include "rules/menu/StageRules.h"
#include "screens/scenes/MenuServices.h"
#include "screens/scenes/SnapScrollRect.h"

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void ShowDialog(DialogType type) {
    if (DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController"))
        dialogs->ShowDialog(type, DialogShow::REPLACE_CURRENT);
}

void LogError(const std::string& message) { engine::Log::Error("[SelectLevelController]. " + message); }
}  // namespace

void SelectLevelController::OnEnable() {
    _instance = this;
    UntilDisabled(UpgradeRoomWidget::ItemUpgradedEvent.Connect(this, &SelectLevelController::OnRoomItemUpgraded));
}

// The upgrade dialog spent a point: the room screen shows the new item.
void SelectLevelController::OnRoomItemUpgraded(int roomIndex, int itemIndex) {
    PlayUpgradeRoomAnimation(roomIndex, itemIndex);
}

void SelectLevelController::OnDestroy() {
    // Another controller may have taken over _instance in its OnEnable before this one is
    // destroyed, so only its own entry is cleared.
    if (_instance.Get() == this) _instance = nullptr;
}

void SelectLevelController::Start() {
    const int world = menu::ChosenWorld();
    // Worlds count from 1 and the names from 0, so world 1 reads entry 0. A world out of range
    // leaves the title as it is.
    if (worldText && world >= 1 && world <= GameShape::WORLDS_COUNT) {
        const std::string term = GameManager::WORLD_NAMES[static_cast<size_t>(world - 1)];
        if (auto* label = worldText->gameObject().GetComponent<LocalizedText>())
            label->SetTerm(term);
        else
            worldText->SetText(term);
    }
    if (scroll) scroll->SetPage(selection::StartPage(menu::UnlockedLevel(world)));
    if (OfferManager* offers = OfferManager::Instance()) offers->OnLevelsSceneOpened();

    SetActive(_roomRoot, false);
    SetActive(_toRoomButtonTutorialArrow, false);
    SetActive(_showRoomUpgradePopupTutorialArrow, false);

    // With nothing used and nothing free there is no reason to enter the room, so its button is
    // hidden. With 0 used and 1 free the arrow points to it; with 2 used and 0 free the button
    // stays without an arrow.
    if (world == 1) {
        GameManager* game = GameManager::Instance();
        const int32_t used = game ? game->Rooms().GetRoomUsedPoints(0) : 0;
        const int32_t free = game ? game->GetFreeRoomPoints(0) : 0;
        if (used == 0 && free == 0)
            SetActive(_toRoomButton, false);
        else if (free > 0 && used == 0)
            SetActive(_toRoomButtonTutorialArrow, true);
    }
    RefreshToRoomExclPoint();
}

int SelectLevelController::GetFreePoints() const {
    GameManager* game = GameManager::Instance();
    return game ? game->GetFreeRoomPoints(menu::ChosenWorld() - 1) : 0;
}

void SelectLevelController::RefreshToRoomExclPoint() {
    SetActive(_toRoomButtonExclPoint, menu::ChosenWorld() == 1 && GetFreePoints() > 0);
}

// The button goes away only when no points are left and the unlocked level has passed MAX_LEVEL,
// so that no level remains to be finished. The exclamation mark needs points to spend now.
void SelectLevelController::RefreshUpgradeButton() {
    GameManager* game = GameManager::Instance();
    const int world = menu::ChosenWorld();
    const bool pointsOrLevelsLeft =
        (game && game->GetFreeRoomPoints(world - 1) != 0) || menu::UnlockedLevel(world) <= GameShape::MAX_LEVEL;
    SetActive(_showUpgradePopupButton, pointsOrLevelsLeft);
    SetActive(_upgradeButtonExclPoint, GetFreePoints() > 0);
}

void SelectLevelController::PlayRoomAnimation(const char* name) {
    if (_roomScreenShowAnimation) _roomScreenShowAnimation->Play(name);
}

void SelectLevelController::ShowPlayerRoom() {
    const int roomIndex = menu::ChosenWorld() - 1;
    // Only world 1 has a room screen, at index 0. World 2 gives index 1 and opens the Achievs
    // dialog instead.
    if (roomIndex > 0) {
        ShowDialog(DialogType::Achievs);
        menu::PlayButtonSound();
        return;
    }
    GameManager* game = GameManager::Instance();
    const PlayerRoom* room = game ? game->Rooms().GetRoom(roomIndex) : nullptr;
    if (!room) {
        LogError("Wrong room index: " + std::to_string(roomIndex));
        return;
    }
    // The room is drawn and its button set before the animation starts, so the screen does not
    // slide in with old content.
    DrawRoom(*room);
    RefreshUpgradeButton();
    menu::PlayButtonSound();
    PlayRoomAnimation(ROOM_SCENE_SHOW_ANIMATION_NAME);
    _roomShown = true;
    SetActive(_toRoomButtonTutorialArrow, false);
    // A room was found, so game cannot be null here. No points used yet means a first visit, which
    // gets the introduction and the arrow.
    if (game->Rooms().GetRoomUsedPoints(0) == 0) {
        ShowDialog(DialogType::FirstOpenRoom);
        SetActive(_showRoomUpgradePopupTutorialArrow, true);
    }
}

void SelectLevelController::HidePlayerRoom() {
    _roomShown = false;
    // Points may have been spent while the room was open, so the mark on its button is worked out
    // again.
    RefreshToRoomExclPoint();
    menu::PlayButtonSound();
    PlayRoomAnimation(ROOM_SCENE_HIDE_ANIMATION_NAME);
}

void SelectLevelController::Update() {
    if (!_roomShown) return;
    auto& input = engine::Runtime::Instance()->GetInput();
    // During a fade or with a dialog open the key is left unconsumed, so the dialog can still
    // close on it.
    if (!input.GetKeyDown(engine::Key::Escape) || !menu::IsScreenFaderIdle() || menu::IsDialogShowing()) return;
    // The key is consumed before the blocker is checked, so a press during an upgrade is swallowed
    // and does not go on to leave the scene.
    input.ConsumeKeyDown(engine::Key::Escape);
    // While an upgrade plays out the screen takes no input, the back key included.
    if (_allCanvasBlocker && _allCanvasBlocker->ActiveSelf()) return;
    HidePlayerRoom();
}

void SelectLevelController::ShowUpgradeRoomPopup() {
    ShowDialog(DialogType::RoomUpgrade);
    SetActive(_showRoomUpgradePopupTutorialArrow, false);
    menu::PlayButtonSound();
}

// The item index is not needed, because the whole room is redrawn.
void SelectLevelController::PlayUpgradeRoomAnimation(int roomIndex, int) {
    SelectLevelController* controller = _instance.Get();
    if (!controller) {
        LogError("_instance is null");
        return;
    }
    controller->StartRoutine(controller->UpgradeRoomSequence(roomIndex));
}

engine::Routine SelectLevelController::UpgradeRoomSequence(int roomIndex) {
    GameManager* game = GameManager::Instance();
    const PlayerRoom* room = game ? game->Rooms().GetRoom(roomIndex) : nullptr;
    if (!room) {
        LogError("Wrong room index: " + std::to_string(roomIndex));
        co_return;
    }
    // From here every path must reach the line that lifts the blocker, which is why the room is
    // checked first.
    SetActive(_allCanvasBlocker, true);
    if (DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController"))
        dialogs->CloseDialog(DialogType::RoomUpgrade);
    SetActive(_upgradeButtonExclPoint, GetFreePoints() > 0);
    co_await engine::Wait(0.5);
    co_await engine::Wait(0.7);
    // The redraw comes 1.2 seconds in, after the dialog was told to close. The manager is looked
    // up again because it may have gone during the waits, and the room pointer came from it.
    if (GameManager::Instance()) DrawRoom(*room);
    co_await engine::Wait(1.0);
    // The dialog is asked for again before the blocker is lifted, so no touch reaches the room in
    // between.
    ShowDialog(DialogType::RoomUpgrade);
    RefreshUpgradeButton();
    SetActive(_allCanvasBlocker, false);
}

// Hands over the levels of all six items, index 0 to 5, in the order SetContent takes them.
void SelectLevelController::DrawRoom(const PlayerRoom& room) {
    if (!_roomVisual) return;
    _roomVisual->SetContent(room.GetLevelByIndex(0), room.GetLevelByIndex(1), room.GetLevelByIndex(2),
                            room.GetLevelByIndex(3), room.GetLevelByIndex(4), room.GetLevelByIndex(5));
}
