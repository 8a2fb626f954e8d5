#pragma once
// Settings: the language, music and sound switches, and the privacy policy and terms of use.
#include <array>
#include <string>

#include "dialogs/SingleInstanceDialog.h"
#include "engine/Ref.h"

namespace engine {
class Dropdown;
class GameObject;
}  // namespace engine
class SimpleToggle;

class SettingsPopup : public SingleInstanceDialog<SettingsPopup> {
public:
    // The drop-down's entries are in this order.
    static constexpr std::array<const char*, 6> LANGUAGE_CODES = {"en", "ru", "de", "es", "it", "zh"};

    // Scene data.
    engine::Ref<engine::Dropdown> _languageDropdown;
    engine::Ref<SimpleToggle> _musicToggle;
    engine::Ref<SimpleToggle> _soundToggle;

    void OnLanguageDropdownValueChanged(int index);
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();

    void Start() override;
    void OnEnable() override;

private:
    void Refresh();
};

// The template of the Settings dialog.
SettingsPopup* BuildSettingsPopup(engine::GameObject& root);
