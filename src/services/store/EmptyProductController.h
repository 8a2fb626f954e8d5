#pragma once
// The stand-in when no product controller is configured: no products, and a grant only logs.
#include "services/store/BaseProductController.h"

namespace services {

class EmptyProductController : public BaseProductController {
public:
    std::vector<std::string> GetAllConsumableProducts() override { return {}; }
    void ApplyRewardToPlayer(const std::string& productId) override;
};

}  // namespace services
