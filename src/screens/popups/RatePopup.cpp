/*
 * Builds the rating request, with five stars, a message and two buttons, and handles the answer.
 * The rate button runs RateGame, which closes the popup and tries the store; the later button just
 * closes it, leaving the rated mark untouched.
 */
#include "screens/popups/RatePopup.h"

#include "dialogs/CUtils.h"
#include "dialogs/DialogKit.h"
#include "dialogs/kit/UiStyle.h"
#include "engine/Button.h"
#include "game/progression/GameManager.h"

void RatePopup::RateGame() {
    Close();
    // The mark is set after the store call and only if that reports success, so a failed opening
    // leaves the game unrated.
    if (CUtils::OpenStore()) GameManager::SetIsGameRated();
}

RatePopup* BuildRatePopup(engine::GameObject& root) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, "Rate/Title", 700);
    auto& popup = root.AddComponent<RatePopup>();
    popup.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(popup, frame);
    kit::AddCloseButton(frame, popup);
    engine::GameObject& panel = *frame.panel;
    const float top = frame.Top();

    for (int i = 0; i < 5; ++i) {
        // Star 2 is the centre: x runs -192, -96, 0, 96, 192 for i from 0 to 4.
        const float x = (static_cast<float>(i) - 2) * 96;
        // A gentle arc: the middle star stands highest and largest.
        const float lift = (i == 2) ? 18.0f : (i == 1 || i == 3) ? 8.0f : 0.0f;
        kit::AddIcon(panel, "Star" + std::to_string(i), "star", {x, top - 150 + lift}, i == 2 ? 104.0f : 88.0f);
    }
    popup.message = &kit::AddLabel(panel, "Message", "Rate/Text", {0, top - 320}, style::MESSAGE_SIZE).gameObject();

    engine::Ref<RatePopup> self(&popup);
    kit::OnClick(kit::AddButton<engine::Button>(panel, {"RateButton", "Rate/RateNow", {0, frame.Bottom() + 210}}),
                 [self] {
                     if (RatePopup* p = self.Get()) p->RateGame();
                 });
    kit::OnClick(kit::AddButton<engine::Button>(
                     panel, {"LaterButton", "Common/Later", {0, frame.Bottom() + 88}, kit::ButtonKind::Quiet}),
                 [self] {
                     if (RatePopup* p = self.Get()) p->Close();
                 });
    return &popup;
}
