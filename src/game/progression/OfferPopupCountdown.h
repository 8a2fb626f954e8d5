#pragma once
// The countdown label of an offer: the seconds left of the offer's record as 01:02:05 / 02:05 / 05, written
// only when they change. A record that ran out keeps counting below zero (-01) until the popup closes.
#include <cstdint>
#include <optional>

#include "engine/Ref.h"
#include "rules/progression/OfferType.h"

namespace engine {
class Text;
}

class OfferPopupCountdown {
public:
    engine::Ref<engine::Text> label;

    // Writes the record's time; false when there is no record of the type.
    bool Refresh(OfferType offerType);
    void Forget() { _shown.reset(); }

private:
    std::optional<int32_t> _shown;
};
