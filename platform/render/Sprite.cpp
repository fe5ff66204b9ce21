#include "platform/render/Sprite.h"

#include <map>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/Window.h"

namespace engine {

// The pixels and texture behind every copy of one Sprite.
struct SpritePicture {
  std::string path;
  float pixelsPerUnit = 100.0f;
  Vector2 pivot;
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  // The texture belongs to one renderer; the generation tells whether that renderer lives.
  SDL_Texture* texture = nullptr;
  SDL_Renderer* owner = nullptr;
  unsigned generation = 0;

  SpritePicture() = default;
  SpritePicture(const SpritePicture&) = delete;
  SpritePicture& operator=(const SpritePicture&) = delete;
  ~SpritePicture() {
    if (texture != nullptr && generation == Window::rendererGeneration()) {
      SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
  }
};

namespace {

const std::string kNoPath;

std::map<std::string, std::shared_ptr<SpritePicture>>& Cache() {
  static std::map<std::string, std::shared_ptr<SpritePicture>> cache;
  return cache;
}

// Whether an RGBA32 surface has no see-through pixel.
bool AllOpaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      if (row[x * 4 + 3] != 255) {
        return false;
      }
    }
  }
  return true;
}

std::string CacheKey(const std::string& path, float pixelsPerUnit, Vector2 pivot) {
  return path + "|" + std::to_string(pixelsPerUnit) + "|" + std::to_string(pivot.x) + "|" +
         std::to_string(pivot.y);
}

}  // namespace

Sprite Sprite::Load(const std::string& path, float pixelsPerUnit, Vector2 pivot) {
  const std::string key = CacheKey(path, pixelsPerUnit, pivot);
  auto& cache = Cache();
  if (auto found = cache.find(key); found != cache.end()) {
    return Sprite(found->second);
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    Log::Error("Cannot load the sprite " + path + ": " + IMG_GetError());
    return {};
  }
  // One pixel format for every picture keeps the texture upload simple.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) {
    Log::Error("Cannot convert the sprite " + path + ": " + SDL_GetError());
    return {};
  }
  auto picture = std::make_shared<SpritePicture>();
  picture->path = path;
  picture->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  picture->pivot = pivot;
  picture->surface = converted;
  picture->opaque = AllOpaque(*converted);
  cache[key] = picture;
  return Sprite(std::move(picture));
}

void Sprite::ClearCache() {
  Cache().clear();
}

int Sprite::width() const {
  return data_ ? data_->surface->w : 0;
}
int Sprite::height() const {
  return data_ ? data_->surface->h : 0;
}
float Sprite::pixelsPerUnit() const {
  return data_ ? data_->pixelsPerUnit : 100.0f;
}
Vector2 Sprite::pivot() const {
  return data_ ? data_->pivot : Vector2{0.5f, 0.5f};
}

Vector2 Sprite::size() const {
  return Vector2{static_cast<float>(width()), static_cast<float>(height())} / pixelsPerUnit();
}

bool Sprite::opaque() const {
  return data_ && data_->opaque;
}

const std::string& Sprite::path() const {
  return data_ ? data_->path : kNoPath;
}

SDL_Texture* Sprite::Texture(SDL_Renderer* renderer) const {
  if (!data_ || renderer == nullptr) {
    return nullptr;
  }
  SpritePicture& picture = *data_;
  const unsigned generation = Window::rendererGeneration();
  if (picture.texture != nullptr && picture.owner == renderer && picture.generation == generation) {
    return picture.texture;
  }
  if (picture.texture != nullptr && picture.generation == generation) {
    SDL_DestroyTexture(picture.texture);
  }
  picture.texture = SDL_CreateTextureFromSurface(renderer, picture.surface);
  picture.owner = renderer;
  picture.generation = generation;
  if (picture.texture == nullptr) {
    Log::Error("Cannot make a texture of " + picture.path + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
  return picture.texture;
}

}  // namespace engine
