/*
 * Builds the settings dialog and ties its controls to the localization, audio and consent
 * services. Each time the popup is enabled, Refresh copies the current language and volumes into
 * the controls; from then on a change goes straight from the control to its service, so there is
 * no separate step for applying settings. The services are looked up at each use and may be
 * absent. The order of LANGUAGE_CODES links the drop-down's entries to the codes sent to the
 * localization.
 */
#include "screens/popups/SettingsPopup.h"

#include <cmath>
#include <limits>

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "engine/Button.h"
#include "engine/Controls.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "screens/popups/SimpleToggle.h"
#include "services/audio/AudioManager.h"
#include "services/consent/GdprManager.h"
#include "services/localization/Localization.h"

using namespace services;

namespace {
// A volume counts as on exactly when it is 1.
bool IsFullVolume(float volume) { return std::fabs(volume - 1.0f) < std::numeric_limits<float>::denorm_min(); }
}  // namespace

// The base class's Start has to be called explicitly, since this override replaces it. A popup
// built without a drop-down skips the subscription.
void SettingsPopup::Start() {
    SingleInstanceDialog<SettingsPopup>::Start();
    if (auto* dropdown = _languageDropdown.Get())
        dropdown->onValueChanged.Subscribe(this, &SettingsPopup::OnLanguageDropdownValueChanged);
}

// Reading again on each enable picks up changes made elsewhere while the popup was disabled.
void SettingsPopup::OnEnable() { Refresh(); }

void SettingsPopup::Refresh() {
    if (auto* dropdown = _languageDropdown.Get()) {
        if (Localization* localization = Localization::Instance()) {
            const std::string code = localization->CurrentLanguageCode();
            // Finds the entry by exact match: "de" selects index 2. A code outside the list leaves
            // the drop-down's selection as it was.
            for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i) {
                if (code == LANGUAGE_CODES[i]) {
                    dropdown->SetValue(static_cast<int>(i), false);
                    break;
                }
            }
        }
    }
    AudioManager* audio = AudioManager::Instance();
    if (auto* music = _musicToggle.Get()) {
        // Any volume other than exactly 1 shows as off, and so does a missing audio manager. A
        // volume of 0.5 therefore appears off but is not changed here; the callback writes just 1
        // or 0. It fetches the manager anew instead of keeping the pointer from this call, which
        // could be out of date by the time of a tap.
        music->Init(audio && IsFullVolume(audio->GetMusicVolume()), [](bool on) {
            if (AudioManager* a = AudioManager::Instance()) a->SetMusicVolume(on ? 1.0f : 0.0f);
        });
    }
    if (auto* sound = _soundToggle.Get()) {
        sound->Init(audio && IsFullVolume(audio->GetAudioVolume()), [](bool on) {
            if (AudioManager* a = AudioManager::Instance()) a->SetAudioVolume(on ? 1.0f : 0.0f);
        });
    }
}

void SettingsPopup::OnLanguageDropdownValueChanged(int index) {
    // Valid indices are 0 to 5 for the six codes. The negative test must come before the cast to
    // size_t below, where -1 would turn into a huge index.
    if (index < 0 || index >= static_cast<int>(LANGUAGE_CODES.size())) {
        engine::Log::Error("Wrong language index '" + std::to_string(index) + "'");
        return;
    }
    const std::string code = LANGUAGE_CODES[static_cast<size_t>(index)];
    // Each entry of the present list has text, so this matters only if an empty one is added.
    if (code.empty()) {
        engine::Log::Error("languageCode is empty");
        return;
    }
    if (Localization* localization = Localization::Instance())
        localization->SetLanguageCode(code);
    else
        engine::Log::Error("[SettingsPopup]. No localization to switch to '" + code + "'");
}

// Like OpenTermsOfUse, relies on the consent manager for the address; without a manager the tap is
// logged and nothing opens.
void SettingsPopup::OpenPrivacyPolicy() {
    if (GdprManager* gdpr = GdprManager::Instance())
        gdpr->OpenPrivacyPolicyUrl();
    else
        engine::Log::Error("[SettingsPopup]. No consent manager for the privacy policy");
}

void SettingsPopup::OpenTermsOfUse() {
    if (GdprManager* gdpr = GdprManager::Instance())
        gdpr->OpenTermsOfUseUrl();
    else
        engine::Log::Error("[SettingsPopup]. No consent manager for the terms of use");
}

