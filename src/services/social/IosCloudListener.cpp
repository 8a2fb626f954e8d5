/*
 * Filters change reports for one save key and hands the reason and data to the callback given to
 * Init. Until Init has run that callback is empty, and reports are dropped.
 */
#include "services/social/IosCloudListener.h"

namespace social {

void IosCloudListener::Init(std::string saveKey, CloudDataLoadedAction cloudDataLoadedAction) {
    _saveKey = std::move(saveKey);
    _cloudDataLoadedACtion = std::move(cloudDataLoadedAction);
}

void IosCloudListener::ExternalChange(const std::string& message) {
    const auto report = ParseExternalChange(message, _saveKey);
    if (!report || report->data.empty()) return;
    if (_cloudDataLoadedACtion) _cloudDataLoadedACtion(report->reason, report->data);
}

}  // namespace social
