#pragma once

#include "engine/render/batch.hpp"
#include "engine/render/renderer.hpp"

#include <map>
#include <string_view>

/// Thin owners of OpenGL objects.
namespace Roviraz::Gl {

/// The name of an object, deleted with its owner.
class Handle {
public:
    using Deleter = void (*)(unsigned);

    Handle() = default;
    Handle(unsigned name, Deleter deleter) : name(name), deleter(deleter) {}
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~Handle() {
        if (name) deleter(name);
    }
    operator unsigned() const { return name; }

private:
    unsigned name = 0;
    Deleter deleter = nullptr;
};

bool IsSoftwareRasteriser();
/// A new texture, bound, that is smooth and clamped.
Handle MakeTexture(unsigned format, glm::ivec2 size, int levels = 1);
Handle MakeFramebuffer();
void BindTexture(int unit, unsigned texture);

class Program {
public:
    /// Both stages come from one source, which tests for VERTEX or FRAGMENT. Throws when it does not compile.
    Program(std::string_view source, const std::string& defines);

    void Use() const;
    /// These set uniforms of the program in use; one that it lacks is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, std::span<const Vec4> values);

private:
    int Location(const char* name);

    Handle program;
    std::map<const char*, int> locations;
};

/// Vertices on the device, and the triangles drawn from them.
class Stream {
public:
    enum class Layout { Batch, Flat };

    Stream(Layout layout, RenderStatistics& statistics);

    void Replace(std::span<const std::byte> bytes);
    void Reserve(size_t bytes);
    void Write(size_t offset, std::span<const std::byte> bytes);
    void Draw(std::span<const uint32_t> indices, int copies = 1);

private:
    Handle array;
    Handle vertexBuffer;
    Handle indexBuffer;
    RenderStatistics& statistics;
};

/// Draws one triangle over the whole target; the shader makes its corners.
void DrawFullScreen(RenderStatistics& statistics);

/// Somewhere to draw: a colour texture and a depth and stencil texture, or their multisampled stand-ins.
class Target {
public:
    /// Binds it, and makes it anew when the size has changed.
    void Begin(glm::ivec2 newSize, int newSamples = 0);
    /// Makes what was drawn readable through `color` and `depth`.
    void Resolve();

    glm::ivec2 size{0};
    Handle color;
    Handle depth;
    Handle framebuffer;

private:
    int samples = 0;
    Handle multisampled;
    std::array<Handle, 2> sampleBuffers;
};

} // namespace Roviraz::Gl