namespace {
using namespace engine;
using namespace ui;

constexpr float PANEL_HEIGHT = 880;
constexpr float ROW_WIDTH = 520;
constexpr float ROW_HEIGHT = 108;
// Row contents are placed from the row's centre, so the left edge is at x = -260 and the right
// edge at 260.
constexpr float ROW_LEFT = -ROW_WIDTH / 2;

GameObject& AddRow(GameObject& panel, const std::string& name, float y, const char* icon, const std::string& term) {
    GameObject& row = kit::AddWell(panel, name, {0, y}, {ROW_WIDTH, ROW_HEIGHT});
    // The icon lands at x = -260 + 56 = -204 and the label at -60.
    kit::AddIcon(row, "Icon", icon, {ROW_LEFT + 56, 0}, 60);
    kit::TextOptions options;
    options.fontStyle = FontStyle::Bold;
    options.align = TextAlign::Left;
    // Wrapping is off to keep the term on a single line.
    kit::AddLabel(row, "Label", term, {ROW_LEFT + 200, 0}, {200, 60}, options).wrap = false;
    return row;
}

// A switch: the track and knob of each state, on an invisible touch area as wide as the row's right part.
SimpleToggle& AddSwitch(GameObject& row, const std::string& name) {
    GameObject& area = GameObject::Create(name, &row);
    // At x = 150 and 200 wide, the area spans 50 to 250, ending 10 short of the row's right edge.
    area.localPosition = {ROW_WIDTH / 2 - 110, 0, 0};
    area.size = {200, style::MIN_TOUCH};
    area.AddComponent<Image>(Sprite::White(), colors::Clear);
    auto& toggle = area.AddComponent<SimpleToggle>();
    // Both looks are built in full here; the toggle gets the two roots and needs both to switch
    // between them.
    for (bool on : {true, false}) {
        GameObject& state = GameObject::Create(on ? "On" : "Off", &area);
        state.size = {152, 80};
        auto& track = state.AddComponent<Image>(sprites::SwitchTrack(on));
        // Track and knob take no touches themselves, leaving them to the clear image on the area
        // that carries the button.
        track.raycastTarget = false;
        GameObject& knob = GameObject::Create("Knob", &state);
        knob.size = {68, 68};
        // A knob 68 wide at 38 reaches x = 72 inside a track ending at 76, so 4 remain; the off
        // state mirrors this.
        knob.localPosition = {on ? 38.0f : -38.0f, 1, 0};
        knob.AddComponent<Image>(sprites::SwitchKnob()).raycastTarget = false;
        (on ? toggle._onStateRoot : toggle._offStateRoot) = &state;
    }
    auto& button = area.AddComponent<Button>();
    Ref<SimpleToggle> target(&toggle);
    kit::OnClick(button, [target] {
        if (SimpleToggle* t = target.Get()) t->OnButtonClick();
    });
    return toggle;
}

Dropdown& AddLanguageDropdown(GameObject& row) {
    GameObject& box = GameObject::Create("LanguageDropdown", &row);
    // At x = 146 and 208 wide, the box ends at 250, in line with the switches of the other rows.
    box.localPosition = {ROW_WIDTH / 2 - 114, 0, 0};
    box.size = {208, style::MIN_TOUCH};
    auto& image = box.AddComponent<Image>(sprites::Pill(), style::WHITE);
    image.type = Image::Type::Sliced;
    image.slicedScale = 1.8f;
    kit::TextOptions options;
    options.fontSize = 32;
    options.fontStyle = FontStyle::Bold;
    Text& caption = kit::AddPlainLabel(box, "Caption", "", {-16, 0}, {156, 60}, options);
    caption.wrap = false;
    GameObject& arrow = GameObject::Create("Arrow", &box);
    arrow.localPosition = {76, 0, 0};
    arrow.size = {32, 32};
    arrow.AddComponent<Image>(sprites::ChevronDown()).raycastTarget = false;
    auto& dropdown = box.AddComponent<Dropdown>();
    dropdown.caption = &caption;
    // Options must follow the order of LANGUAGE_CODES: Refresh and OnLanguageDropdownValueChanged
    // both use the position as the index into it.
    for (const char* code : SettingsPopup::LANGUAGE_CODES)
        dropdown.options.push_back(Localization::Localize(std::string("Language/") + code));
    dropdown.itemHeight = style::MIN_TOUCH;
    // Comes after the options are filled, as the caption is drawn from them.
    dropdown.RefreshCaption();
    return dropdown;
}
}  // namespace

SettingsPopup* BuildSettingsPopup(GameObject& root) {
    kit::DialogFrame frame = kit::BuildFrame(root, "Settings/Title", PANEL_HEIGHT);
    auto& popup = root.AddComponent<SettingsPopup>();
    GameObject& panel = *frame.panel;
    popup.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(popup, frame);
    kit::AddCloseButton(frame, popup);

    // Rows are placed by their distance from the top: language 150, music 270, sound 390. Steps of
    // 120 with rows 108 high leave gaps of 12.
    const float top = frame.Top();
    GameObject& music = AddRow(panel, "MusicRow", top - 270, "music", "Settings/Music");
    popup._musicToggle = &AddSwitch(music, "MusicToggle");
    GameObject& sound = AddRow(panel, "SoundRow", top - 390, "sound", "Settings/Sound");
    popup._soundToggle = &AddSwitch(sound, "SoundToggle");

    // The two documents, one above the other: their names are long in some languages.
    Ref<SettingsPopup> self(&popup);
    kit::ButtonLook privacy{
        "PrivacyPolicyButton", "Legal/PrivacyPolicy", {0, top - 510}, kit::ButtonKind::Quiet, ROW_WIDTH, nullptr,
        style::MIN_TOUCH};
    kit::OnClick(kit::AddButton<MyButton>(panel, privacy), [self] {
        if (SettingsPopup* p = self.Get()) p->OpenPrivacyPolicy();
    });
    kit::ButtonLook terms{"TermsOfUseButton",     "Legal/TermsOfUse", {0, top - 610},
                          kit::ButtonKind::Quiet, ROW_WIDTH,          nullptr,
                          style::MIN_TOUCH};
    kit::OnClick(kit::AddButton<MyButton>(panel, terms), [self] {
        if (SettingsPopup* p = self.Get()) p->OpenTermsOfUse();
    });

    kit::ButtonLook ok{"OkButton", "Common/Ok", {0, frame.Bottom() + 105}, kit::ButtonKind::Primary};
    // Closing is enough, since the controls have already passed their changes on.
    kit::OnClick(kit::AddButton<Button>(panel, ok), [self] {
        if (SettingsPopup* p = self.Get()) p->Close();
    });

    // Last, so its open list draws over the rows below it.
    GameObject& language = AddRow(panel, "LanguageRow", top - 150, "language", "Settings/Language");
    popup._languageDropdown = &AddLanguageDropdown(language);
    return &popup;
}
