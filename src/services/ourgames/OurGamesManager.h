#pragma once
// The catalogue of the makers' other games for the "more games" window: a version number and a catalogue
// document from the catalogue server, plus one picture per game, all cached under the data folder's
// "OurGames/" so they are downloaded again only when the server's version changes. Ready once the catalogue
// and every picture are loaded; nothing is retried within a run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/ourgames/GameData.h"
#include "services/ourgames/GamesDataContainer.h"

struct SDL_Surface;

namespace services {

class IGameLogger;
class INetworkChecker;

class OurGamesManager : public engine::Component {
public:
    // A catalogue picture as the decoding worker hands it back.
    struct DecodedPicture {
        std::shared_ptr<SDL_Surface> picture;
        std::string refused;  // why the header was refused; empty when it was decoded or unreadable
    };
    static constexpr const char* FOLDER_NAME = "OurGames";
    static constexpr const char* VERSION_FILE_NAME = "version.txt";
    static constexpr const char* CATALOG_FILE_NAME = "catalog.txt";
    static constexpr size_t VERSION_FILE_BYTES = 64;
    // The setting (see PlatformSettings) that holds the catalogue's address, and its default: none, so
    // the catalogue is off (nothing contacted) until an operator sets one.
    static constexpr const char* ROOT_URL_SETTING = "our_games_url";
    static constexpr const char* DEFAULT_ROOT_URL = "";
    static constexpr const char* REFERRER = "&referrer=utm_source%3Dmy_games%26utm_medium%3D";

    OurGamesManager();
    ~OurGamesManager() override;
    static OurGamesManager* Instance() { return _instance; }

    // Scene data: this game's own name in the catalogue.
    void SetGameName(std::string gameName) { _gameName = std::move(gameName); }
    const std::string& GameName() const { return _gameName; }
    void SetRootUrl(std::string rootUrl) { _rootUrl = std::move(rootUrl); }
    const std::string& RootUrl() const { return _rootUrl; }
    // Where reachability comes from (the network manager when not set) and the data folder (the runtime's when
    // not set).
    void SetNetworkChecker(INetworkChecker* networkChecker) { _networkChecker = networkChecker; }
    void SetDataFolder(std::filesystem::path dataFolder) { _dataFolder = std::move(dataFolder); }

    void Init(IGameLogger* logger);
    // Starts the loading routine.
    void PostStartGame();
    void OpenLink(const std::string& gameName);

    bool IsReady = false;
    const std::vector<GameData>& Games() const;
    bool HasInternet() const;
    bool HasRemoteVersion() const { return _remoteVersion >= 0; }
    bool HasVersion() const { return _version >= 0; }
    int32_t Version() const { return _version; }
    // The loading routine has ended (ready or not).
    bool IsLoadingFinished() const { return _isLoadingFinished; }
    // The cache folder, "<data folder>/OurGames".
    std::filesystem::path Folder() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadingRoutine();
    engine::Routine LoadCatalogue();
    engine::Routine LoadPicture(size_t gameIndex);
    engine::Routine DownloadText(std::string url, std::shared_ptr<std::optional<std::string>> result);
    engine::Routine DecodeAway(std::string bytes, std::shared_ptr<DecodedPicture> result);
    engine::Routine DownloadBytes(std::string url, std::shared_ptr<std::optional<std::string>> result);
    void ReadLocalVersion();
    void ClearCache();
    void SaveVersion();
    // Nothing (and an error in the log) for a file that cannot be read or is larger than maxBytes.
    std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes);
    // Empty on success.
    std::string WriteFile(const std::filesystem::path& path, const std::string& bytes);
    void Log(std::string_view message);
    void LogError(std::string_view message);

    static inline OurGamesManager* _instance = nullptr;
    std::string _rootUrl;
    std::string _gameName;
    IGameLogger* _logger = nullptr;
    std::string _tag;
    int32_t _version = -1;
    int32_t _remoteVersion = -1;
    std::unique_ptr<GamesDataContainer> _gamesDataContainer;

    INetworkChecker* _networkChecker = nullptr;
    std::optional<std::filesystem::path> _dataFolder;
    bool _isLoadingFinished = false;
};

}  // namespace services
