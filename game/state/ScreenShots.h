#pragma once
// The picture of a passed level: capture scaling and the reader's decoding, shared by the services.

#include "platform/render/PixelImage.h"

namespace game {

// The longer side becomes pResizeMax and the other pResizeMax x shorter / longer (truncated, at least 1);
// each new pixel is the bilinear sample at (x / new width, y / new height), y from the bottom row.
// pResizeMax 0 or less keeps the picture as it is.
platform::PixelImage ResizeScreenShot(const platform::PixelImage& pCapture, int pResizeMax);

} // namespace game
