#pragma once
// Receives the iOS key-value store's change reports, sent by the native side to the object
// "NativeSocialCloudCallbackObject" as ExternalChange(message).
#include <functional>
#include <string>

#include "engine/Component.h"
#include "services/social/ExternalChangeReport.h"

namespace social {

class IosCloudListener : public engine::Component {
public:
    using CloudDataLoadedAction = std::function<void(KvStoreChangeReason, const std::string&)>;

    void Init(std::string saveKey, CloudDataLoadedAction cloudDataLoadedAction);
    // Reports without data for the save key are ignored.
    void ExternalChange(const std::string& message);

private:
    std::string _saveKey;
    CloudDataLoadedAction _cloudDataLoadedACtion;
};

}  // namespace social
