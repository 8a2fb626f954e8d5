#pragma once
// A full-screen overlay for the development aids (placeholder videos, the confirming store): a dark
// backdrop that swallows touches, a panel with a title, a line of text and buttons. Drawn above
// everything and plainly labelled as a development aid.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace services::DevelopmentOverlay {

constexpr int SORTING_ORDER = 30000;

struct Parts {
    engine::GameObject* root = nullptr;
    engine::Text* title = nullptr;
    engine::Text* body = nullptr;
    engine::Text* note = nullptr;            // a smaller line under the body
    engine::GameObject* progress = nullptr;  // the fill of the progress bar, when there is one
};

// A root object of its own, kept across scene loads so a load cannot cut the flow short.
Parts Create(const std::string& name, const std::string& title, const std::string& body);
// A smaller line under the body.
void SetNote(Parts& parts, const std::string& note);
// A bar between the text and the buttons that fills from the left; SetProgress takes 0…1.
void AddProgressBar(Parts& parts);
void SetProgress(Parts& parts, float fraction);
// Buttons sit in a row under the text, in the order they are added (slot 0 left, 1 right).
engine::GameObject& AddButton(Parts& parts, const std::string& name, const std::string& label, int slot,
                              std::function<void()> onClick);
void Close(Parts& parts);

}  // namespace services::DevelopmentOverlay
