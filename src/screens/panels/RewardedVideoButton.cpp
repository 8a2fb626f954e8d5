#include "screens/panels/RewardedVideoButton.h"

#include "dialogs/ButtonSound.h"
#include "dialogs/DialogKit.h"
#include "dialogs/Toast.h"
#include "engine/Button.h"
#include "engine/Fault.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/progression/GameManager.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuLook.h"
#include "services/ads/AdManager.h"
#include "services/localization/Localization.h"

using namespace services;

RewardedVideoButton& RewardedVideoButton::Create(engine::GameObject& parent, engine::Vec2 position) {
    using namespace menulook;
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = ui::kit::BuildIconButtonObject(parent, "RewardedVideoButton", "video", position, 112);
    auto& button = root.AddComponent<RewardedVideoButton>();
    button._button = &root.AddComponent<engine::Button>();
    Picture(root, "Hint", Art("icons/hint.svg"), {34, -34}, {54, 54});
    Label(root, "Plus", {-30, -36}, {40, 40}, 34, engine::FontStyle::Display, GOLD)
        .GetComponent<engine::Text>()
        ->SetText("+");
    // Covers the button while no video is ready: greyed, still tappable so the player learns why.
    engine::GameObject& cover = Node(root, "NotLoaded", {0, 0}, {112, 112});
    AddImage(cover, Art("ui/button_round.svg")).color = engine::Color{0.35f, 0.4f, 0.48f, 0.78f};
    Picture(cover, "Icon", Art("icons/video.svg"), {0, 3}, {62, 62}).GetComponent<engine::Image>()->color =
        engine::Color{1, 1, 1, 0.55f};
    button._notLoadedBackground = &cover;
    return button;
}

void RewardedVideoButton::Awake() {
    if (_button) UntilDestroyed(_button->onClick.Connect(this, &RewardedVideoButton::OnClick));
}

void RewardedVideoButton::Start() { RefreshLoadedState(); }

void RewardedVideoButton::OnEnable() {
    _isRewardGet = false;
    if (AdManager* ads = AdManager::Instance()) {
        UntilDisabled(ads->OnVideoLoadedEvent.Connect(this, &RewardedVideoButton::RefreshLoadedState));
        UntilDisabled(ads->OnVideoClosedEvent.Connect(this, &RewardedVideoButton::OnVideoClosed));
    }
}

void RewardedVideoButton::Update() {
    if (!_actionForUpdate) return;
    // The action is moved out and the member cleared before the call, so it runs once, and one
    // queued during the call is kept for a later Update. The explicit nullptr matters because a
    // moved-from std::function has an unspecified state.
    auto action = std::move(_actionForUpdate);
    _actionForUpdate = nullptr;
    action();
}

void RewardedVideoButton::RefreshLoadedState() {
    AdManager* ads = AdManager::Instance();
    // Where no video can ever come, the button is not there at all.
    if (!(ads && ads->CanEverShowVideo())) {
        gameObject().SetActive(false);
        return;
    }
    if (_notLoadedBackground) _notLoadedBackground->SetActive(!(ads && ads->IsVideoLoaded()));
}

void RewardedVideoButton::OnClick() {
    ui::PlayDefaultButtonSound();
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        // No ad service at all: say so, as the ad manager does when it has no video.
        if (auto* toast = Toast::Instance())
            toast->ShowMessage(Localization::Localize("Standard/AdIsNotLoaded"), TOAST_SECONDS);
        return;
    }
    // The result may come after the button (or its scene) has gone: the game object, which outlives the
    // video, pays the hint either way.
    engine::Ref<RewardedVideoButton> self(this);
    ads->ShowVideo(
        PLACEMENT,
        [self] {
            PayHintForVideo();
            if (RewardedVideoButton* button = self.Get()) button->_isRewardGet = true;
        },
        [] {});
}

void RewardedVideoButton::PayHintForVideo() {
    if (auto* game = engine::Required(GameManager::Instance(), "GameManager")) game->IncHintsCount(1);
    if (auto* toast = Toast::Instance())
        toast->ShowMessage(Localization::Localize("Menu/You reward:") + " " + progression::IntText(1) + " " +
                               Localization::Localize("Menu/hint"),
                           TOAST_SECONDS);
}

void RewardedVideoButton::OnVideoClosed() {
    // The watched video is used up: cover the button until the next one has loaded.
    RefreshLoadedState();
    if (!_isRewardGet) return;
    _isRewardGet = false;
    _actionForUpdate = [] {
        if (auto* game = engine::Required(GameManager::Instance(), "GameManager")) game->FireHintsBuyedByAd();
    };
}
