/*
 * Creates a short burst of sparkles that flies outwards and disappears. Create returns a root
 * object, and Start later adds the sparkles, starts their tweens and schedules the root's removal.
 * Start reads the count, sizes and lifetime once, so changes to them must come before it runs.
 */
#include "game/progression/SparksEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"

engine::GameObject* SparksEffect::Create() {
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = engine::GameObject::Create("SparksFx");
    // Scales layout units down: the radius of 70 becomes 0.7 units outside the root.
    root.localScale = {0.01f, 0.01f, 1};
    root.sortingOrder = SORTING_ORDER;
    root.AddComponent<SparksEffect>();
    return &root;
}

void SparksEffect::Start() {
    auto& tweens = engine::Runtime::Instance()->Tweens();
    const engine::SpritePtr sprite = engine::SpriteLibrary::Instance().Get(SPARKLE_SPRITE);
    for (int i = 0; i < sparkleCount; ++i) {
        engine::GameObject& sparkle = engine::GameObject::Create("Sparkle", &gameObject());
        auto& image = sparkle.AddComponent<engine::Image>(sprite);
        image.raycastTarget = false;
        // Alternate big and small sparkles so the burst does not look stamped.
        const float size = sparkleSize * (i % 2 == 0 ? 1.0f : 0.65f);
        sparkle.size = {size, size};
        sparkle.localScale = {0.4f, 0.4f, 1};
        // Spreads the sparkles evenly over a full turn, shifted by 0.35 radians. With seven they
        // stand about 51 degrees apart, the first at about 20. A count of zero skips the loop, so
        // there is no division by it.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(sparkleCount) + 0.35f;
        const float distance = radius * (i % 2 == 0 ? 1.0f : 0.7f);
        tweens.MoveLocal(sparkle, {std::cos(angle) * distance, std::sin(angle) * distance, 0}, lifetime);
        // Growth ends after 0.24 of the default 0.6 seconds, while movement and fading go on to
        // the end.
        tweens.Scale(sparkle, {1, 1, 1}, lifetime * 0.4f);
        tweens.Alpha(sparkle, 0, lifetime).SetEase(engine::Ease::InSine);
    }
    // Waits as long as the move and the fade last, so the root is not removed while sparkles are
    // still visible.
    StartRoutine(RemoveAfter(gameObjectPtr(), lifetime));
}

engine::Routine SparksEffect::RemoveAfter(engine::GameObject* object, float seconds) {
    co_await engine::Wait(seconds);
    engine::GameObject::Destroy(object);
}
