/*
 * Builds the traffic cone's template: an ordinary item with a nav mesh obstacle and a component
 * that can swap its clean texture for a soiled one and knows which template to drop. The mesh,
 * both textures and the template are function-local statics, made on first use and shared by later
 * copies.
 */
#include "content/templates/facility_items.hpp"

#include "content/meshes/palette.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/item.hpp"
#include "engine/core/template.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/image.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "facilities/cone_enshittification.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

void SculptCone(Model& cone) {
    cone.Box({0.36f, 0.04f, 0.36f}, Orange).On(0, 0, 0).Bevel(0.02f);
    cone.Cone(0.14f, 0.03f, 0.6f, Orange).On(0, 0.04f, 0).Facets(16).Glossy(0.5f);
    for (const float y : {0.22f, 0.4f}) cone.Cone(0.105f - y * 0.12f, 0.095f - y * 0.12f, 0.07f, White).On(0, y, 0);
}

/// Multiplies the cone's colours: white leaves it as it was painted.
const TexturePtr& CleanLook() {
    static const TexturePtr texture =
        PaintTexture("Cone clean", 4, 4, [](Image& image) { image.Fill(Color32(White)); });
    return texture;
}

const TexturePtr& SoiledLook() {
    // The sum repeats over seven values, of which 0, 1 and 2 turn brown. Along the first row x = 0
    // gives 0, brown; x = 1 gives 3, sand; x = 3 gives 9 % 7 = 2, brown again. With no randomness,
    // the pattern is the same in each run.
    static const TexturePtr texture = PaintTexture("Cone soiled", 8, 8, [](Image& image) {
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                image.At(x, y) = (x * 3 + y * 5) % 7 < 3 ? Color32(Brown.Scaled(0.8f)) : Color32(Sand.Scaled(0.75f));
    });
    return texture;
}

} // namespace

const Template& TrafficConeTemplate() {
    static const Template cone("Traffic Cone", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptCone);
        auto& item = MakeItem(root, {.mesh = mesh,
                                     .singularNames = {"a traffic cone"},
                                     .pluralNames = {"traffic cones"},
                                     .mass = 1.2f,
                                     .knock = Knock::Hard});
        root.tag = "Traffic Cone";
        auto& soiling = root.Add<ConeEnshittification>();
        // MakeItem must have run by now, since the "Model" child and its renderer come from it.
        soiling.coneRenderer = item.Object().FindChild("Model")->Get<MeshRenderer>();
        soiling.originalTexture = CleanLook();
        soiling.shitTexture = SoiledLook();
        // As tall as the sculpted cone, 0.04 of foot and 0.6 of body, and centred at half of that
        // so that it stands on the floor.
        soiling.navMeshObstacle = root.Add<NavMeshObstacle>(Vec3(0.36f, 0.64f, 0.36f), Vec3(0, 0.32f, 0));
        soiling.shitTemplate = &DroppingTemplate();
        soiling.shitSpawnPoint = root.AddChild("Droppings", {0, 0.1f, 0});
    });
    return cone;
}

void AddFacilityItems(Catalog& catalog) {
    catalog.Add(TrafficConeTemplate());
}

} // namespace Roviraz
