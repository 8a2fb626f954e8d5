/*
 * Serves tunable values from one optional dictionary, _data, which is filled twice in a run. Init
 * fills it from the stored preference, then PostStartGame starts a download whose text
 * OnJsonDownloaded puts in its place, stores and announces. Init must come first, since it
 * supplies the downloader and network checker. The getters read through DataInForce, so the same
 * key may give another value once the download has arrived.
 */
#include "services/remote/RemoteConfiguration.h"

#include "engine/Preferences.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "rules/input/InputLimitRules.h"
#include "services/core/IGameLogger.h"
#include "services/core/INetworkChecker.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/DictionaryJsonSerializer.h"

namespace services {

namespace DE = DictionaryExtensions;

RemoteConfiguration::~RemoteConfiguration() {
    // Only the registered component clears the pointer; destroying a second one leaves the first
    // in place.
    if (_instance == this) _instance = nullptr;
}

void RemoteConfiguration::Awake() {
    if (!_instance) _instance = this;
}

void RemoteConfiguration::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

engine::Preferences* RemoteConfiguration::StoredPreferences() const {
    if (_preferences) return _preferences;
    auto* runtime = engine::Runtime::Instance();
    return runtime ? &runtime->Prefs() : nullptr;
}

void RemoteConfiguration::Init(IGameLogger* logger, std::unique_ptr<ITextDownloader> downloader,
                               INetworkChecker* networkChecker) {
    _logger = logger;
    _downloader = std::move(downloader);
    _networkChecker = networkChecker;
    // The collaborators are kept even when inactive, but the cached copy is then not read;
    // activating later does not load it.
    if (!_isActive) return;
    auto* preferences = StoredPreferences();
    if (!preferences) return;
    const std::string cached = preferences->GetString(SAVE_KEY);
    if (cached.size() > InputLimitRules::REMOTE_CONFIGURATION_BYTES) {
        if (_logger)
            _logger->LogError(this, std::string("[") + TAG + "]. The stored configuration is refused: " +
                                        InputLimitRules::TooLargeMessage("it", cached.size(),
                                                                         InputLimitRules::REMOTE_CONFIGURATION_BYTES));
        // _data stays unset here, so the getters work from the defaults until a download succeeds.
        return;
    }
    if (!cached.empty()) _data = DictionaryJsonSerializer::DictionaryToJson(cached);
}

std::optional<std::string> RemoteConfiguration::ConfigurationUrl() const {
    const PlatformType running = RunningPlatform();
    for (const auto& platform : _platformsData) {
        if (platform.Platform != running) continue;
        // The first entry for the running platform decides; a later duplicate is not consulted.
        if (!platform.IsAvailable) return std::nullopt;
        const std::string base = _overridenRemoteUrl.empty() ? std::string(REMOTE_URL) : _overridenRemoteUrl;
        // Without this check an empty base would yield a bare suffix such as "_desktop" as the
        // address. With base "configs/remote" the result on Desktop is "configs/remote_desktop".
        if (base.empty()) return std::nullopt;
        return base + platform.Suffix;
    }
    return std::nullopt;
}

void RemoteConfiguration::PostStartGame() {
    if (!_isActive) return;
    const auto url = ConfigurationUrl();
    if (!url || !_networkChecker || !_networkChecker->IsInternetAvailable()) return;
    if (!_downloader) {
        if (_logger)
            _logger->LogError(this,
                              std::string("[") + TAG + "]. No text downloader; the configuration is not downloaded");
        return;
    }
    // The callback may run after this call has returned, so it holds a Ref and does nothing when
    // Get gives null.
    engine::Ref<RemoteConfiguration> self(this);
    _downloader->DownloadText(*url, [self](const std::string& json) {
        if (RemoteConfiguration* configuration = self.Get()) configuration->OnJsonDownloaded(json);
    });
}

void RemoteConfiguration::OnJsonDownloaded(const std::string& json) {
    if (_logger) _logger->Log(std::string("[") + TAG + "]. Remote config: " + json);
    if (json.size() > InputLimitRules::REMOTE_CONFIGURATION_BYTES) {
        // Refused like any text that is no configuration: no values for the rest of the run, nothing stored.
        _data.reset();
        if (_logger)
            _logger->LogError(this, std::string("[") + TAG + "]. The downloaded configuration is refused: " +
                                        InputLimitRules::TooLargeMessage("it", json.size(),
                                                                         InputLimitRules::REMOTE_CONFIGURATION_BYTES));
        // A refused download raises the event too, so listeners waiting for the outcome are still
        // called.
        OnConfigDownloaded.Invoke();
        return;
    }
    // Only a JSON object is a configuration; anything else leaves no values for the rest of the run.
    if (!json.empty()) _data = DictionaryJsonSerializer::DictionaryToJson(json);
    // An empty text skipped the parse, so _data still holds what Init loaded. An empty object {}
    // replaces the values in force but is not stored, which leaves the earlier cached copy for the
    // next start.
    if (_data && _data->is_object() && !_data->empty()) {
        if (auto* preferences = StoredPreferences())
            preferences->SetString(SAVE_KEY, DictionaryJsonSerializer::DictionaryToJson(*_data));
    }
    OnConfigDownloaded.Invoke();
}

// Checked on every read, so SetIsActive(false) hides loaded values at once without discarding
// them. The pointer leads into _data and must not be kept across a download, which may replace or
// reset it.
const SaveDictionary* RemoteConfiguration::DataInForce() const {
    if (!_isActive || !_data) return nullptr;
    return &*_data;
}

int32_t RemoteConfiguration::GetInt(std::string_view key, int32_t defValue) {
    return DE::GetInt(DataInForce(), key, defValue);
}

float RemoteConfiguration::GetFloat(std::string_view key, float defValue) {
    return DE::GetFloat(DataInForce(), key, defValue);
}

double RemoteConfiguration::GetDouble(std::string_view key, double defValue) {
    return DE::GetDouble(DataInForce(), key, defValue);
}

int64_t RemoteConfiguration::GetLong(std::string_view key, int64_t defValue) {
    return DE::GetLong(DataInForce(), key, defValue);
}

std::string RemoteConfiguration::GetString(std::string_view key, std::string_view defValue) {
    return DE::GetString(DataInForce(), key, defValue);
}

bool RemoteConfiguration::GetBool(std::string_view key, bool defValue) {
    return DE::GetBool(DataInForce(), key, defValue);
}

}  // namespace services
