#pragma once
// Small helpers the screens share: scene changes (with or without the screen fader), the store page and rating,
// and splitting list texts.
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "rules/Scene.h"
#include "rules/level/LevelFormat.h"

class CUtils {
public:
    // Settings (PlatformSettings) for the store page; the defaults are the public store's app-details page.
    static constexpr const char* STORE_DETAILS_URL_SETTING = "store_details_url";
    static constexpr const char* PACKAGE_ID_SETTING = "android_package_id";
    static constexpr const char* DEFAULT_STORE_DETAILS_URL = "https://play.google.com/store/apps/details";
    static constexpr const char* DEFAULT_PACKAGE_ID = "com.hexfit.puzzle";

    // With the fader the request is dropped while a fade runs.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    static void LoadScene(Scene scene, bool useScreenFader) { LoadScene(SceneIndex(scene), useScreenFader); }
    static void ReloadScene(bool useScreenFader);

    // Whether this game has a store page to rate it on: the phone builds, or a store page the settings name.
    // The desktop and the browser have none, so they offer no rating.
    static bool HasStorePage();
    // The app-details page of this game, or of the package id; false when it could not be opened.
    static bool OpenStore();
    static bool OpenStore(const std::string& id);
    static std::string StoreAddress(const std::string& id);
    static std::string GamePackageId();
    // Opens the store page, then marks the game as rated if it opened (defined with the game's screens, popups/RateGame.cpp).
    static void RateGame();

    // The pieces of values between split characters, empty pieces skipped, each converted to T (text or a
    // number; a piece that is not a number is reported and skipped).
    template <typename T>
    static std::vector<T> BuildListFromString(std::string_view values, char split) {
        std::vector<T> list;
        for (const std::string& piece : levelformat::BuildListFromString(values, split)) {
            if constexpr (std::is_same_v<T, std::string>) {
                list.push_back(piece);
            } else {
                static_assert(std::is_arithmetic_v<T>, "BuildListFromString makes texts or numbers");
                T value{};
                const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
                if (error != std::errc() || end != piece.data() + piece.size()) {
                    engine::Log::Error("[CUtils]. Not a number: '" + piece + "'");
                    continue;
                }
                list.push_back(value);
            }
        }
        return list;
    }
};
