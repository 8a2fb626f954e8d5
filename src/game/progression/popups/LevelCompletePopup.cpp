/*
 * Turns a finished level into payments and a filled dialog. Show runs GenerateReward, which has
 * the reward planned, pays it to the player, the score and the chest, fills the rows and stacks
 * them; the game is saved after that. A watched video pays the same number of keys once more
 * through PayVideoKeys, which saves again. The sparks that follow pass through two flags:
 * SuccessAdFinished sets _isRewardGet, OnVideoClosed turns it into a queued action, and
 * OnDialogUpdate runs that action once.
 */
#include "game/progression/popups/LevelCompletePopup.h"

#include <vector>

#include "dialogs/ButtonSound.h"
#include "dialogs/CUtils.h"
#include "engine/Button.h"
#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/progression/GameState.h"
#include "game/progression/ServiceSlots.h"
#include "rules/progression/NumberText.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Like SetText, skips a reference that is not set, so a scene may leave out parts of the dialog.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// Switching a row off and on replays its appearance.
void Restart(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    object->SetActive(false);
    object->SetActive(true);
}
}  // namespace

void LevelCompletePopup::Awake() {
    Dialog::Awake();
    // Remembers where the layout put the panel, so that Show can start from there wherever the
    // panel was left last time.
    if (rootTransform) _rootPosition = rootTransform->localPosition;
    if (videoButton) videoButton->onClick.Subscribe(this, &LevelCompletePopup::OnShowAdButtonClick);
    if (continueButton) continueButton->onClick.Subscribe(this, &LevelCompletePopup::Close);
}

void LevelCompletePopup::OnEnable() {
    // A reward flag left from an earlier showing must not set off sparks in this one.
    _isRewardGet = false;
    UntilDisabled(ServiceSlots::ConnectVideoEvents([this] { OnVideoLoaded(); }, [this] { OnVideoClosed(); }));
    ServiceSlots::PlayCompleteSound();
}

void LevelCompletePopup::Show() {
    Dialog::Show();
    if (rootTransform) rootTransform->localPosition = _rootPosition;
    // Payment comes before the save at the end of Show; saved the other way round, the rewards
    // would stay in memory until some later save.
    GenerateReward();
    RefreshAdLoadedState();
    if (GameManager* game = engine::Required(GameManager::Instance(), "GameManager")) game->Save(false);
}

void LevelCompletePopup::Close() {
    Dialog::Close();
    if (GameManager* game = engine::Required(GameManager::Instance(), "GameManager")) game->FireWinPopupClosedEvent();
}

void LevelCompletePopup::DoClose() {
    Dialog::DoClose();
    // Without a store page the rating rule is not asked at all.
    if (CUtils::HasStorePage() && progression::ShouldAskForRating(GameState::chosenLevel, GameManager::IsGameRated()))
        ServiceSlots::ShowRateDialog();
}

void LevelCompletePopup::ShowRow(const RewardRow& row, const progression::DoubledReward& reward) {
    SetActive(row.doubleRow, reward.ChargeSpent);
    SetText(row.winNum, progression::IntText(reward.Base));
    SetText(row.chargeNum, progression::IntText(reward.Bonus));
    SetText(row.totalNum, progression::IntText(reward.Total));
    // The restart comes last, so the row replays its entrance with the new figures already in it.
    // It also switches on a row that was off.
    Restart(row.root);
}

