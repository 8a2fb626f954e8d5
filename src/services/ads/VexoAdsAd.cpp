/*
 * Clears the network's cache folder during Init and turns its callbacks into base events. The
 * folder comes from the configured temporary path or, failing that, from the engine's data folder;
 * when neither is known nothing is deleted.
 */
#include "services/ads/VexoAdsAd.h"

#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace services {

void VexoAdsAd::Init(IRemoteConfiguration* remoteConfiguration, LogAction logAction) {
    BaseAdService::Init(remoteConfiguration, std::move(logAction));
    DeleteCache();
}

std::string VexoAdsAd::CacheFolderPath() const {
    std::string base = _temporaryCachePath;
    if (base.empty()) {
        auto* runtime = engine::Runtime::Instance();
        // An empty result means "no folder known". Going on with an empty base would give
        // "/VexoAdsCache", a path at the file system root.
        if (!runtime || runtime->DataDir().empty()) return {};
        base = (std::filesystem::path(runtime->DataDir()) / "cache").string();
    }
    return base + "/" + CACHE_FOLDER;
}

void VexoAdsAd::DeleteCache() const {
    const std::string path = CacheFolderPath();
    engine::Log::Info("VexoAdsCache path: " + path);
    if (path.empty()) return;
    std::error_code error;
    // The error_code overloads report failure instead of throwing, so a file system problem cannot
    // interrupt Init. A failed check counts as a missing folder.
    if (!std::filesystem::exists(path, error)) return;
    engine::Log::Info("VexoAdsCache. Start delete");
    std::filesystem::remove_all(path, error);
    if (error) {
        engine::Log::Info("VexoAdsCache. Exception: " + error.message());
        return;
    }
    engine::Log::Info("VexoAdsCache. Finish delete");
}

void VexoAdsAd::ShowVideo() {
    if (!IsVideoLoaded()) Log("VexoAds. ShowVideo. Video not loaded");
}

void VexoAdsAd::OnReady(const std::string& placementId) {
    // Other placements may become ready too; only the configured one counts as a loaded video.
    if (placementId == _placementId) FireVideoLoaded();
}

void VexoAdsAd::OnError(const std::string& message) {
    Log("VexoAds video load failed: " + message);
    // Listeners get a failed result with no closed event, unlike OnFinished, which fires both.
    FireVideoEnded(VideoEndedResult::Failed);
}

void VexoAdsAd::OnFinished(VideoEndedResult result) {
    FireVideoEnded(result);
    FireVideoClosed();
}

}  // namespace services
