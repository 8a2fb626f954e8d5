#include "game/progression/OfferDefaultPresets.h"

#include <memory>

#include "game/progression/KeysOfferPreset.h"
#include "game/progression/StarterPackPreset.h"

namespace {
constexpr int32_t HOUR_SECONDS = 3600;

// A pack for a player who has just run out of hints: enough to get going again, two chests of keys and a
// few doubled levels.
OfferPresetPtr FirstStarterPack() {
    auto pack = std::make_shared<StarterPackPreset>();
    pack->OfferType = OfferType::StarterPack;
    pack->ProductId = "starter_pack";
    pack->LeftTime = 24 * HOUR_SECONDS;
    pack->ProfitPercentage = "300%";
    pack->HintsCount = 15;
    pack->KeysCount = 200;
    pack->X2ExpaCount = 5;
    pack->X2KeysCount = 5;
    pack->TitleKey = "Offer/StarterPack";
    pack->StarterPackNum = 1;
    return pack;
}

// The second chance, later in the game: bigger, for the harder worlds.
OfferPresetPtr SecondStarterPack() {
    auto pack = std::make_shared<StarterPackPreset>();
    pack->OfferType = OfferType::StarterPack2;
    pack->ProductId = "starter_pack2";
    pack->LeftTime = 24 * HOUR_SECONDS;
    pack->ProfitPercentage = "400%";
    pack->HintsCount = 30;
    pack->KeysCount = 300;
    pack->X2ExpaCount = 10;
    pack->X2KeysCount = 10;
    pack->TitleKey = "Offer/StarterPack";
    pack->StarterPackNum = 2;
    return pack;
}

OfferPresetPtr KeysBundle() {
    auto offer = std::make_shared<KeysOfferPreset>();
    offer->OfferType = OfferType::KeysOffer;
    offer->ProductId = "keys_offer";
    offer->LeftTime = 12 * HOUR_SECONDS;
    offer->KeysCount = 500;
    return offer;
}
}  // namespace

std::vector<OfferPresetPtr> DefaultOfferPresets() { return {FirstStarterPack(), SecondStarterPack(), KeysBundle()}; }
