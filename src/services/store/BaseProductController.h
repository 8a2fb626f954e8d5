#pragma once
// Lists the store products the game sells and grants what a purchase buys.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace services {

class BaseProductController : public engine::Component {
public:
    virtual std::vector<std::string> GetAllConsumableProducts() = 0;
    virtual void ApplyRewardToPlayer(const std::string& productId) = 0;
    virtual std::vector<std::string> GetAllNonConsumableProducts() { return {}; }
};

}  // namespace services
