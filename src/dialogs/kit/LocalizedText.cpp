/*
 * Turns a term and its arguments into the text of the label on the same object, when the term is
 * set, when the component is enabled and when the language changes.
 */
#include "dialogs/kit/LocalizedText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Text.h"
#include "services/localization/Localization.h"

using namespace services;

void LocalizedText::SetTerm(std::string newTerm, std::vector<std::string> newArgs) {
    term = std::move(newTerm);
    args = std::move(newArgs);
    Apply();
}

void LocalizedText::SetTermOf(engine::Text* text, std::string newTerm, std::vector<std::string> newArgs) {
    if (!text) return;
    if (auto* label = text->gameObject().GetComponent<LocalizedText>())
        label->SetTerm(std::move(newTerm), std::move(newArgs));
}

std::string LocalizedText::Resolve() const {
    const std::string text = Localization::Localize(term);
    // Without arguments the text skips formatting, so braces in it stay as written.
    if (args.empty()) return text;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) store.push_back(arg);
    try {
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("[LocalizedText]. Bad format text for '" + term + "': " + e.what());
        return text;
    }
}

void LocalizedText::Apply() {
    if (!gameObjectPtr()) return;
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText(Resolve());
}

void LocalizedText::OnEnable() {
    // The language may have changed while this was disabled and not connected to the event, so the
    // text is set again first.
    Apply();
    if (Localization* localization = Localization::Instance())
        UntilDisabled(localization->LanguageChangedEvent().Connect(this, &LocalizedText::OnLanguageChanged));
}

void LocalizedText::OnLanguageChanged(const std::string&) { Apply(); }
