#include "player/body/child_skinned_mesh_renderer_toggle.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

void ChildSkinnedMeshRendererToggle::Apply(bool hide) {
    hideMeshButKeepShadows = hide;
    // Found anew each time, since a new disguise can add renderers.
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->shadowMode = hide ? ShadowMode::ShadowsOnly : ShadowMode::On;
    DebugLog("Shadow mode set to {}.", hide ? "ShadowsOnly" : "On");
}

} // namespace Roviraz
