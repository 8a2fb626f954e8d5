/*
 * Creates an object without a parent, puts the GameMaster component on it and returns it.
 */
#include "screens/scenes/PuzzleRoot.h"

#include "engine/GameObject.h"
#include "game/board/GameMaster.h"

namespace menu {

engine::GameObject& BuildGameMasterRoot() {
    engine::GameObject& root = engine::GameObject::Create("GameMaster");
    root.AddComponent<GameMaster>();
    return root;
}

}  // namespace menu
