#pragma once

#include "engine/render/image.hpp"

#include <memory>
#include <mutex>

namespace Roviraz {

/// How a texture is read.
struct Sampling {
    bool repeat = false;
    bool smooth = true;
    bool mipmaps = true;
    /// Alpha holds a signed distance (0.5 on the edge, more inside), so shapes stay sharp at any size.
    bool distanceField = false;
};

/// A picture for the renderer. Its pixels are painted the first time that something asks for them, so a world that is
/// never drawn never pays for them. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    using Painter = std::function<void(Image&)>;

    /// Without a painter the texture starts transparent: an atlas to `Edit`, or a camera's target.
    Texture(std::string name, int width, int height, Painter painter = {}, Sampling sampling = {});

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    const Sampling& GetSampling() const { return sampling; }
    const Image& Pixels() const;

    /// The pixels, for changing the given rows. They are sent to the device again before the next draw.
    Image& Edit(int firstRow, int rowCount);
    Image& Edit() { return Edit(0, height); }

    struct Rows {
        int first = 0;
        int end = 0;
    };
    /// For the renderer: the rows edited since it last asked.
    Rows TakeEditedRows() const;

private:
    std::string name;
    int width;
    int height;
    Painter painter;
    Sampling sampling;
    mutable std::once_flag painted;
    mutable Image image;
    mutable Rows editedRows;
};

using TexturePtr = std::shared_ptr<const Texture>;

TexturePtr PaintTexture(std::string name, int width, int height, Texture::Painter painter, Sampling sampling = {});

} // namespace Roviraz
