/*
 * Builds the asset path for a document and language and reads its text from the game's assets,
 * trying English second.
 */
#include "services/consent/LegalDocuments.h"

#include "engine/Resources.h"

namespace services {

namespace LegalDocuments {

std::string AssetPath(LegalDocument document, std::string_view languageCode) {
    // A third enum value would be taken for the terms of use until this choice and the one in
    // TitleTerm are extended.
    const char* name = document == LegalDocument::PrivacyPolicy ? "privacy_policy" : "terms_of_use";
    return "legal/" + std::string(name) + "." + std::string(languageCode) + ".txt";
}

const char* TitleTerm(LegalDocument document) {
    return document == LegalDocument::PrivacyPolicy ? "Legal/PrivacyPolicy" : "Legal/TermsOfUse";
}

std::string Load(const engine::Resources& assets, LegalDocument document, std::string_view languageCode) {
    if (auto text = assets.ReadText(AssetPath(document, languageCode))) return *text;
    // Reached when the asked language has no text; for "en" itself it tries the same path a second
    // time before giving up.
    if (auto text = assets.ReadText(AssetPath(document, "en"))) return *text;
    return {};
}

}  // namespace LegalDocuments

}  // namespace services
