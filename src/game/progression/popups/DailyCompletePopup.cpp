/*
 * Fills the dialog from values that other code leaves in statics, and passes its closing on to the
 * game. SolvedDay and PaidKeys must be set before Show, which reads them and pays nothing itself.
 * Close tells GameManager after the base dialog's own Close has run.
 */
#include "game/progression/popups/DailyCompletePopup.h"

#include "dialogs/kit/LocalizedText.h"
#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "game/progression/DailyPuzzleDay.h"
#include "game/progression/GameManager.h"
#include "game/progression/ServiceSlots.h"
#include "rules/progression/NumberText.h"

void DailyCompletePopup::OnEnable() { ServiceSlots::PlayCompleteSound(); }

void DailyCompletePopup::Show() {
    Dialog::Show();
    const auto [term, args] = DailyPuzzleDay::DateTerm(SolvedDay);
    LocalizedText::SetTermOf(dateText.Get(), term, args);
    // The two rows exclude each other: 3 paid keys show keysRow, 0 shows noKeysRow.
    const bool paid = PaidKeys > 0;
    if (engine::GameObject* row = keysRow.Get()) row->SetActive(paid);
    if (engine::GameObject* row = noKeysRow.Get()) row->SetActive(!paid);
    if (engine::Text* total = keysTotal.Get()) total->SetText(progression::IntText(PaidKeys));
    if (engine::Text* streak = streakText.Get()) streak->SetText(progression::IntText(DailyPuzzleDay::StreakShown()));
}

void DailyCompletePopup::Close() {
    Dialog::Close();
    // The keys went to the chest button: it refreshes as after the daily gift.
    if (GameManager* game = engine::Required(GameManager::Instance(), "GameManager")) game->FireDailyBonusClosed();
}
