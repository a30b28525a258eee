#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Camera;

/// Keeps a mirror's picture fresh while somebody stands before it, their own body included.
class MirrorReflection final : public Component {
public:
    /// Looks out of the glass, and draws into the glass's texture.
    Ref<Camera> camera;
    /// Metres, and seconds between pictures.
    float range = 7;
    float interval = 0.05f;

private:
    void OnLateUpdate() override;

    double nextPictureTime = 0;
};

} // namespace Roviraz
