#include "ui/geometry/disabled_look.h"

#include "ui/geometry/color_key.h"

namespace zv {
namespace {

constexpr int kLightenSteps = 3;
constexpr float kLightenBy = 0.08f;

// A grey's lightness raised in the hue-saturation-lightness model: for a grey value v that is
// trunc(min(v / 255 + f, 1) × 255), in single precision; white stays white.
int Lighten(int v) {
  float lightness = static_cast<float>(v) / 255.0f + kLightenBy;
  if (lightness > 1.0f) lightness = 1.0f;
  return static_cast<int>(lightness * 255.0f);
}

}  // namespace

std::uint32_t DisabledPixel(std::uint32_t pixel, ColorRef key) {
  if (MatchesColorKey(pixel, key)) return pixel;
  const int r = (pixel >> 16) & 0xFF;
  const int g = (pixel >> 8) & 0xFF;
  const int b = pixel & 0xFF;
  int grey = (b + 6 * g + 3 * r) / 10;
  for (int i = 0; i < kLightenSteps; ++i) grey = Lighten(grey);
  return (pixel & 0xFF000000u) | static_cast<std::uint32_t>(grey) << 16 | static_cast<std::uint32_t>(grey) << 8 |
         static_cast<std::uint32_t>(grey);
}

void MakeDisabledLook(PixelImage& image, ColorRef key) {
  for (std::uint32_t& pixel : image.pixels) pixel = DisabledPixel(pixel, key);
}

}  // namespace zv
