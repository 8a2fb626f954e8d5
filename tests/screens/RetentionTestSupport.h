#pragma once
// The application object as the template builds it, with the achievements, the offers and a dialog layer,
// on trusted time the test moves by hand; and an achievement service that remembers what it was told.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogs/DialogController.h"
#include "dialogs/DialogLayer.h"
#include "engine/HeadlessHost.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/GameManager.h"
#include "game/progression/OfferDefaultPresets.h"
#include "game/progression/OfferManager.h"
#include "screens/DialogTable.h"
#include "services/ProgressionTestSupport.h"
#include "services/localization/AssetLocalization.h"
#include "services/saving/GameSavingLogic.h"
#include "services/social/DummySocialServices.h"
#include "services/social/NativeSocialManager.h"
#include "services/store/BillingManager.h"
#include "services/store/DevStoreBilling.h"
#include "services/time/TimeEntity.h"
#include "services/time/TimeManager.h"
#include "support/StoredSave.h"
#include "support/TestApplication.h"

namespace retentiontest {

// Every progress report, by platform identifier (the last one wins) and in order.
struct ReportedProgress {
    std::map<std::string, float> last;
    std::vector<std::string> order;
};

class RecordingAchievementService final : public social::IAchievementService {
public:
    explicit RecordingAchievementService(std::shared_ptr<ReportedProgress> reports) : _reports(std::move(reports)) {}
    void Initialize() override {}
    void ShowAchievements() override {}
    void Unlock(const std::string&) override {}
    void SetProgress(const std::string& id, float progress) override {
        _reports->last[id] = progress;
        _reports->order.push_back(id);
    }

private:
    std::shared_ptr<ReportedProgress> _reports;
};

struct GameSetup {
    std::function<std::vector<std::unique_ptr<BaseAchiev>>()> achievements;
    bool withOffers = true;
    bool withDialogs = true;
    // A store that is ready the moment it is set up (the development store).
    bool withStore = false;
};

class RetentionFixture {
public:
    // A small window by default: every frame is drawn, and these tests step through seconds of frames.
    explicit RetentionFixture(int width = 90, int height = 160) : host("", width, height) {}

    engine::HeadlessHost host;
    LogWatch log;
    double trustedSeconds = 1.7e9;
    // Frames a fresh trusted time takes at start and resume (network time answers late).
    int trustedTimeFrames = 0;
    std::shared_ptr<ReportedProgress> reports = std::make_shared<ReportedProgress>();
    engine::GameObject* application = nullptr;

    GameManager& StartGame(const GameSetup& setup = {}) {
        {
            engine::Runtime::BuildBatch batch;
            if (setup.withDialogs)
                RegisterGameDialogs(ui::BuildDialogLayer(), {DialogType::StarterPack, DialogType::KeysOffer});
            // The texts in English, whatever the machine's language: the post-start step picks the stored one.
            host.Rt().Prefs().SetString(services::Localization::SAVE_KEY, "en");
            testsupport::ApplicationParts parts{
                .trustedSeconds = &trustedSeconds, .trustedTimeFrames = trustedTimeFrames, .localization = true};
            parts.more = [&](engine::GameObject& root, Game::Managers& managers) {
                auto& social =
                    engine::GameObject::Create("Social", &root).AddComponent<services::NativeSocialManager>();
                social::SocialServices services = social::CreateDummySocialServices();
                services.achievements = std::make_unique<RecordingAchievementService>(reports);
                social.UseServices(std::move(services));
                if (setup.achievements) {
                    auto& achievements =
                        engine::GameObject::Create("Achievements", &root).AddComponent<AchievementManager>();
                    achievements.SetAchievs(setup.achievements());
                }
                if (setup.withOffers) {
                    auto& offers = engine::GameObject::Create("Offers", &root).AddComponent<OfferManager>();
                    offers.OfferPresets = DefaultOfferPresets();
                }
                if (setup.withStore) {
                    auto& billing =
                        engine::GameObject::Create("Billing", &root).AddComponent<services::BillingManager>();
                    billing.SetBillings({&root.AddComponent<services::DevStoreBilling>()});
                    managers.billingManager = &billing;
                }
            };
            application = testsupport::BuildTestApplication(parts).object;
        }
        host.Step();
        return *GameManager::Instance();
    }

    // Quits and starts again on the same stored preferences, like a new run of the game.
    GameManager& RestartGame(const GameSetup& setup = {}) {
        GameManager::Instance()->OnApplicationQuit();
        engine::GameObject::Destroy(application);
        host.Step();
        return StartGame(setup);
    }

    // Background and back, with this many seconds of trusted time in between.
    void SpendTimeAway(double seconds) {
        host.Rt().SetApplicationPaused(true);
        host.Step();
        trustedSeconds += seconds;
        host.Rt().SetApplicationPaused(false);
        host.Step();
    }

    SaveDictionary StoredSave() { return testsupport::StoredSave(host.Rt().Prefs()).value_or(SaveDictionary{}); }

    static Dialog* FrontDialog() {
        DialogController* dialogs = DialogController::Instance();
        return dialogs ? dialogs->current() : nullptr;
    }
};

}  // namespace retentiontest
