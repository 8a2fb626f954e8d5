/*
 * Scene changes go through the screen fader when asked and one exists, and straight to the runtime
 * otherwise. Store pages are opened by building an address from the platform settings, or their
 * defaults, with the package id encoded into it. Both paths need the engine runtime and give up
 * without it.
 */
#include "dialogs/CUtils.h"

#include <cctype>

#include "dialogs/ScreenFader.h"
#include "engine/Fault.h"
#include "engine/Runtime.h"
#include "services/platform/PlatformSettings.h"
#include "services/platform/PlatformType.h"

using namespace services;

namespace {
// The id comes from configuration or from the catalogue of other games: it must stay one query value.
std::string EncodeQueryValue(std::string_view value) {
    // Unsigned bytes keep the table indexes within 0 to 15; UTF-8 text is escaped byte by byte.
    // For example '&' is 0x26, so its halves 2 and 6 give "%26".
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0f];
        }
    }
    return out;
}
}  // namespace

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    auto* runtime = engine::Required(engine::Runtime::Instance(), "Runtime");
    if (!runtime) return;
    if (!useScreenFader) {
        runtime->LoadScene(sceneIndex);
        return;
    }
    if (ScreenFader* fader = ScreenFader::Instance()) {
        fader->GotoScene(sceneIndex);
        return;
    }
    // A missing fader costs only the fade: the scene change still happens.
    engine::Log::Error("[CUtils]. No screen fader; loading scene " + std::to_string(sceneIndex) + " without a fade");
    runtime->LoadScene(sceneIndex);
}

void CUtils::ReloadScene(bool useScreenFader) {
    if (auto* runtime = engine::Required(engine::Runtime::Instance(), "Runtime"))
        LoadScene(runtime->ActiveSceneIndex(), useScreenFader);
}

std::string CUtils::GamePackageId() { return PlatformSettings::Get(PACKAGE_ID_SETTING, DEFAULT_PACKAGE_ID); }

// The configured address must have no query of its own, because "?id=" starts one here.
std::string CUtils::StoreAddress(const std::string& id) {
    return PlatformSettings::Get(STORE_DETAILS_URL_SETTING, DEFAULT_STORE_DETAILS_URL) + "?id=" + EncodeQueryValue(id);
}

// Find tells whether the setting is really present; Get would fall back to the default address and
// make every platform appear to have a page.
bool CUtils::HasStorePage() {
    const PlatformType platform = RunningPlatform();
    return platform == PlatformType::Android || platform == PlatformType::iOS ||
           PlatformSettings::Find(STORE_DETAILS_URL_SETTING).has_value();
}

bool CUtils::OpenStore() { return OpenStore(GamePackageId()); }

bool CUtils::OpenStore(const std::string& id) {
    auto* runtime = engine::Required(engine::Runtime::Instance(), "Runtime");
    if (!runtime) return false;
    const std::string address = StoreAddress(id);
    if (runtime->OpenUrl(address)) return true;
    engine::Log::Error("[CUtils]. Could not open the store page " + address);
    return false;
}
