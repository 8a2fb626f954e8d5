#pragma once
// The application template: the application object with its service managers, and the
// Initializer every scene starts with.

namespace engine {
class GameObject;
}

namespace app {

// Builds the application object and its managers under parent (a root when null); returns it.
// Open a build batch around it so the managers are configured before they wake.
engine::GameObject& InstantiateApplicationTemplate(engine::GameObject* parent = nullptr);

// Places an Initializer for the application template in the scene being built.
void PlaceInitializer();

}  // namespace app
