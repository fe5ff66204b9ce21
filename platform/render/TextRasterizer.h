#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Turns label texts into pictures with SDL2_ttf: opens the default font, or a font file a
// label names, at each pixel size asked for, measures texts, and keeps the textures of
// recently drawn texts. A font file that cannot be opened is reported once, and the default
// font stands in for it. Texts are drawn
// white and tinted by the painter, so a colour change costs no new texture. Textures that
// have not been drawn for a while are let go.
class TextRasterizer : public EngineSystem {
 public:
  // A drawn text: its texture (owned by the rasterizer) and its size in pixels.
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  TextRasterizer();
  ~TextRasterizer() override;
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // The size of `text` in pixels at `pixelSize` in the font of `fontFile` (empty: the
  // default font); lines split at '\n'.
  [[nodiscard]] Vector2 Measure(const std::string& text, int pixelSize, bool bold,
                                const std::string& fontFile = {});
  // The picture of `text` at `pixelSize` with its lines aligned (0 left, 1 centre, 2 right);
  // an empty picture when the text is empty or cannot be drawn.
  Picture Rasterize(SDL_Renderer* renderer, const std::string& text, int pixelSize, bool bold,
                    int lineAlignment, const std::string& fontFile = {});

  // Textures held now.
  [[nodiscard]] size_t cachedCount() const { return pictures_.size(); }

 private:
  struct Entry {
    Picture picture;
    SDL_Renderer* renderer = nullptr;
    unsigned generation = 0;
    std::uint64_t lastUsedFrame = 0;
  };
  using Key = std::tuple<std::string, int, bool, int, std::string>;
  using FontKey = std::tuple<std::string, int, bool>;

  TTF_Font* Font(int pixelSize, bool bold, const std::string& fontFile);
  // The default font, or nullptr (logged) when even that cannot be opened.
  TTF_Font* OpenDefault(int pixelSize, bool bold);
  // A fresh texture of the text; an empty picture (logged) when it cannot be made.
  static Picture Draw(SDL_Renderer* renderer, TTF_Font* font, const std::string& text,
                      int lineAlignment);
  void Release(Entry& entry);
  void ForgetUnused();

  bool ready_ = false;
  std::map<FontKey, TTF_Font*> fonts_;
  // Font files that could not be opened, so that each is reported once.
  std::set<std::string> missingFonts_;
  std::map<Key, Entry> pictures_;
  std::uint64_t lastSweepFrame_ = 0;
};

}  // namespace engine
