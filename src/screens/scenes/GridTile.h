#pragma once
// Fills the background of a menu screen with copies of one tile, in a rectangle symmetric about the
// container's origin: numRight × numTop copies in each quadrant. With coverWindow, the counts grow to whatever the
// window shows (a landscape window, a long phone), so the pattern never stops short of an edge.
#include "engine/Component.h"
#include "engine/Math.h"

class GridTile : public engine::Component {
public:
    engine::GameObject* tile = nullptr;  // the image object copied (it stays as it is)
    int numTop = 0;
    int numBottom = 0;  // the pattern is symmetric: only numTop and numRight count
    int numRight = 0;
    int numLeft = 0;
    engine::Vec3 centerPosition{0, 0, 0};
    engine::GameObject* parentTransform = nullptr;  // container of the copies
    bool coverWindow = false;

    void Start() override;
    void Update() override;
    int CopiesMade() const { return _copies; }

private:
    void MakeCopies();
    int _copies = 0;
};
