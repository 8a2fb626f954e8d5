// The save form of the started offers: the "offers" dictionary written and read back.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "game/progression/OfferSaveLayout.h"
#include "rules/save/DictionaryJson.h"

namespace {

using OfferRecords = std::vector<OfferSaveData>;

OfferSaveData Running(OfferType type, int32_t left = 100) { return {type, left, false}; }
OfferSaveData Finished(OfferType type, int32_t left = -1) { return {type, left, true}; }

}  // namespace

TEST(OfferSaveLayout, RecordsRoundTripWithZerosLeftOut) {
    // The values cover a negative time, a zero time and a full day of 86400 seconds, with the
    // types out of numeric order to show that list order is kept.
    const OfferRecords records = {Finished(OfferType::StarterPack, -3), Running(OfferType::KeysOffer, 0),
                                  Running(OfferType::StarterPack2, 86400)};
    const SaveDictionary data = OfferSaveLayout::ToDictionary(records);
    // Zero fields are omitted: StarterPack has the value 0, so the first record has no OfferType,
    // and the keys offer with no time left writes only its type, 2.
    EXPECT_EQ(DictionaryJson::Write(data),
              R"({"Offers":[{"LeftTime":-3,"IsFinished":1},{"OfferType":2},{"OfferType":1,"LeftTime":86400}]})");
    OfferRecords loaded;
    OfferSaveLayout::FromDictionary(&data, loaded);
    EXPECT_EQ(loaded, records);

    EXPECT_EQ(DictionaryJson::Write(OfferSaveLayout::ToDictionary({})), R"({"Offers":[]})");
}

TEST(OfferSaveLayout, LoadKeepsClearsOrRebuilds) {
    // Starts with one record so that keeping the list can be told apart from clearing it.
    OfferRecords records = {Running(OfferType::KeysOffer, 5)};
    OfferSaveLayout::FromDictionary(nullptr, records);
    EXPECT_EQ(records.size(), 1u) << "no dictionary keeps the records";

    const SaveDictionary noOffers = *DictionaryJson::Read("{}");
    OfferSaveLayout::FromDictionary(&noOffers, records);
    EXPECT_TRUE(records.empty()) << "a dictionary without \"Offers\" clears them";

    // No entry is dropped, however odd: the bare 7 and the empty dictionary both become zero
    // records, and the quoted "2" and "12" are read as numbers.
    const SaveDictionary odd = *DictionaryJson::Read(R"({"Offers":[7,{"OfferType":"2","LeftTime":"12"},{}]})");
    OfferSaveLayout::FromDictionary(&odd, records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (OfferSaveData{OfferType::StarterPack, 0, false})) << "no dictionary: a starter pack record";
    EXPECT_EQ(records[1], (OfferSaveData{OfferType::KeysOffer, 12, false}));
    EXPECT_EQ(records[2], (OfferSaveData{OfferType::StarterPack, 0, false}));
}