// Each call pays again and counts another finished map, so it must run once per finished level.
// Without a game it pays nothing and leaves the rows as they were.
void LevelCompletePopup::GenerateReward() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    ::Player& player = game->Player();

    progression::LevelRewardInput input;
    input.World = GameState::chosenWorld;
    input.ChosenLevel = GameState::chosenLevel;
    // These also raise the best experience and score one level has paid, which chests pay from.
    input.BaseExpa = game->GameHelper().GetExpaFromMap();
    input.BaseScore = game->ScoreController().GetScoreFromMap();
    input.ExpaX2Count = player.ExpaX2Count();
    input.ScoreX2Count = player.ScoreX2Count();
    input.TokensX2Count = player.TokensX2Count();
    input.ShowRoomPoints = ShowRoomPoints;
    input.FinishedLevels = GetFinishedLevelsCount(GameState::chosenWorld);
    input.MapsFinishedCount = game->MapsFinishedCount();
    // The plan is made from the charge counts as they stand before any is spent. Below, each
    // ChargeSpent takes one charge off, and the matching Total is what gets paid.
    _plan = progression::PlanLevelReward(input);

    // 1. Experience.
    if (_plan.Expa.ChargeSpent) player.DecExpaX2();
    player.AddExpa(_plan.Expa.Total);
    ShowRow(expaRow, _plan.Expa);

    // 2. Score, paid even while the player cannot see it yet.
    if (_plan.Score.ChargeSpent) player.DecScoreX2();
    game->ScoreController().AddScore(_plan.Score.Total);
    ShowRow(scoreRow, _plan.Score);

    // 3. Keys, paid even before chests unlock.
    if (_plan.Keys.ChargeSpent) player.DecTokensX2();
    // Kept after the payment because the video offer pays this same amount a second time.
    _totalKeys = _plan.Keys.Total;
    game->Chest().AddTokens(_totalKeys);
    ShowRow(keysRow, _plan.Keys);
    SetText(videoOfferedAmount, progression::IntText(_totalKeys));
    SetText(videoDoneAmount, progression::IntText(_totalKeys));
    SetText(greyedTotal, progression::GreyedKeysText(_totalKeys, Localization::Localize("Menu2/with ad")));
    // No offer at all where no video can ever come: a button that can only say "not loaded" is a dead end.
    _videoOfferShown = ServiceSlots::CanEverShowRewardedVideo();
    SetActive(videoOffered, _videoOfferShown);
    SetActive(videoDone, false);

    // 4. Room points.
    SetActive(roomPointsRow, _plan.RoomPoints.Visible);
    if (_plan.RoomPoints.Visible) {
        if (roomPointsBar) roomPointsBar->fillAmount = _plan.RoomPoints.Fill;
        SetActive(roomPointsPlus, _plan.RoomPoints.PlusVisible);
    }

    // Must follow the visibility changes above: the stacking reads _videoOfferShown and whether
    // the room points row is active.
    StackRows();

    // The very first keys come with a word on what they are for.
    if (game->MapsFinishedCount() == 0 && _totalKeys > 0) ServiceSlots::ShowTip("Tutorial/FirstKeys");

    // 5 and 6.
    game->IncMapsFinishedCount();
    // Logged after the increment, whereas the plan and the first-keys tip used the count from
    // before it.
    ServiceSlots::LogAnalyticsEvent("Important", "MapsFinishedCount", static_cast<int64_t>(game->MapsFinishedCount()));
    ServiceSlots::LogAnalyticsEvent("Important", "Progress", std::string_view(_plan.ProgressText));
}

void LevelCompletePopup::StackRows() {
    // The rows shown stand one under another, without the holes of the hidden ones, centred in the room
    // between the title and the continue button.
    constexpr float TOP = 390, BOTTOM = -260, GAP = 15, ROW = 120, ROOM_ROW = 110;
    // The view centres the keys row at 62 in its block, and half the row's height of 120 brings
    // its top to 122. Moving the row there means changing this too.
    constexpr float KEYS_ROW_TOP = 122;     // the keys row's top edge above the keys block's origin
    // The offer is centred at -67 and is 130 tall, so it ends at -132, which is 122 - 120 - 134.
    constexpr float OFFER_HEIGHT = 134;     // the video offer under the keys row, with its gap
    struct Block {
        engine::GameObject* object;
        float height;
        float originBelowTop;
    };
    std::vector<Block> blocks;
    if (expaRow.root) blocks.push_back({expaRow.root.Get(), ROW, ROW / 2});
    if (scoreRow.root) blocks.push_back({scoreRow.root.Get(), ROW, ROW / 2});
    // The parent block is moved instead of the row, so the video offer and its done state travel
    // with it. The offer's height stays reserved when the done state replaces it, so nothing needs
    // restacking after a video.
    if (engine::GameObject* keys = keysRow.root ? keysRow.root->Parent() : nullptr)
        blocks.push_back({keys, ROW + (_videoOfferShown ? OFFER_HEIGHT : 0), KEYS_ROW_TOP});
    if (roomPointsRow && roomPointsRow->ActiveSelf()) blocks.push_back({roomPointsRow.Get(), ROOM_ROW, ROOM_ROW / 2});
    float total = 0;
    for (const Block& block : blocks) total += block.height;
    // The guard matters because size() is unsigned: with no blocks, size() - 1 would wrap to a
    // huge number.
    if (!blocks.empty()) total += GAP * static_cast<float>(blocks.size() - 1);
    // With all four blocks and the offer, the total is 120 + 120 + 254 + 110 + 3 * 15 = 649, just
    // inside the 650 available. The middle is 65, so top starts at 389.5 and the first row's
    // centre lands at 329.5, the second's at 194.5.
    float top = (TOP + BOTTOM) / 2 + total / 2;
    for (const Block& block : blocks) {
        block.object->localPosition.y = top - block.originBelowTop;
        top -= block.height + GAP;
    }
}

