/*
 * Takes the existence of a MakeLevelController instance as the whole answer.
 */
#include "game/board/Utils.h"

#include "game/board/MakeLevelController.h"

bool Utils::IsMakingLevel() { return MakeLevelController::instance() != nullptr; }
