/*
 * Names an offer type, falling back to its decimal number, since the enum can hold any int32_t
 * value.
 */
#include "rules/progression/OfferType.h"

#include "rules/progression/NumberText.h"

std::string OfferTypeName(OfferType type) {
    switch (type) {
        case OfferType::StarterPack: return "StarterPack";
        case OfferType::StarterPack2: return "StarterPack2";
        case OfferType::KeysOffer: return "KeysOffer";
    }
    return progression::IntText(static_cast<int32_t>(type));
}
