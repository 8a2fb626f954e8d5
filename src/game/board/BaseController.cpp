#include "game/board/BaseController.h"

#include "engine/Runtime.h"
#include "game/board/GameMaster.h"

void BaseController::Awake() {
    if (!GameMaster::Instance() && gameMaster) {
        engine::Runtime::BuildBatch batch;
        gameMaster();
    }
    // The tweens of this engine are two-dimensional already; there is no mode to switch.
}
