#pragma once
// The common base of the scene controllers: makes sure the puzzle layer's persistent root exists.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

class BaseController : public engine::Component {
public:
    // Builds the persistent root (a root object carrying a GameMaster).
    std::function<engine::GameObject&()> gameMaster;
    std::string sceneName;

    void Awake() override;
};
