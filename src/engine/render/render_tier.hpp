#pragma once

namespace Roviraz {

enum class RenderTier {
    /// `Software` on a software rasteriser, `Full` on anything else.
    Automatic,
    /// Coarser meshes, light by the vertex, shadows painted on the floor, and at most about 800 rows.
    Software,
    /// Multisampling, shadow maps, light by the pixel and reflections in polished floors.
    Full,
};

} // namespace Roviraz
