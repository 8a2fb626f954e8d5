#pragma once
// One game in the "more games" window: its picture and a button that opens its store page.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
namespace services {
struct GameData;
}  // namespace services

class OurGamesDialogItem : public engine::Component {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    std::string _gameName;

    // Shows the game's picture and remembers its name for the tap.
    void SetGame(const services::GameData& game);
    // Opens the game's store page.
    void OnClick();

    void Awake() override;

    // Builds an item (the template for more) under parent.
    static OurGamesDialogItem& Create(engine::GameObject& parent);

private:
    bool _listening = false;
};
