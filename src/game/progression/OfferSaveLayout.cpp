/*
 * Converts the started offers to and from their saved form. Values equal to their default are left
 * out when writing, so the defaults used when reading must stay the same: 0, 0 and false.
 */
#include "game/progression/OfferSaveLayout.h"

#include "services/saving/DictionaryExtensions.h"

using namespace services;

namespace OfferSaveLayout {

SaveDictionary ToDictionary(const std::vector<OfferSaveData>& records) {
    using namespace DictionaryExtensions;
    SaveDictionary list = SaveDictionary::array();
    for (const OfferSaveData& record : records) {
        SaveDictionary entry = SaveDictionary::object();
        // A record of type 0 with 3600 seconds left and not finished is saved as just {"LeftTime":
        // 3600}.
        SetInt(entry, OFFER_TYPE_KEY, static_cast<int32_t>(record.OfferType), 0, true);
        SetInt(entry, LEFT_TIME_KEY, record.LeftTime, 0, true);
        SetBool(entry, IS_FINISHED_KEY, record.IsFinished, false, true);
        list.push_back(std::move(entry));
    }
    SaveDictionary data = SaveDictionary::object();
    data[OFFERS_KEY] = std::move(list);
    return data;
}

void FromDictionary(const SaveDictionary* data, std::vector<OfferSaveData>& records) {
    using namespace DictionaryExtensions;
    // Null returns before the clear and so keeps the records. Anything else empties them first, so
    // loading twice cannot double the list.
    if (!data) return;
    records.clear();
    if (!data->is_object()) return;
    const auto offers = data->find(OFFERS_KEY);
    if (offers == data->end() || !offers->is_array()) return;
    for (const SaveDictionary& element : *offers) {
        OfferSaveData record;
        if (element.is_object()) {
            record.OfferType = static_cast<::OfferType>(GetInt(element, OFFER_TYPE_KEY, 0));
            record.LeftTime = GetInt(element, LEFT_TIME_KEY, 0);
            record.IsFinished = GetBool(element, IS_FINISHED_KEY, false);
        }
        // Added even for an element that is no dictionary, so the number and order of records
        // match the saved list.
        records.push_back(record);
    }
}

}  // namespace OfferSaveLayout
