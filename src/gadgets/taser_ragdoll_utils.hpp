#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace Roviraz {

class RagdollHandler;

namespace TaserRagdollUtils {

/// Jolts a body to and fro for about half a second, ever more weakly. The host runs it.
Routine CoTaser(Ref<RagdollHandler> handler);

} // namespace TaserRagdollUtils
} // namespace Roviraz
