/*
 * Maps an offer type to text, with its digits as the fallback.
 */
#include "rules/progression/OfferType.h"

#include <charconv>

std::string OfferTypeName(OfferType type) {
    switch (type) {
        case OfferType::StarterPack: return "StarterPack";
        case OfferType::StarterPack2: return "StarterPack2";
        case OfferType::KeysOffer: return "KeysOffer";
    }
    // The longest 32-bit value takes 11 characters, sign included, so the conversion always fits.
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, static_cast<int32_t>(type));
    (void)ec;
    return std::string(digits, end);
}
