/*
 * Each call creates another "GameMaster" object carrying the GameMaster component and returns it.
 */
#include "ui/scenes/PuzzleRoot.h"

#include "board/GameMaster.h"
#include "engine/GameObject.h"

namespace menu {

engine::GameObject& BuildGameMasterRoot() {
    engine::GameObject& root = engine::GameObject::Create("GameMaster");
    root.AddComponent<GameMaster>();
    return root;
}

}  // namespace menu
