#pragma once
// The game's store products: the five hint packs and the three offers. A hint pack adds its hints;
// an offer pays the reward of its preset through the offer manager.
#include "services/store/BaseProductController.h"

class BillingProductController : public services::BaseProductController {
public:
    // The hint packs, then the offers.
    std::vector<std::string> GetAllConsumableProducts() override;
    void ApplyRewardToPlayer(const std::string& productId) override;

private:
    // Pays the first offer preset with this product id and ends that offer; false when there is none.
    bool ApplyOfferReward(const std::string& productId);
};
