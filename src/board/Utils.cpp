/*
 * Treats the presence of a MakeLevelController instance as the level-making mode.
 */
#include "board/Utils.h"

#include "board/MakeLevelController.h"

bool Utils::IsMakingLevel() { return MakeLevelController::instance() != nullptr; }
