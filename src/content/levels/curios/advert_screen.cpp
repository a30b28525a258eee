/*
 * Builds a standing advertising case with a picture on either side. The adverts are painted once
 * and both faces draw on the same list: the front through a switcher with a random wait of 4 to 7
 * seconds, the back through a RandomTextureApplier. Below the front picture, a ticker shows part
 * of a longer message and scrolls its texture along.
 */
#include "content/levels/curios/curios.hpp"
#include "content/levels/curios/parts.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/screens/icons.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/text/lettering.hpp"
#include "ui/fx/material_offset_scroller.hpp"
#include "ui/fx/random_screen_switcher.hpp"
#include "ui/fx/random_texture_applier.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// The headline also names the texture. At 256 by 384 the sheet has the same 2 to 3 shape as the
// 1.5 by 2.25 face in AddPictureFace, so the print is not stretched.
TexturePtr Advert(std::string_view icon, std::string headline, std::string smallPrint, Color paper, Color ink) {
    return PaintTexture(headline, 256, 384, [=](Image& image) {
        image.Fill(paper);
        image.Disc({128, 118}, 88, ink.WithAlpha(0.16f));
        PaintSprite(image, *Icon(icon), {128, 118}, 128, ink);
        PaintText(image, headline, {128, 266}, {.size = 38, .color = ink, .maxWidth = 228});
        PaintText(image, smallPrint, {128, 342},
                  {.size = 19, .color = ink, .face = FontFace::Regular, .maxWidth = 228});
    });
}

const std::vector<TexturePtr>& Adverts() {
    static const std::vector<TexturePtr> adverts{
        Advert("suitcase", "ROOMY\nBAGS", "Fits a whole friend.", Teal, Paper),
        Advert("plane", "FLY\nROVIRAZ", "Most planes land.", Yellow, Ink),
        Advert("badge", "JOIN THE\nOFFICERS", "Free hat. Own wand.", Navy, Sky),
        Advert("eye", "SEE IT?\nSAY IT.", "Or just stare. Up to you.", Coral, Ink),
        Advert("coin", "LOSE IT\nAIRSIDE", "The casino never boards.", Plum, Gold)};
    return adverts;
}

const TexturePtr& TickerTape() {
    // `repeat` lets the scrolled offset run past the end of the tape and come round to its start.
    static const TexturePtr tape =
        PaintTexture("Ticker tape", 1024, 64,
                     [](Image& image) {
                         image.Fill(Ink);
                         PaintText(image, "PLEASE KEEP YOUR CONTRABAND WITH YOU  ✈", {512, 32},
                                   {.size = 44, .color = Orange, .face = FontFace::Mono, .maxWidth = 990});
                     },
                     {.repeat = true});
    return tape;
}

// The print lies 0.16 out from the root's axis, just beyond the case's half-depth of 0.15, so a
// yaw of 180 carries it round to the back.
SceneObject& AddPictureFace(SceneObject& root, float yaw) {
    SceneObject& face = AddSculpted(root, "Picture", {0, 1.95f, 0}, [](Model& model) {
        Print(model, Adverts().front(), {1.5f, 2.25f}).At(0, 0, 0.16f).Glowing();
    });
    face.SetLocalRotation(Euler(0, yaw, 0));
    return face;
}

} // namespace

void BuildAdvertScreen(SceneObject& root) {
    AddSculpted(root, "Case", {}, [](Model& model) {
        model.Box({1.76f, 3.1f, 0.3f}, Charcoal).On(0, 0.12f, 0).Bevel(0.1f).Glossy();
        model.Box({1.4f, 0.14f, 0.6f}, Steel).On(0, 0, 0).Bevel(0.05f);
    });
    root.Add<BoxCollider>(Vec3(1.76f, 3.2f, 0.4f), Vec3(0, 1.6f, 0));

    RandomScreenSwitcher& front = AddPictureFace(root, 0).Add<RandomScreenSwitcher>();
    front.textures = Adverts();
    front.minSeconds = 4;
    front.maxSeconds = 7;
    AddPictureFace(root, 180).Add<RandomTextureApplier>().textures = Adverts();

    AddSculpted(root, "Ticker", {0, 0.56f, 0.16f},
                [](Model& model) {
                    // Shows 0.32 of the tape at a time, about 328 by 64 pixels. That is close to
                    // the strip's own 5 to 1, so the letters keep their shape.
                    Print(model, TickerTape(), {1.5f, 0.3f}, {{0, 0}, {0.32f, 1}}).Glowing();
                })
        .Add<MaterialOffsetScroller>()
        .offsetSpeed = {0.12f, 0};
}

} // namespace Roviraz
