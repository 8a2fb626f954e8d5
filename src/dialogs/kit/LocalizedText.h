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
    void OnDisable() override;

private:
    void Apply();
    void OnLanguageChanged(const std::string& languageCode);
    bool _subscribed = false;
};
