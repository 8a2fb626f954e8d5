#pragma once
// The template of the puzzle layer's persistent root, for the scene controllers to make when it is missing.
namespace engine {
class GameObject;
}

namespace menu {

engine::GameObject& BuildGameMasterRoot();

}  // namespace menu
