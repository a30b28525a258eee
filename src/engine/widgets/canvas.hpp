#pragma once

#include "engine/widgets/widget.hpp"

#include <optional>

namespace Roviraz {

class DrawList;
class WorldDrawing;

/// The root of a tree of widgets. Disabling it hides the tree while its objects stay active.
class Canvas : public Widget {
public:
    /// A widget as it is seen.
    struct Placed {
        Widget* widget = nullptr;
        float alpha = 1;
        std::optional<Rect> clip;
    };

protected:
    /// Lays the tree out in a box of this size, and lists what shows of it from the back to the front.
    void LayOut(Vec2 boxSize, const Transform2D& toOutput, std::vector<Placed>& placed);
    /// A draw list's y runs down, from `top` in the output's space.
    void Draw(std::span<const Placed> placed, float top, DrawList& list);

private:
    static void Place(Placed parent, std::vector<Placed>& placed, std::vector<Placed>& popups);
};

/// A canvas over the whole window, scaled so that it is at least 1280 by 720 units.
class ScreenCanvas final : public Canvas {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    /// Higher lies on top. It is read when the canvas is enabled.
    int order = 0;

    void OnEnable() override;
    void OnDisable() override;

    void LayOut(Vec2 screenPixels, std::vector<Placed>& placed);
    void Draw(Vec2 screenPixels, DrawList& list);
};

/// A canvas of `size` units on its object's plane, read by someone who looks along the object's +z. It takes no
/// pointer.
class WorldCanvas final : public Canvas {
public:
    /// These are read when the canvas is enabled.
    float metresPerUnit = 0.01f;
    float maxDistance = 60;
    bool facesCamera = false;
    bool throughWalls = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<WorldDrawing> drawing;
};

} // namespace Roviraz
