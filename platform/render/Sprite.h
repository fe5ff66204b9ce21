#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SpritePicture;

// A picture to draw: an image file's pixels with how many of them make one world unit and
// the pivot (the point the picture is placed and turned about, 0..1 from its lower-left
// corner). A Sprite is a cheap shared handle; copies name the same picture and compare
// equal. Sprites load through SDL2_image and are cached by file, so loading the same file
// twice gives the same sprite.
//
// The file is read the first time the picture is drawn, so that a scene can name every
// picture it may show and pay only for those it does; a PNG file is measured from its header,
// any other file is read when first measured. A file that is missing already fails to load. The
// pixels then stay in memory; the texture for a renderer is made the first time a painter asks for
// it, so sprites can be loaded (and measured) with no window.
class Sprite {
 public:
  // No picture: false in a test, draws nothing in a sprite renderer.
  Sprite() = default;

  // The sprite of an image file, cached by path, pixels per unit and pivot. Logs an error
  // and returns no picture when there is no such file; one that cannot be decoded is
  // logged when first used, and then measures and draws as nothing.
  static Sprite Load(const std::string& path, float pixelsPerUnit = 100.0f,
                     Vector2 pivot = {0.5f, 0.5f});
  // Forgets every cached sprite; handles already given out keep their picture.
  static void ClearCache();

  explicit operator bool() const { return data_ != nullptr; }
  // The same for every copy of one picture, different for any other.
  [[nodiscard]] const void* identity() const { return data_.get(); }
  bool operator==(const Sprite& other) const { return data_ == other.data_; }

  // The picture's size in pixels.
  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  [[nodiscard]] float pixelsPerUnit() const;
  [[nodiscard]] Vector2 pivot() const;
  // The picture's size in world units at scale 1.
  [[nodiscard]] Vector2 size() const;
  // Whether the file has been read yet.
  [[nodiscard]] bool isDecoded() const;
  // Whether every pixel is fully opaque, so that it can be drawn without blending.
  [[nodiscard]] bool opaque() const;
  // The file it came from.
  [[nodiscard]] const std::string& path() const;
  // Starts reading the file on another thread, for a picture that will be drawn soon (the
  // first screen's, while the rest of the scene is built); its first use waits for it.
  void ReadAhead() const;

  // The texture of this picture for `renderer`, made on first use; nullptr without one.
  [[nodiscard]] SDL_Texture* Texture(SDL_Renderer* renderer) const;
  // The whole picture filtered once to `width` x `height` pixels and multiplied by `tint`,
  // for a renderer that would otherwise filter and tint it again in every frame (the
  // software one). It is made when the same was asked for in the frame before, and the few
  // drawn lately are kept; nullptr until then, or when it cannot be made.
  [[nodiscard]] SDL_Texture* TextureAtSize(SDL_Renderer* renderer, int width, int height,
                                           Color tint) const;

 private:
  explicit Sprite(std::shared_ptr<SpritePicture> data) : data_(std::move(data)) {}
  // The decoded pixels, read from the file on first use; nullptr when they cannot be.
  [[nodiscard]] const SDL_Surface* Pixels() const;

  std::shared_ptr<SpritePicture> data_;
};

}  // namespace engine
