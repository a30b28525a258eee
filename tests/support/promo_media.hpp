#pragma once

#include <string>

namespace Roviraz {

/// A PNG of one colour, as the bytes of a file.
std::string SolidPng(int width, int height, unsigned color);
/// A PNG of bold diagonal stripes of two colours round a pale disc, like the art of a game's store page.
std::string PosterPng(int width, int height, unsigned color, unsigned stripes);
/// An MP4 file of `frames` frames at 10 a second that fade from one colour to another.
std::string FadingVideo(int frames);

} // namespace Roviraz
