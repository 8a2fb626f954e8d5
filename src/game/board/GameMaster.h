#pragma once
// The persistent root of the puzzle layer: the first one made survives every scene change, later ones remove
// themselves.
#include "engine/Component.h"
#include "engine/Ref.h"

class GameMaster : public engine::Component {
public:
    static GameMaster* Instance() { return _instance.Get(); }
    void Awake() override;

private:
    static inline engine::Ref<GameMaster> _instance;
};
