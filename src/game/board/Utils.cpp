/*
 * The mode follows from whether a MakeLevelController instance exists at all.
 */
#include "game/board/Utils.h"

#include "game/board/MakeLevelController.h"

bool Utils::IsMakingLevel() { return MakeLevelController::Instance() != nullptr; }
