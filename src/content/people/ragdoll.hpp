#pragma once

#include "content/people/person.hpp"

namespace Roviraz {

class RagdollHandler;

/// Lets a person fall limp: gives each bone a collider, a body, a joint and pose synchronisation, all idle until the
/// handler, which goes on the model, is asked.
RagdollHandler& AddRagdoll(const Person& person);

} // namespace Roviraz
