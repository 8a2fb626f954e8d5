#pragma once
// The cloud slot on Android: the Play Games saved game "cloudSaveData". The data counts as ready as
// soon as it is asked for; the file itself is opened on each read or write, with conflicts settled
// in favour of the version with the longest played time.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "services/social/NativeSocialPlatformClients.h"
#include "services/social/NativeSocialServices.h"

namespace social {

class AndroidCloudService final : public ICloudService {
public:
    static constexpr const char* FILE_NAME = "cloudSaveData";
    // The current UTC time as text, for the saved-game description.
    using UtcNowText = std::function<std::string()>;

    explicit AndroidCloudService(std::shared_ptr<IPlayGamesClient> client, UtcNowText utcNowText = {});

    void Initialize(PlayTimeAction getPlayTimeAction) override { GetPlayTimeAction = std::move(getPlayTimeAction); }
    void RequestCloudData() override;
    void SaveToCloud(const std::string& dataString) override;
    void LoadFromCloud(TextCallback callback) override;
    void DeleteCloudData() override;

    bool IsCloudDataLoaded() const { return _isCloudDataLoaded; }

private:
    bool CheckLoaded() const;
    void OpenFile(IPlayGamesClient::OpenCallback callback);
    void CommitToFile(const SavedGameMetadata& file, const std::string& dataString);

    std::shared_ptr<IPlayGamesClient> _client;
    UtcNowText _utcNowText;
    bool _isCloudDataLoaded = false;
    engine::Lifetime _lifetime;
};

}  // namespace social
