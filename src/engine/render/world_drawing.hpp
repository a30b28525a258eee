#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"

#include <functional>

namespace Roviraz {

class DrawList;

/// Text and images in the world: a draw list laid on the object's plane. The list's origin is the object's position,
/// its x the object's x and its y the object's -y, so it reads properly when looking along the object's +z.
class WorldDrawing : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Drawing;

    /// Fills an empty list. It is called only for a frame in which a camera sees the drawing.
    std::function<void(DrawList&)> paint;
    /// Metres for each unit of the list, before the object's scale.
    float metresPerUnit = 1;
    /// How far the drawing reaches from its origin, in the list's units; it is skipped when that is out of view.
    float reach = 1;
    float maxDistance = 80;
    /// Turns to whichever camera draws it, ignoring the object's rotation.
    bool facesCamera = false;
    bool throughWalls = false;

    void OnEnable() override { Enlist(ListKind); }
    void OnDisable() override { Delist(); }
};

} // namespace Roviraz
