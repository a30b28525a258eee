#pragma once

#include "engine/core/math.hpp"

#include <memory>
#include <vector>

namespace Roviraz {

enum class FontFace : std::uint8_t { Regular, Bold, Mono };

/// The outline of one character, in ems from the pen on the baseline, y up.
struct Glyph {
    float advance = 0;
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    /// Closed polygons; none for a blank.
    std::vector<std::vector<Vec2>> contours;

    /// The signed distance to the outline, negative inside and at most `limit` either way, at each pixel of a grid
    /// whose rows run down from `topLeft`.
    std::vector<float> Distances(Vec2 topLeft, float emsPerPixel, int width, int height, float limit) const;
};

/// One of the installed typefaces. It is immutable to its users, and reads each outline the first time it is wanted.
class Font {
public:
    /// Every face is set on the same lines. In ems.
    static constexpr float LineHeight = 1.22f;
    static constexpr float Ascent = 0.97f;
    static constexpr float CapHeight = 0.72f;

    static const Font& Get(FontFace face);
    ~Font();

    /// A character that this face lacks comes from the fallback face, or is its "missing" box.
    const Glyph& Find(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;

private:
    Font(const char* pattern, bool isFallback);

    struct Face;
    std::unique_ptr<Face> face;
    bool isFallback;
};

} // namespace Roviraz
