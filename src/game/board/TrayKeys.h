#pragma once
// The number keys of a level: 1 to 9 pick up the tray's pieces by their place in it (reading order of their
// tray cells), whether a piece waits there or lies on the board already.
#include <vector>

#include "engine/Component.h"

class Piece;
class TileRegion;

class TrayKeys : public engine::Component {
public:
    // The pieces in the order the number keys count them.
    static std::vector<Piece*> InKeyOrder(const TileRegion& region);

    void Update() override;
};
