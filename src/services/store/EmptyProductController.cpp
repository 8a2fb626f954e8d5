/*
 * Grants nothing to the player; the product id is only logged.
 */
#include "services/store/EmptyProductController.h"

#include "engine/Log.h"

void EmptyProductController::ApplyRewardToPlayer(const std::string& productId) {
    engine::Log::Info("ApplyPlayerRewardFromProduct '" + productId + "'");
}
