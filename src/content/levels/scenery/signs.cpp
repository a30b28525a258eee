/*
 * Builds words, pictures, boards, banners, posters and clocks out of simple shapes. `Words` and
 * `Print` are the base the others stand on, and both leave their result facing +z. Something seen
 * from two sides either turns its second text or picture round by hand, or gathers a face in its
 * own model and has `AddBothWays` put it in twice.
 */
#include "content/levels/scenery/signs.hpp"

#include "content/levels/scenery/surfaces.hpp"
#include "engine/widgets/text/lettering.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Type size is the wanted height of the capitals divided by this, so capitals 0.5 high are set at
// about 0.69.
constexpr float CapitalShare = 0.72f;

/// The model, and a copy of it facing the other way.
void AddBothWays(Model& to, const Model& face) {
    to.Add(face);
    // The half turn is about the origin, so a part at z 0.21 also lands at -0.21. Faces must
    // therefore be built at their distance from the middle.
    to.Add(face).Rotated(0, 180, 0);
}

} // namespace

Shape& Words(Model& model, std::string_view text, float height, const Color& color, float maxWidth) {
    const Lettering lettering = Lettering::Set(text, height / CapitalShare);
    const float fit = std::min(1.f, maxWidth / lettering.size.x);
    Model line;
    // To a reader on the +z side the text runs towards -x, hence the negated centre and the half
    // turn of each letter.
    for (const Lettering::Quad& quad : lettering.quads)
        line.Panel(quad.size * fit, color, quad.uv.min, quad.uv.max)
            .At(-quad.center.x * fit, quad.center.y * fit, 0)
            .Rotated(0, 180, 0)
            .Glowing(0.8f)
            .Essential()
            .With({.name = "Lettering", .texture = Lettering::Atlas(), .blend = Blend::Alpha});
    // The letters go in as one shape, so a caller's `At` or `Rotated` moves the whole line.
    return model.Add(std::move(line));
}

Shape& Print(Model& model, const TexturePtr& texture, Vec2 size, Rect uv) {
    return model.Panel(size, White, uv.min, uv.max).Rotated(0, 180, 0).Textured(texture).Glowing(0.75f);
}

Piece Signboard(std::string_view text, Vec2 size, const Color& board, const Color& ink) {
    Piece sign;
    sign.Box({size, 0.12f}, board).Bevel(0.04f).Glowing(0.7f);
    // The board's face is at 0.06, so 0.07 keeps the letters just in front of it.
    Words(sign, text, size.y * 0.46f, ink, size.x - size.y * 0.5f).At(0, 0, 0.07f);
    return sign;
}

Piece HangingSign(std::string_view front, std::string_view back, float width, float drop) {
    Piece sign;
    sign.Box({width + 0.2f, 1.3f, 0.2f}, Charcoal).Bevel(0.08f);
    sign.Box({width, 1.1f, 0.26f}, Yellow).Bevel(0.03f).Glowing(0.85f);
    Words(sign, front, 0.5f, Ink, width - 0.6f).At(0, 0, 0.145f);
    Words(sign, back, 0.5f, Ink, width - 0.6f).At(0, 0, -0.145f).Rotated(0, 180, 0);
    sign.Box({0.045f, drop, 0.045f}, Slate).On(width / 2 - 0.5f, 0.6f, 0).Mirrored().Essential();
    return sign;
}

Piece Banner(const Color& color, std::string_view symbol, float drop) {
    Piece banner;
    banner.castsShadow = false;
    banner.Extrude({{-0.9f, 0}, {-0.9f, -3.9f}, {0, -3.3f}, {0.9f, -3.9f}, {0.9f, 0}}, 0.04f, color).Glowing(0.45f);
    banner.Box({2.1f, 0.09f, 0.09f}, Paper);
    banner.Box({0.035f, drop, 0.035f}, Slate).On(0.85f, 0, 0).Mirrored();
    Model face;
    Words(face, symbol, 1.05f, Paper).At(0, -1.5f, 0.035f);
    AddBothWays(banner, face);
    return banner;
}

Piece WallPoster(int poster, float height) {
    Piece frame;
    // Posters are painted 256 by 384, so any other ratio than 2:3 would stretch them.
    const Vec2 size{height * 2 / 3, height};
    frame.Box({size + 0.16f, 0.1f}, Paper).Bevel(0.03f);
    Print(frame, Surfaces::Posters(), size, Surfaces::PosterUv(poster)).At(0, 0, 0.06f);
    return frame;
}

Piece PosterStand(int front, int back) {
    Piece stand;
    stand.Mass({-0.88f, 0.3f, -0.14f}, {0.88f, 2.9f, 0.14f}, Charcoal).Bevel(0.1f).Glossy();
    stand.Mass({-0.6f, 0, -0.22f}, {0.6f, 0.32f, 0.22f}, Steel).Bevel(0.05f);
    Print(stand, Surfaces::Posters(), {1.52f, 2.28f}, Surfaces::PosterUv(front)).At(0, 1.62f, 0.15f);
    // `Print` has already turned the picture to +z. Setting the turn back to zero makes it face
    // -z, out of the back of the case.
    Print(stand, Surfaces::Posters(), {1.52f, 2.28f}, Surfaces::PosterUv(back)).At(0, 1.62f, -0.15f).Rotated(0, 0, 0);
    return stand;
}

Piece FlightScreens() {
    Piece post;
    post.Mass({-0.3f, 0, -0.2f}, {0.3f, 2.5f, 0.2f}, Silver).Bevel(0.08f).Glossy();
    post.Box({1.2f, 0.12f, 0.8f}, Slate).On(0, 0, 0).Bevel(0.05f);
    post.Mass({-1.75f, 2.4f, -0.24f}, {1.75f, 4.3f, 0.24f}, Charcoal).Bevel(0.1f).Glossy();
    Model face;
    face.Box({3.2f, 1.6f, 0.02f}, Color::Hex(0x0B1830)).At(0, 3.35f, 0.245f).Glowing(0.35f);
    AddBothWays(post, face);
    return post;
}

Piece HangingClock(float drop) {
    Piece clock;
    clock.Cylinder(1.15f, 0.4f, Navy).Rotated(90, 0, 0).Bevel(0.1f).Glossy();
    clock.Box({0.09f, drop, 0.09f}, Slate).On(0, 1.1f, 0);
    Model face;
    face.Disc(1, Paper).Rotated(0, 180, 0).At(0, 0, 0.21f).Glowing(0.8f);
    const auto hand = [&](float hour, float from, float to, float width, const Color& color) {
        // Each hour is 30 degrees. The half turn comes first and brings the offset of -0.23 round
        // to +0.23, in front of the dial at 0.21.
        const Quat turn = Euler(0, 0, hour * 30) * Euler(0, 180, 0);
        face.Panel({width, to - from}, color).Rotated(turn).At(turn * Vec3(0, (from + to) / 2, -0.23f)).Essential();
    };
    for (int hour = 0; hour < 12; ++hour) hand(float(hour), 0.76f, 0.92f, hour % 3 ? 0.05f : 0.1f, Teal);
    // The hands agree: 10.15 hours is nine minutes past ten, and 1.9 on the dial is 9.5 minutes.
    // Starting at -0.1 gives each a short tail behind the pivot.
    hand(10.15f, -0.1f, 0.5f, 0.12f, Ink);
    hand(1.9f, -0.1f, 0.74f, 0.08f, Ink);
    AddBothWays(clock, face);
    return clock;
}

} // namespace Roviraz
