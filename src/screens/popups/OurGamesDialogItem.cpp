/*
 * Shows one game as a tile and opens its link when tapped. Create builds the tile, SetGame gives
 * it a game and may be called again with another, and OnClick uses the name stored by the latest
 * SetGame.
 */
#include "screens/popups/OurGamesDialogItem.h"

#include "dialogs/ButtonSound.h"
#include "dialogs/DialogKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/ourgames/GameData.h"
#include "services/ourgames/OurGamesManager.h"

using namespace services;

namespace {
constexpr engine::Vec2 ITEM_SIZE{250, 300};
constexpr float PICTURE_SIZE = 190;
}  // namespace

void OurGamesDialogItem::Awake() {
    // Subscribes once, however often it is called. The button has to be set by then: Create stores
    // it only after adding this component, and without it no listener is added.
    if (engine::Button* button = _button.Get(); button && !_listening) {
        _listening = true;
        button->onClick.Subscribe(this, &OurGamesDialogItem::OnClick);
    }
}

void OurGamesDialogItem::SetGame(const GameData& game) {
    // The name is the key that OpenLink gets, so it must stay as the catalogue has it.
    _gameName = game.GameName;
    if (engine::Image* image = _image.Get()) {
        image->sprite = game.ImageSprite;
        // Set both ways because tiles are reused: a beige left from a game without a picture would
        // tint the next one's.
        image->color = game.ImageSprite ? engine::colors::White : engine::Color::FromRgb(0xd9cbb2);
    }
}

void OurGamesDialogItem::OnClick() {
    ui::PlayDefaultButtonSound();
    if (OurGamesManager* manager = OurGamesManager::Instance()) manager->OpenLink(_gameName);
}

OurGamesDialogItem& OurGamesDialogItem::Create(engine::GameObject& parent) {
    using namespace ui::kit;
    engine::GameObject& root = AddWell(parent, "GameItem", {0, 0}, ITEM_SIZE);
    auto& item = root.AddComponent<OurGamesDialogItem>();

    engine::GameObject& picture = engine::GameObject::Create("Picture", &root);
    picture.localPosition = {0, 42, 0};
    picture.size = {PICTURE_SIZE, PICTURE_SIZE};
    auto& image = picture.AddComponent<engine::Image>(engine::Sprite::White());
    image.preserveAspect = true;
    item._image = &image;

    // Only the look of a button; the tap is handled by the component on the tile's root below.
    engine::GameObject& play = BuildButtonObject(root, {.name = "PlayButton",
                                                        .labelTerm = "OurGames/Get",
                                                        .position = {0, -100},
                                                        .kind = ButtonKind::Secondary,
                                                        .width = 200});
    play.size.y = 88;
    // The whole tile answers a tap, the picture as well as the button.
    auto& button = root.AddComponent<engine::Button>();
    item._button = &button;
    return item;
}
