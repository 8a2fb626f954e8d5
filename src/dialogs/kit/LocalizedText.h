#pragma once
// Keeps a label in the current language: the text of a term (a format text filled with the arguments), set
// again whenever the player switches language.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

class LocalizedText : public engine::Component {
public:
    std::string term;
    std::vector<std::string> args;  // for "{0}", "{1}" in the text

    void SetTerm(std::string newTerm, std::vector<std::string> newArgs = {});
    // The label's text for the current language.
    std::string Resolve() const;

    void OnEnable() override;

    // The term of the label that `text` belongs to; nothing for a text without one.
    static void SetTermOf(engine::Text* text, std::string newTerm, std::vector<std::string> newArgs = {});

private:
    void Apply();
    void OnLanguageChanged(const std::string& languageCode);
};
