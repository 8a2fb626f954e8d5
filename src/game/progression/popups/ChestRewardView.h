#pragma once
// Shows one chest reward: the picture of its kind and, for experience, score and hints, the amount.
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "rules/progression/ChestReward.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ChestRewardView : public engine::Component {
public:
    // One root per reward kind, in ChestRewardType order.
    std::array<engine::Ref<engine::GameObject>, CHEST_REWARD_TYPES_COUNT> roots;
    engine::Ref<engine::Text> expaAmount;
    engine::Ref<engine::Text> scoreAmount;
    engine::Ref<engine::Text> hintsAmount;

    void SetReward(const ChestReward& reward);
};
