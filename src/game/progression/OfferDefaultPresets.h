#pragma once
// The game's three offers as the first scene configures them: the store products "starter_pack",
// "starter_pack2" and "keys_offer", how long each runs and what it contains.
#include <vector>

#include "game/progression/OfferPreset.h"

std::vector<OfferPresetPtr> DefaultOfferPresets();
