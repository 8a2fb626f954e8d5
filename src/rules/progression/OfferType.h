#pragma once
// The three time-limited purchase offers.
#include <cstdint>
#include <string>

enum class OfferType : int32_t {
    StarterPack = 0,
    StarterPack2 = 1,
    KeysOffer = 2,
};

// "StarterPack", "StarterPack2", "KeysOffer"; the number for any other value.
std::string OfferTypeName(OfferType type);
