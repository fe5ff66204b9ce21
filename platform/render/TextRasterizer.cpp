/*
 * Draws texts into textures and keeps them in a map, so that a text asked for again is found
 * rather than drawn anew. Rasterize first drops stale pictures, then looks up the text with its
 * size, weight, alignment and font file, and on a miss gets a font from Font and a texture from
 * Draw. Open fonts stay in a second map until the destructor. Both the lookup and the release of a
 * texture compare the renderer generation from Window, because a texture does not outlive its
 * renderer.
 */
#include "platform/render/TextRasterizer.h"

#include <algorithm>
#include <sstream>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

// A texture not drawn for this many frames is let go.
constexpr std::uint64_t kFramesKept = 120;

// Hinting snaps a glyph's stems to whole pixels, which keeps small text crisp; from this size
// on it shows no more, yet it makes measuring and drawing text several times slower.
constexpr int kLargestHintedPixelSize = 24;

void LeaveLargeTextUnhinted(TTF_Font* font, int pixelSize) {
  // Size 24 itself still keeps its hinting; 25 is the first size without it.
  if (pixelSize > kLargestHintedPixelSize) {
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
}
constexpr int kLargestPixelSize = 1024;

// Without a bold font file the regular one is returned for bold too, and OpenDefault then thickens
// it by style.
const char* FontPath(bool bold) {
#ifdef ENGINE_DEFAULT_BOLD_FONT
  if (bold) {
    return ENGINE_DEFAULT_BOLD_FONT;
  }
#else
  (void)bold;
#endif
  return ENGINE_DEFAULT_FONT;
}

}  // namespace

TextRasterizer::TextRasterizer() {
  ready_ = TTF_Init() == 0;
  if (!ready_) {
    Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
  }
}

TextRasterizer::~TextRasterizer() {
  // Textures and fonts go first: a font must be closed while the font library is still running, so
  // TTF_Quit comes last.
  for (auto& [key, entry] : pictures_) {
    Release(entry);
  }
  for (auto& [key, font] : fonts_) {
    TTF_CloseFont(font);
  }
  if (ready_) {
    TTF_Quit();
  }
}

Vector2 TextRasterizer::Measure(const std::string& text, int pixelSize, bool bold,
                                const std::string& fontFile) {
  TTF_Font* font = Font(pixelSize, bold, fontFile);
  if (font == nullptr || text.empty()) {
    return {};
  }
  int widest = 0;
  int lines = 0;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    widest = std::max(widest, w);
    ++lines;
  }
  // The last line adds its full height and the lines before it one line skip each: three lines
  // with height 20 and skip 22 give 20 + 22 * 2 = 64.
  const int height = TTF_FontHeight(font) + TTF_FontLineSkip(font) * (std::max(lines, 1) - 1);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

TextRasterizer::Picture TextRasterizer::Rasterize(SDL_Renderer* renderer, const std::string& text,
                                                  int pixelSize, bool bold, int lineAlignment,
                                                  const std::string& fontFile) {
  // Runs before the lookup and before the early return, so calls with an empty text also clear out
  // old pictures.
  ForgetUnused();
  if (renderer == nullptr || text.empty()) {
    return {};
  }
  // Holds the size as asked for, before Font limits it. Colour is not part of it, since the
  // texture is white.
  const Key key{text, pixelSize, bold, lineAlignment, fontFile};
  const unsigned generation = Window::rendererGeneration();
  if (auto found = pictures_.find(key); found != pictures_.end()) {
    Entry& entry = found->second;
    if (entry.renderer == renderer && entry.generation == generation) {
      entry.lastUsedFrame = Time::frameCount();
      return entry.picture;
    }
    // The entry belongs to another renderer, so it makes room for a new one under the same key;
    // emplace would otherwise keep the old one.
    Release(entry);
    pictures_.erase(found);
  }
  TTF_Font* font = Font(pixelSize, bold, fontFile);
  if (font == nullptr) {
    return {};
  }
  Entry entry;
  entry.renderer = renderer;
  entry.generation = generation;
  entry.lastUsedFrame = Time::frameCount();
  // A text that cannot be drawn is remembered as empty, so that it is reported only once.
  Entry& stored = pictures_.emplace(key, entry).first->second;
  // The entry stored above stays empty here and when Draw fails. Later calls find it and return at
  // once, which also renews its last used frame.
  if (Measure(text, pixelSize, bold, fontFile).x <= 0.0f) {
    return {};  // nothing but line breaks
  }
  stored.picture = Draw(renderer, font, text, lineAlignment);
  return stored.picture;
}

