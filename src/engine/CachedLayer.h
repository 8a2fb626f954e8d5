#pragma once
// Marks a backdrop (the first, opaque layer of a scene): its object and everything under it are drawn once
// into a texture and that picture is reused while nothing in it changes (a resize, a new colour, a moved
// child or a new raster redraws it).
#include "engine/Component.h"
#include "engine/RenderDevice.h"

namespace engine {

class CachedLayer : public Component {
public:
    LayerCache cache;
};

}  // namespace engine