// The highest unlocked level counts as not yet finished: with level 8 unlocked the result is 7.
// Without a game it is 0.
int LevelCompletePopup::GetFinishedLevelsCount(int worldNumber) {
    GameManager* game = GameManager::Instance();
    return game ? game->GetUnlockedLevelNumber(worldNumber) - 1 : 0;
}

void LevelCompletePopup::RefreshAdLoadedState() { SetActive(noVideoCover, !ServiceSlots::IsRewardedVideoLoaded()); }

void LevelCompletePopup::OnShowAdButtonClick() {
    ui::PlayDefaultButtonSound();
    // The answer may come after the popup has gone with its scene: the watched video pays the keys anyway.
    engine::Ref<LevelCompletePopup> self(this);
    // Copied into the callback, since _totalKeys cannot be read once the popup is gone.
    const int keys = _totalKeys;
    ServiceSlots::ShowRewardedVideo(
        VIDEO_PLACEMENT,
        [self, keys] {
            if (LevelCompletePopup* popup = self.Get())
                popup->SuccessAdFinished();
            else
                PayVideoKeys(keys);
        },
        [self] {
            if (LevelCompletePopup* popup = self.Get()) popup->FailedAdFinished();
        });
}

void LevelCompletePopup::SuccessAdFinished() {
    // If nothing could be paid, the offer stays as it is and no doubled total is shown.
    if (!PayVideoKeys(_totalKeys)) return;
    SetActive(videoOffered, false);
    SetActive(videoDone, true);
    // The first half was paid in GenerateReward and the second just now: 12 keys show as 24. The
    // product is taken in 64 bits so that doubling cannot overflow an int.
    SetText(keysRow.totalNum, progression::IntText(2 * static_cast<int64_t>(_totalKeys)));
    SetText(greyedTotal, "");
    _isRewardGet = true;
}

// Static, so that the video callback can pay without a popup. It saves by itself because the save
// in Show happened before the video.
bool LevelCompletePopup::PayVideoKeys(int keys) {
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    game->Chest().AddTokens(keys);
    game->IncMapsFinishedAdsCount();
    ServiceSlots::LogAnalyticsEvent("Important", "MapsFinishedAdsCount",
                                    static_cast<int64_t>(game->MapsFinishedAdsCount()));
    ServiceSlots::LogAnalyticsEvent(
        "Important", "AdsMapPercent",
        static_cast<int64_t>(progression::AdsMapPercent(game->MapsFinishedAdsCount(), game->MapsFinishedCount())));
    game->Save(false);
    return true;
}

// Sparks need the reward callback to have come first; a video closed without a reward leaves the
// flag unset and ends here. The effect is queued for the next dialog update instead of starting
// inside the video event.
void LevelCompletePopup::OnVideoClosed() {
    if (!_isRewardGet) return;
    _isRewardGet = false;
    _hasActionForUpdate = true;
    _actionForUpdate = [this] {
        if (keysRow.totalNum && sparksTemplate)
            StartRoutine(GameManager::SparksRoutine(sparksTemplate, keysRow.totalNum->gameObject().WorldPosition()));
    };
}

void LevelCompletePopup::OnDialogUpdate() {
    if (!_hasActionForUpdate) return;
    _hasActionForUpdate = false;
    // The action is moved out and the members are cleared before it runs, so an action queued
    // during the call would not be wiped. A moved-from std::function has no specified content,
    // hence the explicit nullptr.
    auto action = std::move(_actionForUpdate);
    _actionForUpdate = nullptr;
    if (action) action();
}
