/*
 * Turns installed fonts into glyph outlines measured in ems, and outlines into grids of signed
 * distances. Fontconfig picks a file for a pattern, FreeType opens it, and the outline of a
 * character is flattened to polygons when it is first asked for, then kept in its face's table.
 * Font::Get opens the three faces together, while a fourth, the fallback, opens at the first
 * character that one of them lacks. Each face has a mutex over its FreeType handle and its table,
 * so lookups may come from several threads.
 */
#include "engine/widgets/text/font.hpp"

#include "engine/core/log.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Roviraz {
namespace {

constexpr const char* RegularPattern = "Lato:bold";
constexpr const char* BoldPattern = "Lato:black";
constexpr const char* MonoPattern = "JetBrains Mono:bold";
constexpr const char* FallbackPattern = "DejaVu Sans:bold";

std::string FindFontFile(const char* name) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    // Loaded once and shared by later calls, since scanning the installed fonts is slow.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy};
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy};
    // FcFontMatch expects a pattern that has been through both substitutions. It answers with the
    // nearest installed font, so a missing family still yields a file of another one.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match{FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy};
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The path belongs to the match, so it is copied into the result before the match is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

/// Turns FreeType's curves into the polygons of a glyph.
struct Flattener {
    static constexpr int CurveSteps = 5;

    Glyph& glyph;
    float emsPerUnit;

    // FreeType reports whole font units, which become ems here: at 1000 units to the em, 250 is
    // 0.25.
    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    // The start of the curve is already the contour's last point, so steps 1 to 5 add only what
    // follows it. At the last step u is 0, which lands exactly on the end.
    void AddCubic(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = glyph.contours.back().back();
        for (int step = 1; step <= CurveSteps; ++step) {
            const float t = float(step) / CurveSteps, u = 1 - t;
            glyph.contours.back().push_back(u * u * u * from + 3 * u * t * (u * first + t * second) + t * t * t * to);
        }
    }

    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.glyph.contours.push_back({self.Point(to)});
        // Zero tells FreeType to go on; another value would stop the decomposition.
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.glyph.contours.back().push_back(self.Point(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const Vec2 from = self.glyph.contours.back().back(), middle = self.Point(control), end = self.Point(to);
        // A quadratic curve is the same as a cubic one whose controls lie two thirds of the way
        // from each end to the single control, so no precision is lost.
        self.AddCubic((from + 2.f * middle) / 3.f, (end + 2.f * middle) / 3.f, end);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.AddCubic(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }
};

// A glyph that fails to load, or is no outline, comes back blank with no advance.
Glyph ReadGlyph(FT_Face face, FT_UInt index) {
    Glyph glyph;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return glyph;

    Flattener flattener{glyph, 1.f / face->units_per_EM};
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &flattener);

    FT_BBox box;
    // The control box also spans the curves' control points, so it may be larger than the shape
    // but cuts nothing off.
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    glyph.min = Vec2(box.xMin, box.yMin) * flattener.emsPerUnit;
    glyph.max = Vec2(box.xMax, box.yMax) * flattener.emsPerUnit;
    glyph.advance = face->glyph->advance.x * flattener.emsPerUnit;
    return glyph;
}

} // namespace

