#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/render/drawable.hpp"

#include <array>
#include <ranges>
#include <vector>

namespace Roviraz {

class Camera;
class DrawList;

/// The light and air of a scene.
struct Environment {
    /// The way that sunlight travels.
    Vec3 sunDirection{0.42f, -0.80f, 0.43f};
    Color sunColor{0.25f, 0.22f, 0.15f, 1};
    /// Light from all round, as it falls on a surface facing up and on one facing down.
    Color skyLight{0.78f, 0.80f, 0.85f, 1};
    Color groundLight{0.80f, 0.75f, 0.70f, 1};
    Color zenithColor{0.25f, 0.55f, 0.92f, 1};
    /// Also the haze that far things fade into.
    Color horizonColor{0.80f, 0.90f, 0.97f, 1};
    float hazeDistance = 900;
    /// The insides of the buildings, each with its floor at the bottom. Static things shade that floor, and whatever
    /// lies wholly within one is drawn only for a camera in or near it.
    std::vector<Bounds> interiors;
};

/// What draws a world's cameras, when anything does.
class CameraOutput {
public:
    virtual void DrawToTexture(const Camera& camera) = 0;

protected:
    ~CameraOutput() = default;
};

/// The world's service that lists everything there is to draw: `world.Service<RenderScene>()`.
class RenderScene : public Referable {
public:
    Environment environment;
    /// In pixels. It keeps this size when there is no window.
    Vec2 screenSize{1280, 720};
    /// Raised on each frame that is drawn, to paint over the finished picture, in screen pixels from the top left.
    Event<DrawList&> onDrawScreen;
    /// Raised after `onDrawScreen`, for what must lie over the whole interface.
    Event<DrawList&> onDrawOverlay;
    /// Darkens the picture along steps in depth, by the colour's alpha. The software tier leaves it out.
    Color depthEdgeColor{0, 0, 0, 0};
    /// The most frames a second that the window shows.
    int frameCap = NoCap;
    static constexpr int NoCap = -1;
    static constexpr int VerticalSync = -2;
    CameraOutput* output = nullptr;

    /// The enabled components of one kind, as `T&`, in no particular order.
    template <class T>
    auto All(Drawable::Kind kind = T::ListKind) const {
        return lists[size_t(kind)] | std::views::transform([](Drawable* item) -> T& { return static_cast<T&>(*item); });
    }

    /// Changes whenever a static mesh comes or goes.
    uint32_t StaticVersion() const { return staticVersion; }

private:
    friend Drawable;

    std::array<std::vector<Drawable*>, size_t(Drawable::Kind::Count)> lists;
    uint32_t staticVersion = 0;
};

} // namespace Roviraz
