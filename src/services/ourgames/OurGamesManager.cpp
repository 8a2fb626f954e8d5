/*
 * Loads the catalogue of other games over many frames and keeps a copy on disk. LoadingRoutine
 * compares the stored version with the server's, clears the cache when they differ, then loads the
 * catalogue and its pictures one after another. Files on disk are preferred and the network fills
 * the gaps. Only picture decoding is handed to a worker thread here; sprites, files and log lines
 * stay with the routines, which pass results through shared pointers. Failures are logged and
 * leave the result empty.
 */
#include "services/ourgames/OurGamesManager.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <system_error>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "rules/input/InputLimitRules.h"
#include "rules/save/DictionaryNumberText.h"
#include "services/core/IGameLogger.h"
#include "services/core/INetworkChecker.h"
#include "services/network/NetworkManager.h"
#include "services/ourgames/OurGamesCachePath.h"
#include "services/ourgames/OurGamesImage.h"
#include "services/ourgames/OurGamesWebRequest.h"
#include "services/platform/PlatformSettings.h"
#include "services/platform/PlatformType.h"

namespace services {

namespace {
namespace fs = std::filesystem;

using TextResult = std::shared_ptr<std::optional<std::string>>;

// The whole text as a 32-bit decimal number; the line end a server adds is allowed.
std::optional<int32_t> ParseVersion(const std::string& text) {
    // Blanks at both ends are cut off, so "12\r\n" gives 12, while a text of blanks alone gives
    // nothing.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over here.
    if (*begin == '+') ++begin;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must fill the whole text: "12a" stops before the end, and 3000000000 does not fit
    // 32 bits; both give nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string PlatformName(PlatformType platform) {
    switch (platform) {
        case PlatformType::Android: return "Android";
        case PlatformType::iOS: return "IPhonePlayer";
        case PlatformType::WSA: return "WSAPlayerX64";
        case PlatformType::Desktop: return "LinuxPlayer";
        case PlatformType::Web: return "WebGLPlayer";
    }
    return "Unknown";
}

// Games() returns a reference, so the empty answer needs a list that outlives the call.
const std::vector<GameData> NO_GAMES;
}  // namespace

OurGamesManager::OurGamesManager() : _rootUrl(PlatformSettings::Get(ROOT_URL_SETTING, DEFAULT_ROOT_URL)) {}

OurGamesManager::~OurGamesManager() {
    if (_instance == this) _instance = nullptr;
}

void OurGamesManager::Awake() {
    if (!_instance) _instance = this;
}

void OurGamesManager::OnDestroy() {
    // The routines work on this object's members, so they are stopped before it goes away.
    StopAllRoutines();
    if (_instance == this) _instance = nullptr;
}

void OurGamesManager::Init(IGameLogger* logger) {
    _logger = logger;
    _tag = ClassName();
}

// Init comes first: the loading uses its logger and tag, and hands both on to the catalogue
// container.
void OurGamesManager::PostStartGame() { StartRoutine(LoadingRoutine()); }

const std::vector<GameData>& OurGamesManager::Games() const {
    return _gamesDataContainer ? _gamesDataContainer->Games : NO_GAMES;
}

bool OurGamesManager::HasInternet() const {
    // A checker that was set wins over the NetworkManager; with neither, the game counts as
    // offline.
    INetworkChecker* checker = _networkChecker ? _networkChecker : NetworkManager::Instance();
    return checker && checker->IsInternetAvailable();
}

fs::path OurGamesManager::Folder() const {
    // With no folder set and no runtime the base stays empty, which makes the result a relative
    // path.
    fs::path base = _dataFolder.value_or(fs::path());
    if (!_dataFolder) {
        if (auto* runtime = engine::Runtime::Instance()) base = runtime->DataDir();
    }
    return base / FOLDER_NAME;
}

// Every way out of this routine sets _isLoadingFinished, whether or not it worked; IsReady is set
// only when the catalogue and all its pictures are there. A negative version means none is known.
engine::Routine OurGamesManager::LoadingRoutine() {
    _isLoadingFinished = false;
    co_await engine::NextFrame();
    if (_rootUrl.empty()) {
        Log("No catalogue address set: the other games are not shown");
        _isLoadingFinished = true;
        co_return;
    }
    ReadLocalVersion();

    // Offline, or when the version file is unusable, _remoteVersion keeps its value and the choice
    // below falls to the cached copy.
    if (HasInternet()) {
        auto text = std::make_shared<std::optional<std::string>>();
        co_await DownloadText(_rootUrl + "/" + VERSION_FILE_NAME, text);
        if (*text) {
            if (auto version = ParseVersion(**text))
                _remoteVersion = *version;
            else
                LogError("Wrong version file content: " + **text);
        }
        co_await engine::NextFrame();
    }

    // With version 3 on disk, a server that says 3 or gives no version keeps the cache, and one
    // that says 4 or 2 replaces it: any difference counts, not only a higher number.
    if (_remoteVersion < 0 || _remoteVersion == _version) {
        if (_version < 0) {
            Log("No version");
            _isLoadingFinished = true;
            co_return;
        }
        co_await engine::NextFrame();
    } else {
        // This must come before LoadCatalogue, which downloads only when no catalogue file exists;
        // a file left here would be used again under the new version.
        ClearCache();
        co_await engine::NextFrame();
        _version = _remoteVersion;
        // Stored before the new catalogue is fetched. If that download fails, the next start finds
        // equal versions but no catalogue file, and LoadCatalogue tries the download again.
        SaveVersion();
        co_await engine::NextFrame();
    }

    co_await LoadCatalogue();
    if (!_gamesDataContainer || !_gamesDataContainer->IsSuccessLoaded) {
        LogError("Catalog not loaded");
        _isLoadingFinished = true;
        co_return;
    }

    for (size_t i = 0; i < _gamesDataContainer->Games.size(); ++i) co_await LoadPicture(i);

    // One missing picture is enough to keep IsReady unset, while a catalogue without games passes.
    bool allPictures = true;
    std::string names;
    for (const GameData& game : _gamesDataContainer->Games) {
        allPictures = allPictures && game.ImageSprite;
        if (!names.empty()) names += ", ";
        names += game.GameName;
    }
    if (allPictures) {
        IsReady = true;
        Log("Is ready. Games: " + names);
    } else {
        LogError("Images not loaded");
    }
    _isLoadingFinished = true;
}

void OurGamesManager::ReadLocalVersion() {
    const fs::path path = Folder() / VERSION_FILE_NAME;
    std::error_code error;
    // On a first start there is no file; the version stays as it was and nothing is logged.
    if (!fs::exists(path, error)) return;
    // A file that cannot be read counts as empty text, which ParseVersion turns down.
    const std::string text = ReadFile(path, VERSION_FILE_BYTES).value_or(std::string());
    if (auto version = ParseVersion(text))
        _version = *version;
    else
        LogError("Wrong version file content: " + text);
}

void OurGamesManager::SaveVersion() {
    const fs::path path = Folder() / VERSION_FILE_NAME;
    const std::string error = WriteFile(path, NumberText::FormatInteger(_version));
    if (!error.empty()) LogError(" Fail to save file: " + path.string() + ". Error: " + error);
}

engine::Routine OurGamesManager::LoadCatalogue() {
    // A new container starts with IsSuccessLoaded false, so each early return below reads as not
    // loaded to LoadingRoutine.
    _gamesDataContainer = std::make_unique<GamesDataContainer>(_gameName, _logger, _tag);
    const fs::path path = Folder() / CATALOG_FILE_NAME;
    std::error_code error;
    if (!fs::exists(path, error)) {
        auto text = std::make_shared<std::optional<std::string>>();
        co_await DownloadText(_rootUrl + "/" + CATALOG_FILE_NAME, text);
        // Refused before it is written, so an oversized text does not become the cached copy.
        if (*text && (*text)->size() > InputLimitRules::CATALOGUE_TEXT_BYTES) {
            LogError("Catalogue refused: " +
                     InputLimitRules::TooLargeMessage("it", (*text)->size(), InputLimitRules::CATALOGUE_TEXT_BYTES));
            co_return;
        }
        if (*text) {
            // The download is written to disk and then read back, so a fresh catalogue and a
            // cached one take the same way from here on. If no file comes of it, loading ends
            // below.
            const std::string writeError = WriteFile(path, **text);
            if (!writeError.empty()) LogError("Fail to save file: " + path.string() + ". Error: " + writeError);
        }
    }
    if (!fs::exists(path, error)) co_return;
    std::optional<std::string> catalogue = ReadFile(path, InputLimitRules::CATALOGUE_TEXT_BYTES);
    if (!catalogue) co_return;
    if (!_gamesDataContainer->LoadFromText(*catalogue)) LogError("CatalogJson is incorrect");
}

// Fills in the sprite of one game, from the cached file if it can be decoded, otherwise from the
// server. Leaving without a sprite is how a failure shows to LoadingRoutine.
engine::Routine OurGamesManager::LoadPicture(size_t gameIndex) {
    // The catalogue does not change while this runs; the game is looked up again after every wait anyway.
    auto game = [this, gameIndex]() -> GameData* {
        if (!_gamesDataContainer || gameIndex >= _gamesDataContainer->Games.size()) return nullptr;
        return &_gamesDataContainer->Games[gameIndex];
    };
    if (!game()) co_return;
    // A copy, because a reference into Games could not be relied on across the waits below.
    const std::string imagePath = game()->ImagePath;
    // The path comes from the catalogue; a refused one stops here, before any file is touched or
    // an address is built from it.
    const std::optional<fs::path> localPath = OurGamesCachePath::PicturePath(Folder(), imagePath);
    if (!localPath) {
        LogError("Wrong image path: '" + imagePath + "'");
        co_return;
    }

    std::error_code error;
    if (fs::exists(*localPath, error)) {
        std::optional<std::string> bytes = ReadFile(*localPath, InputLimitRules::CATALOGUE_PICTURE_BYTES);
        auto decoded = std::make_shared<DecodedPicture>();
        if (bytes) {
            co_await engine::NextFrame();
            // Moving the string out leaves the optional itself filled, so the check of bytes
            // further down still tells whether the file could be read.
            co_await DecodeAway(std::move(*bytes), decoded);
        }
        if (decoded->picture) {
            if (GameData* g = game())
                g->ImageSprite = OurGamesImage::MakeSprite("OurGames/" + imagePath, decoded->picture);
            co_await engine::NextFrame();
            co_return;
        }
        // A cached file that is too large or refused would cost every start again: it goes, and
        // the picture is fetched anew below.
        if (!bytes || !decoded->refused.empty()) {
            LogError("Cached picture dropped: '" + localPath->string() + "'" +
                     (decoded->refused.empty() ? std::string() : ". " + decoded->refused));
            fs::remove(*localPath, error);
        } else {
            co_await engine::NextFrame();
            co_return;
        }
    }

    const std::string url = _rootUrl + "/" + imagePath;
    auto bytes = std::make_shared<std::optional<std::string>>();
    co_await DownloadBytes(url, bytes);
    auto decoded = std::make_shared<DecodedPicture>();
    // After a failed download decoded stays untouched, so the missing picture is reported just
    // below, together with the address.
    if (*bytes) co_await DecodeAway(std::move(**bytes), decoded);
    OurGamesImage::Picture picture = decoded->picture;
    if (!picture) {
        LogError("texture is null. Url: " + url + (decoded->refused.empty() ? "" : ". Refused: " + decoded->refused));
        co_return;
    }
    co_await engine::NextFrame();
    // The sprite is set before the file is saved, so a full disk costs only the cached copy and
    // the picture still shows in this run.
    if (GameData* g = game()) g->ImageSprite = OurGamesImage::MakeSprite("OurGames/" + imagePath, picture);
    co_await engine::NextFrame();
    // The image path may name subfolders. An error here is not looked at, since saving into a
    // missing folder then fails and is logged.
    fs::create_directories(localPath->parent_path(), error);
    // Written as PNG whatever the path's ending says. Reading it back works because Decode goes by
    // the bytes and not by the name.
    const std::string saveError = OurGamesImage::SavePng(picture, localPath->string());
    if (saveError.empty())
        Log("Image downloaded and cached: '" + localPath->string() + "'");
    else
        LogError("Fail to save file: " + localPath->string() + ". Error: " + saveError);
    co_await engine::NextFrame();
}

namespace {
using PendingPicture = std::shared_ptr<std::future<OurGamesManager::DecodedPicture>>;

// Decoding is the slow part; a worker does it while frames go on.
PendingPicture StartDecoding(std::string bytes) {
    try {
        // The async policy is needed: a deferred task never reports ready to a timed wait, so
        // DecodeAway would wait forever. The future sits in a shared pointer because it cannot be
        // copied, while the std::function that polls it must be copyable. The bytes move into the
        // task, so the worker does not depend on the routine's memory.
        return std::make_shared<std::future<OurGamesManager::DecodedPicture>>(
            std::async(std::launch::async, [bytes = std::move(bytes)] {
                OurGamesManager::DecodedPicture decoded;
                decoded.picture = OurGamesImage::Decode(bytes, &decoded.refused);
                // SDL keeps per-thread data (its error text) that only this call gives back.
                SDL_TLSCleanup();
                return decoded;
            }));
    } catch (const std::system_error& error) {
        // No thread left to decode on: the picture is not shown this time.
        std::promise<OurGamesManager::DecodedPicture> none;
        OurGamesManager::DecodedPicture decoded;
        decoded.refused = std::string("no thread to decode it on: ") + error.what();
        // The future is ready from the start, so the waiting routine goes on as usual and finds
        // the reason in refused.
        none.set_value(std::move(decoded));
        return std::make_shared<std::future<OurGamesManager::DecodedPicture>>(none.get_future());
    }
}

std::function<bool()> IsDecoded(PendingPicture pending) {
    // A wait of zero seconds only asks for the state, so no frame is held up.
    return [pending] { return pending->wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
}
}  // namespace

// The arguments are taken by value because the routine outlives the call that starts it; the
// result goes back through the shared pointer.
engine::Routine OurGamesManager::DecodeAway(std::string bytes, std::shared_ptr<DecodedPicture> result) {
    // A future from std::async waits for its task when the last owner lets go, so dropping this
    // routine midway can block until the worker has finished.
    const PendingPicture pending = StartDecoding(std::move(bytes));
    co_await engine::WaitUntil(IsDecoded(pending));
    *result = pending->get();
}

// Fills the result only on success. An empty body still counts as an answer, and callers tell it
// from a failure by whether the optional holds a value.
engine::Routine OurGamesManager::DownloadText(std::string url, TextResult result) {
    auto request = std::make_unique<OurGamesWebRequest>(url);
    // The routine keeps the request alive across the wait, so the plain pointer in the condition
    // stays valid.
    const OurGamesWebRequest* pending = request.get();
    co_await engine::WaitUntil([pending] { return pending->IsDone(); });
    if (!pending->IsDone()) {
        LogError("GetTxtRequest Not is done. Url: " + url);
        co_return;
    }
    if (!pending->Succeeded()) {
        LogError("GetTxtRequest error. Url: " + url + ". " + pending->Error());
        co_return;
    }
    *result = pending->Body();
}

// Works like DownloadText, with its own log messages; the body is kept as raw bytes for
// DecodeAway.
engine::Routine OurGamesManager::DownloadBytes(std::string url, TextResult result) {
    auto request = std::make_unique<OurGamesWebRequest>(url);
    const OurGamesWebRequest* pending = request.get();
    co_await engine::WaitUntil([pending] { return pending->IsDone(); });
    if (!pending->IsDone()) {
        LogError("GetTextureRequest Not is done. Url: " + url);
        co_return;
    }
    if (!pending->Succeeded()) {
        LogError("GetTextureRequest error. Url: " + url + ". " + pending->Error());
        co_return;
    }
    *result = pending->Body();
}

// Deletes the pictures named by the cached catalogue and then the catalogue itself. The catalogue
// goes last because it is the only list of those pictures used here.
void OurGamesManager::ClearCache() {
    Log("Start clearing cache");
    const fs::path catalogPath = Folder() / CATALOG_FILE_NAME;
    std::error_code error;
    if (!fs::exists(catalogPath, error)) return;
    std::optional<std::string> text = ReadFile(catalogPath, InputLimitRules::CATALOGUE_TEXT_BYTES);
    if (!text) return;
    // A container of its own, so reading the old list does not disturb _gamesDataContainer.
    GamesDataContainer cached(_gameName, _logger, _tag);
    if (cached.LoadFromText(*text)) {
        for (const GameData& game : cached.Games) {
            // The same path check as for loading, so a catalogue entry cannot get a file outside
            // the cache folder deleted.
            const std::optional<fs::path> picture = OurGamesCachePath::PicturePath(Folder(), game.ImagePath);
            if (picture && fs::exists(*picture, error)) fs::remove(*picture, error);
        }
    } else {
        LogError("CatalogJson is incorrect. Force delete");
    }
    // Also done when the text could not be parsed, otherwise LoadCatalogue would find the broken
    // file and not download a new one.
    fs::remove(catalogPath, error);
    Log("Cache is cleared");
}

std::optional<std::string> OurGamesManager::ReadFile(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        LogError("Fail read file: " + path.string() + ". Error: it is a folder");
        return std::nullopt;
    }
    InputLimitRules::FileText file = InputLimitRules::ReadFileUpTo(path, maxBytes);
    if (!file.text) {
        LogError("Fail read file: " + path.string() + ". Error: " + file.error);
        return std::nullopt;
    }
    // Moved explicitly, because returning a member of a local object would otherwise copy the
    // whole text.
    return std::move(file.text);
}

// Creates the missing folders and replaces an existing file. The answer is empty on success, else
// the reason.
std::string OurGamesManager::WriteFile(const fs::path& path, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error.message();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "could not open the file for writing";
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check: the stream buffers, so a failed write may show only when the rest
    // is flushed.
    out.close();
    if (!out) return "could not write the file";
    return {};
}

void OurGamesManager::OpenLink(const std::string& gameName) {
    const std::vector<GameData>& games = Games();
    // If two games share a name, the first in the catalogue is opened.
    auto it = std::find_if(games.begin(), games.end(), [&](const GameData& g) { return g.GameName == gameName; });
    if (it == games.end()) {
        LogError("Wrong gama name: '" + gameName + "'");
        return;
    }
    // The Android page is used on every platform, with the referrer and this game's name added. An
    // empty page stays empty here, so the check below still sees it.
    const std::string address = it->AndroidUrl.empty() ? std::string() : it->AndroidUrl + REFERRER + _gameName;
    if (address.empty()) {
        LogError(fmt::format("Wrong platform '{0}'", PlatformName(RunningPlatform())));
        return;
    }
    // The address comes from the network: only web pages are opened, never other schemes.
    if (!engine::Runtime::IsWebAddress(address)) {
        LogError("Not a web address: '" + address + "'");
        return;
    }
    if (auto* runtime = engine::Runtime::Instance()) runtime->OpenUrl(address);
}

void OurGamesManager::Log(std::string_view message) {
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void OurGamesManager::LogError(std::string_view message) {
    if (_logger) _logger->LogError("[" + _tag + "]. " + std::string(message));
}

}  // namespace services
