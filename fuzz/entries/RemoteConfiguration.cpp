/*
 * Drives one long-lived configuration component through a start per input: Init with a downloader
 * that answers with the bytes, the post-start step, then reads of whatever values it holds.
 * Component and preferences are built once and shared, so what one input stores is still there for
 * the next. A failure can therefore depend on the inputs that ran before it.
 */
#include <memory>
#include <string>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "services/core/INetworkChecker.h"
#include "services/remote/RemoteConfiguration.h"

using namespace services;

namespace FuzzEntries {
namespace {

class Online final : public INetworkChecker {
public:
    bool IsInternetAvailable() override { return true; }
};

// Hands the input over as the downloaded document, at once.
class Answer final : public ITextDownloader {
public:
    explicit Answer(std::string text) : _text(std::move(text)) {}
    // The callback runs inside this call, so the answer has been delivered before DownloadText
    // returns.
    void DownloadText(const std::string&, Callback callback) override { callback(_text); }

private:
    std::string _text;
};

struct Configuration {
    std::unique_ptr<engine::Preferences> preferences = engine::Preferences::Open(":memory:");
    Online online;
    services::RemoteConfiguration* component = nullptr;
};

Configuration& Shared() {
    static Configuration configuration = [] {
        // Sets up the shared runtime before the game object below is created.
        SharedHost();
        Configuration made;
        engine::Runtime::BuildBatch batch;
        made.component =
            &engine::GameObject::Create("RemoteConfiguration").AddComponent<services::RemoteConfiguration>();
        // The component keeps working with this pointer after `made` is returned: moving the
        // unique_ptr does not move the preferences it owns.
        made.component->UsePreferences(made.preferences.get());
        return made;
    }();
    return configuration;
}

}  // namespace

int RemoteConfiguration(const uint8_t* data, size_t size) {
    Configuration& shared = Shared();
    services::RemoteConfiguration& configuration = *shared.component;
    // Init reads what the previous input left stored, as the next start would.
    configuration.Init(nullptr, std::make_unique<Answer>(std::string(reinterpret_cast<const char*>(data), size)),
                       &shared.online);
    configuration.PostStartGame();
    if (const auto& values = configuration.Data(); values && values->is_object()) {
        for (const auto& [key, value] : values->items()) {
            // Each getter is asked for each key whatever the value's type, so mismatches such as
            // text read as a number are exercised too.
            configuration.GetInt(key, 0);
            configuration.GetFloat(key, 0);
            configuration.GetDouble(key, 0);
            configuration.GetLong(key, 0);
            configuration.GetBool(key, false);
            configuration.GetString(key, "");
        }
    }
    return 0;
}

}  // namespace FuzzEntries
