#pragma once

namespace Roviraz {

/// Readies the allocator for a program that draws. A software rasteriser takes and frees many megabytes a frame, and
/// left to its defaults the allocator spends longer on page faults than the drawing takes.
void PrepareHeapForDrawing();

} // namespace Roviraz
