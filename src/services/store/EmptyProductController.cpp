/*
 * Writes the product id to the engine log, without changing any player state.
 */
#include "services/store/EmptyProductController.h"

#include "engine/Log.h"

namespace services {

void EmptyProductController::ApplyRewardToPlayer(const std::string& productId) {
    engine::Log::Info("ApplyPlayerRewardFromProduct '" + productId + "'");
}

}  // namespace services
