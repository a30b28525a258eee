#pragma once

#include <cstdint>

namespace Roviraz {

class GrabJoint;

/// Whoever holds a body with a `BitePoliceDogMode`, as the victim's escape knows them.
class IBiter {
public:
    virtual uint32_t NetId() const = 0;
    /// Its connected body is the bone being held.
    virtual GrabJoint* GetBiteJoint() const = 0;
    virtual void ServerReleaseBite() = 0;

protected:
    ~IBiter() = default;
};

} // namespace Roviraz