TextRasterizer::Picture TextRasterizer::Draw(SDL_Renderer* renderer, TTF_Font* font,
                                             const std::string& text, int lineAlignment) {
  // Alignment is a setting of the font, which texts of other alignments share, so it is set before
  // each drawing.
  TTF_SetFontWrappedAlign(font, lineAlignment == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                : lineAlignment == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                     : TTF_WRAPPED_ALIGN_LEFT);
  // A wrap width of 0 breaks lines at line breaks alone.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (surface == nullptr) {
    Log::Error("Cannot draw the text '" + text + "': " + TTF_GetError());
    return {};
  }
  // The size is copied out here because the surface is freed on the next line.
  const Picture picture{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (picture.texture == nullptr) {
    Log::Error("Cannot make a texture of the text '" + text + "': " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
  return picture;
}

TTF_Font* TextRasterizer::Font(int pixelSize, bool bold, const std::string& fontFile) {
  if (!ready_) {
    return nullptr;
  }
  // Limited before the key is made, so sizes 0 and 1 share one open font, as do 1024 and 5000.
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  if (fontFile.empty() || missingFonts_.contains(fontFile)) {
    return OpenDefault(pixelSize, bold);
  }
  const FontKey key{fontFile, pixelSize, bold};
  if (auto found = fonts_.find(key); found != fonts_.end()) {
    return found->second;
  }
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  if (font == nullptr) {
    Log::Error("Cannot open the font " + fontFile + " (" + TTF_GetError() +
               "); the default font stands in for it");
    missingFonts_.insert(fontFile);
    return OpenDefault(pixelSize, bold);
  }
  // A font file of its own comes in one weight; bold thickens it.
  if (bold) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  LeaveLargeTextUnhinted(font, pixelSize);
  fonts_[key] = font;
  return font;
}

TTF_Font* TextRasterizer::OpenDefault(int pixelSize, bool bold) {
  // The empty file name stands for the default font. Font sends empty names here, so its own keys
  // cannot clash with this one.
  const FontKey key{std::string(), pixelSize, bold};
  if (auto found = fonts_.find(key); found != fonts_.end()) {
    return found->second;
  }
  TTF_Font* font = TTF_OpenFont(FontPath(bold), pixelSize);
  if (font == nullptr) {
    Log::Error(std::string("Cannot open the font ") + FontPath(bold) + ": " + TTF_GetError());
    return nullptr;
  }
#ifndef ENGINE_DEFAULT_BOLD_FONT
  if (bold) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
#endif
  LeaveLargeTextUnhinted(font, pixelSize);
  fonts_[key] = font;
  return font;
}

void TextRasterizer::Release(Entry& entry) {
  // A texture dies with its renderer; only one that still lives may be destroyed.
  if (entry.picture.texture != nullptr && entry.generation == Window::rendererGeneration()) {
    SDL_DestroyTexture(entry.picture.texture);
  }
  // Cleared in either case, so that a second call on the same entry does nothing.
  entry.picture.texture = nullptr;
}

void TextRasterizer::ForgetUnused() {
  const std::uint64_t frame = Time::frameCount();
  // One sweep a frame is enough, however many texts are drawn in it.
  if (frame == lastSweepFrame_) {
    return;
  }
  lastSweepFrame_ = frame;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // A picture last used in frame 10 stays through frame 130 and goes in frame 131.
    if (it->second.lastUsedFrame + kFramesKept < frame) {
      Release(it->second);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
