/*
 * Renders the mirror's camera at most once per interval of unscaled time, and only while the local
 * player is within range.
 */
#include "facilities/mirror_reflection.hpp"

#include "engine/render/camera.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

void MirrorReflection::OnLateUpdate() {
    TovPlayerController* viewer = TovPlayerController::Instance();
    if (!viewer || Time::UnscaledNow() < nextPictureTime) return;
    // The first picture is drawn from any distance, so that the glass is not left without one.
    const bool isFirstPicture = nextPictureTime == 0;
    if (!isFirstPicture && Distance(viewer->Object().Position(), Object().Position()) > range) return;
    nextPictureTime = Time::UnscaledNow() + interval;
    viewer->UpdateMeshRendererVisibility(true);
    camera->Render();
    viewer->UpdateMeshRendererVisibility(false);
}

} // namespace Roviraz
