#pragma once

#include <span>
#include <string>

#include "engine/graphics/texture.h"

namespace platform {

// Call once, before the functions below are used from several threads.
void PrepareImageDecoders();

// Stretches a drawing, whose own size is `naturalSize`, over exactly `size` pixels.
engine::Result<engine::Bitmap> RasteriseSvg(const std::string& file, engine::IVec2 naturalSize,
                                            engine::IVec2 size);
// Some rows of the same, which go to `into`: four bytes a pixel, row after row.
struct Rows {
  int first = 0, count = 0;
};
engine::Result<> RasteriseSvgRows(const std::string& file, engine::IVec2 naturalSize,
                                  engine::IVec2 size, Rows rows, std::span<std::uint8_t> into);
engine::Result<engine::Bitmap> DecodePngOrJpeg(const std::string& file);
// The bitmap must be opaque RGBA.
engine::Result<> SavePng(const engine::Bitmap& bitmap, const std::string& path);

}  // namespace platform
