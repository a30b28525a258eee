#pragma once

#include "engine/core/color.hpp"
#include "engine/widgets/widget.hpp"

#include <optional>

namespace Roviraz {

struct Sprite;
class Texture;

/// A widget that shows a sprite, a texture or, with neither, a rounded panel; all of it, or filled part of the way.
class Picture final : public WidgetKind<Picture> {
public:
    enum class Fill { FromLeft, FromBottom, Clockwise };

    Color color;
    /// Drawn as the largest square that fits.
    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const Texture> texture;
    Fill fill = Fill::FromLeft;
    /// 0..1.
    float fillAmount = 1;

    /// These are for a panel. The radius is limited to half of its shorter side.
    float cornerRadius = 0;
    /// Multiplies the colour along the bottom edge.
    Color bottomTint;
    float borderWidth = 0;
    Color borderColor;
    float shadowSize = 0;
    /// Against the alpha of `color`.
    float shadowStrength = 0.3f;

protected:
    void Paint(WidgetPainter& painter) override;

private:
    void PaintWhole(WidgetPainter& painter, const Rect& box) const;
    void PaintClockwise(WidgetPainter& painter) const;
};

} // namespace Roviraz
