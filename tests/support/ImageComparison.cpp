/*
 * Decodes two picture files into one four-byte pixel layout and measures how far apart they are,
 * reporting unreadable files or unequal sizes as a problem instead of as numbers. It also reads
 * the environment switch that tells whether references are being renewed.
 */
#include "support/ImageComparison.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr LoadRgba(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    return {nullptr, SDL_FreeSurface};
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // A failed conversion leaves null here too, so the caller's one null test covers both failures.
  return {converted, SDL_FreeSurface};
}

}  // namespace

ImageComparison::Result ImageComparison::Compare(const std::string& actualPath,
                                                 const std::string& referencePath, int tolerance) {
  Result result;
  const SurfacePtr actual = LoadRgba(actualPath);
  const SurfacePtr reference = LoadRgba(referencePath);
  if (!actual || !reference) {
    result.problem = "cannot read " + (actual ? referencePath : actualPath);
    return result;
  }
  if (actual->w != reference->w || actual->h != reference->h) {
    result.problem = "the sizes differ";
    return result;
  }
  result.comparable = true;
  for (int y = 0; y < actual->h; ++y) {
    // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
    const auto* a = static_cast<const Uint8*>(actual->pixels) + y * actual->pitch;
    const auto* b = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
    for (int x = 0; x < actual->w; ++x) {
      int worst = 0;
      for (int channel = 0; channel < 4; ++channel) {
        worst = std::max(worst, std::abs(a[x * 4 + channel] - b[x * 4 + channel]));
      }
      result.largestDifference = std::max(result.largestDifference, worst);
      // A pixel counts once, by its worst channel: differences of 0, 3, 1 and 0 with a tolerance
      // of 2 add one.
      if (worst > tolerance) {
        ++result.pixelsOverTolerance;
      }
    }
  }
  return result;
}

bool ImageComparison::UpdatingReferences() {
  const char* value = std::getenv("WORDWHEEL_UPDATE_REFERENCES");
  return value != nullptr && std::strcmp(value, "1") == 0;
}
