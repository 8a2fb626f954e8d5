#pragma once
// Tunable values from a JSON document on the makers' server. Values in force come from the copy
// cached by an earlier start (stored preference "remote_config"); each start downloads a fresh
// copy for later readers and the next start.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // the configuration in force is a member

#include "engine/Component.h"
#include "engine/Event.h"
#include "rules/save/Dictionary.h"
#include "services/core/IRemoteConfiguration.h"
#include "services/network/ITextDownloader.h"
#include "services/platform/PlatformType.h"

namespace engine {
class Preferences;
}

namespace services {

class IGameLogger;
class INetworkChecker;

class RemoteConfiguration : public engine::Component, public IRemoteConfiguration {
public:
    static constexpr const char* TAG = "RemoteConfiguration";
    static constexpr const char* SAVE_KEY = "remote_config";
    // No built-in address: without the setting nothing is downloaded and the defaults stay in force.
    static constexpr const char* REMOTE_URL = "";

    ~RemoteConfiguration() override;
    static RemoteConfiguration* Instance() { return _instance; }

    // Configuration.
    void SetIsActive(bool isActive) { _isActive = isActive; }
    void SetOverridenRemoteUrl(std::string url) { _overridenRemoteUrl = std::move(url); }
    void SetPlatformsData(std::vector<PlatformData> platformsData) { _platformsData = std::move(platformsData); }
    // Stored preferences to use instead of the runtime's (tests).
    void UsePreferences(engine::Preferences* preferences) { _preferences = preferences; }

    virtual void Init(IGameLogger* logger, std::unique_ptr<ITextDownloader> downloader,
                      INetworkChecker* networkChecker);
    virtual void PostStartGame();
    // The address for this platform, or none when this platform gets no document.
    std::optional<std::string> ConfigurationUrl() const;

    int32_t GetInt(std::string_view key, int32_t defValue) override;
    float GetFloat(std::string_view key, float defValue) override;
    double GetDouble(std::string_view key, double defValue) override;
    int64_t GetLong(std::string_view key, int64_t defValue) override;
    std::string GetString(std::string_view key, std::string_view defValue) override;
    bool GetBool(std::string_view key, bool defValue) override;

    // Raised after each download attempt has been processed.
    engine::Event<> OnConfigDownloaded;

    const std::optional<SaveDictionary>& Data() const { return _data; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnJsonDownloaded(const std::string& json);
    const SaveDictionary* DataInForce() const;
    engine::Preferences* StoredPreferences() const;

    static inline RemoteConfiguration* _instance = nullptr;
    bool _isActive = true;
    std::string _overridenRemoteUrl;
    std::vector<PlatformData> _platformsData = DefaultPlatformsData();
    IGameLogger* _logger = nullptr;
    std::unique_ptr<ITextDownloader> _downloader;
    INetworkChecker* _networkChecker = nullptr;
    std::optional<SaveDictionary> _data;
    engine::Preferences* _preferences = nullptr;
};

}  // namespace services