// Each edge does two things: it lowers the squared distance of the pixels within reach, and it
// marks where it crosses each row. A sweep along the rows then adds up the crossings to tell
// inside from outside.
std::vector<float> Glyph::Distances(Vec2 topLeft, float emsPerPixel, int width, int height, float limit) const {
    const float reach = limit / emsPerPixel;
    // Starting from the squared reach is what caps the result at the limit.
    std::vector<float> squares(std::size_t(width) * height, reach * reach);
    std::vector<int> crossings(squares.size());
    // Grid units are pixels with y down, and the half puts pixel centres on whole numbers.
    const auto toGrid = [&](Vec2 point) { return Vec2(point.x - topLeft.x, topLeft.y - point.y) / emsPerPixel - 0.5f; };

    for (const auto& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 a = toGrid(contour[i]), b = toGrid(contour[(i + 1) % contour.size()]), edge = b - a;
            // A repeated point gives an edge without length; the floor avoids a division by zero,
            // and the distance is then that to the point.
            const float inverseSquare = 1 / std::max(glm::dot(edge, edge), 1e-12f);
            const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, b) - reach), 0);
            const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, b) + reach) + 1, {width - 1, height - 1});
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const Vec2 from = Vec2(x, y) - a;
                    const Vec2 gap = from - edge * std::clamp(glm::dot(from, edge) * inverseSquare, 0.f, 1.f);
                    squares[y * width + x] = std::min(squares[y * width + x], glm::dot(gap, gap));
                }
                // Counting one end as on the row and the other as past it makes a corner shared by
                // two edges count once. Level edges are always skipped, so the division by edge.y
                // is sound.
                if ((a.y <= y) == (b.y <= y)) continue;
                // A crossing left of the grid counts from the first pixel, as the whole row lies
                // past it. One beyond the right side affects no pixel.
                const int firstPixelPast = std::max(0, int(std::ceil(a.x + edge.x * (y - a.y) / edge.y)));
                if (firstPixelPast < width) crossings[y * width + firstPixelPast] += edge.y > 0 ? 1 : -1;
            }
        }
    }

    for (int y = 0; y < height; ++y) {
        for (int at = y * width, winding = 0; at < (y + 1) * width; ++at) {
            // The running sum is the winding number. Any value but zero is inside, so overlapping
            // contours of the same direction merge, while a hole of the opposite direction returns
            // to zero.
            winding += crossings[at];
            squares[at] = std::sqrt(squares[at]) * (winding != 0 ? -emsPerPixel : emsPerPixel);
        }
    }
    return squares;
}

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    std::mutex mutex;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font(const char* pattern, bool isFallback) : face(std::make_unique<Face>()), isFallback(isFallback) {
    // On failure the handle stays null, which Find and Kerning both check.
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Face(face->library, FindFontFile(pattern).c_str(), 0, &face->handle) != 0)
        Log::Warning("No font can be found for \"{}\"; its text stays blank.", pattern);
}

Font::~Font() {
    // This also closes the face opened from the library, so the handle needs no call of its own.
    FT_Done_FreeType(face->library);
}

const Font& Font::Get(FontFace face) {
    // The order must match the values of FontFace, which index the array.
    static const Font fonts[]{{RegularPattern, false}, {BoldPattern, false}, {MonoPattern, false}};
    return fonts[static_cast<int>(face)];
}

const Glyph& Font::Find(char32_t code) const {
    const std::scoped_lock lock(face->mutex);
    if (const auto known = face->glyphs.find(code); known != face->glyphs.end()) return known->second;

    const FT_UInt index = face->handle ? FT_Get_Char_Index(face->handle, code) : 0;
    // Index 0 means that the face lacks the character or never opened. The fallback does not pass
    // it on again, which ends the recursion, and locks are always taken in the order of own face,
    // then fallback.
    if (index == 0 && !isFallback) {
        static const Font fallback{FallbackPattern, true};
        return fallback.Find(code);
    }
    // Every unknown character shares one entry, so no text can make the table grow without end.
    const auto [entry, isNew] = face->glyphs.try_emplace(index == 0 ? 0 : code);
    // The reference outlives the lock because unordered_map does not move its elements and none is
    // erased. Layouts rely on this when they keep pointers to glyphs.
    if (isNew && face->handle) entry->second = ReadGlyph(face->handle, index);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const std::scoped_lock lock(face->mutex);
    FT_Vector kerning{};
    if (!face->handle || FT_Get_Kerning(face->handle, FT_Get_Char_Index(face->handle, left),
                                        FT_Get_Char_Index(face->handle, right), FT_KERNING_UNSCALED, &kerning) != 0)
        return 0;
    return float(kerning.x) / face->handle->units_per_EM;
}

} // namespace Roviraz
