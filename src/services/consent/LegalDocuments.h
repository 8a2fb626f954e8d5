#pragma once
// The privacy policy and the terms of use this build ships, one text per language under "legal/". They
// are shown in the game when no web address is set for them.
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace services {

enum class LegalDocument { PrivacyPolicy, TermsOfUse };

namespace LegalDocuments {

// "legal/privacy_policy.de.txt"
std::string AssetPath(LegalDocument document, std::string_view languageCode);
// The translation term of the document's name ("Legal/PrivacyPolicy").
const char* TitleTerm(LegalDocument document);
// The text in the language, else in English; empty when neither is there.
std::string Load(const engine::Resources& assets, LegalDocument document, std::string_view languageCode);

}  // namespace LegalDocuments

}  // namespace services
