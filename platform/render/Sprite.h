#pragma once
#include "platform/render/PixelImage.h"

#include <memory>
#include <string>

namespace platform {

// A picture by asset key, or one made at run time (a screenshot). No sprite: a plain rectangle of `color`.
struct Sprite {
    std::string key;
    std::shared_ptr<const PixelImage> pixels;
    bool Empty() const { return key.empty() && !pixels; }
};

} // namespace platform
