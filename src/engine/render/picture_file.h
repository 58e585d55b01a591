#pragma once

#include <string>
#include <string_view>

namespace torvane {

enum class PictureFormat { Png, Jpeg };

/// A PNG or JPEG from outside, written afresh in that format. Throws for anything else, and for one that is
/// cut off or has a side above `maxSide`.
std::string ConvertPicture(std::string_view bytes, PictureFormat format, int maxSide);

}  // namespace torvane
