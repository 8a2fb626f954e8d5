#pragma once
// The cloud payload: the saved-game text plus the three progress figures the cloud save compares.
// As text: Base64 of the JSON of {"SaveString", "Time", "Score", "MapsFinishedCount"}, each member
// left out when it holds its default, so the saved game travels Base64 inside JSON inside Base64.
#include <cstdint>
#include <string>

#include "rules/save/Dictionary.h"
#include "services/social/NativeSocialServices.h"

namespace services {

class CloudSaveData : public social::ICloudData {
public:
    std::string SaveString;
    double Time = 0;  // seconds of play when uploaded
    int32_t Score = 0;
    int32_t MapsFinishedCount = 0;

    // Empty text when there is nothing to send or the payload cannot be written.
    std::string SaveToString() override;
    // Unreadable text leaves the fields at what they were.
    void LoadFromString(const std::string& base64SaveJson) override;
    SaveDictionary SaveToDictionary() const;
    // Null changes nothing.
    void LoadFromDictionary(const SaveDictionary* data);
};

}  // namespace services
