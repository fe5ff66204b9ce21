#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/Window.h"
#include "platform/time/Time.h"

namespace engine {

// A picture's file decoded, or why it could not be.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::string error;
};

// The pixels and texture behind every copy of one Sprite.
struct SpritePicture {
  std::string path;
  float pixelsPerUnit = 100.0f;
  Vector2 pivot;
  // The size a PNG file's header gives, 0 when it gave none: a picture is measured from it
  // without being decoded.
  int headerWidth = 0;
  int headerHeight = 0;
  // Read from the file the first time the picture is drawn, or measured without a header.
  bool decoded = false;
  // The file being read on another thread, when it was asked for ahead of its first use.
  // An SDL thread, so that SDL frees what it keeps for the thread (its error text) at the end.
  struct Reading {
    std::string path;
    DecodedPicture result;
    SDL_Thread* thread = nullptr;
  };
  std::unique_ptr<Reading> reading;

  // What the reading thread decoded, once it has ended.
  DecodedPicture Read() {
    SDL_WaitThread(reading->thread, nullptr);
    DecodedPicture result = std::move(reading->result);
    reading.reset();
    return result;
  }
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  // The texture belongs to one renderer; the generation tells whether that renderer lives.
  SDL_Texture* texture = nullptr;
  SDL_Renderer* owner = nullptr;
  unsigned generation = 0;

  // The picture filtered to a size it is drawn at and tinted, on the same renderer.
  struct Scaled {
    int width = 0;
    int height = 0;
    Color tint;
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsedFrame = 0;
  };
  std::vector<Scaled> scaled;
  // The last size and tint asked for, and when.
  struct Request {
    int width = 0;
    int height = 0;
    Color tint;
    std::uint64_t frame = 0;
  };
  Request lastRequest;

  SpritePicture() = default;
  SpritePicture(const SpritePicture&) = delete;
  SpritePicture& operator=(const SpritePicture&) = delete;
  ~SpritePicture() {
    if (reading) {
      SDL_FreeSurface(Read().surface);
    }
    ForgetScaled();
    if (texture != nullptr && generation == Window::rendererGeneration()) {
      SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
  }

  void ForgetScaled() {
    if (generation == Window::rendererGeneration()) {
      for (const Scaled& entry : scaled) {
        SDL_DestroyTexture(entry.texture);
      }
    }
    scaled.clear();
  }
};

namespace {

const std::string kNoPath;

std::map<std::string, std::shared_ptr<SpritePicture>>& Cache() {
  static std::map<std::string, std::shared_ptr<SpritePicture>> cache;
  return cache;
}

// A colour channel from 0 to 255.
int Scale(float channel) {
  return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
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

// A texture of the picture filtered to `width` x `height` with every pixel multiplied by
// `tint`; nullptr when it cannot be made.
SDL_Texture* MakeTinted(SDL_Renderer* renderer, SDL_Surface& picture, int width, int height,
                        Color tint) {
  SDL_Surface* resized =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format);
  if (resized == nullptr) {
    return nullptr;
  }
  SDL_Texture* texture = nullptr;
  if (width == picture.w && height == picture.h
          ? SDL_BlitSurface(&picture, nullptr, resized, nullptr) == 0
          : SDL_SoftStretchLinear(&picture, nullptr, resized, nullptr) == 0) {
    const int factors[4] = {Scale(tint.r), Scale(tint.g), Scale(tint.b), Scale(tint.a)};
    for (int y = 0; y < height; ++y) {
      auto* row = static_cast<Uint8*>(resized->pixels) + y * resized->pitch;
      for (int i = 0; i < width * 4; ++i) {
        row[i] = static_cast<Uint8>((row[i] * factors[i % 4] + 127) / 255);
      }
    }
    texture = SDL_CreateTextureFromSurface(renderer, resized);
  }
  SDL_FreeSurface(resized);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  return texture;
}

// The width and height in a PNG file's header, or zeros when it has no such header.
std::pair<int, int> PngHeaderSize(const std::string& path) {
  // The signature, then the header chunk: its length, its type, width and height.
  constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char header[24] = {};
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  const bool read = file != nullptr && SDL_RWread(file, header, sizeof header, 1) == 1;
  if (file != nullptr) {
    SDL_RWclose(file);
  }
  if (!read || !std::equal(std::begin(kSignature), std::end(kSignature), header) ||
      std::string_view(reinterpret_cast<const char*>(header + 12), 4) != "IHDR") {
    return {0, 0};
  }
  const auto bigEndian = [&](int at) {
    return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
           (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
  };
  const std::uint32_t width = bigEndian(16);
  const std::uint32_t height = bigEndian(20);
  // PNG limits both to 2^31 - 1; a header past that is no header.
  constexpr std::uint32_t kLimit = 0x7FFFFFFF;
  if (width == 0 || height == 0 || width > kLimit || height > kLimit) {
    return {0, 0};
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

// The file's pixels in the one format of every picture, or an error; safe on any thread.
DecodedPicture Decode(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    return {.error = "Cannot load the sprite " + path + ": " + IMG_GetError()};
  }
  // One pixel format for every picture keeps the texture upload simple. Most files decode
  // to it already, and a copy of a full-screen picture costs milliseconds at start.
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
    return {.surface = loaded, .opaque = AllOpaque(*loaded), .error = {}};
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) {
    return {.error = "Cannot convert the sprite " + path + ": " + SDL_GetError()};
  }
  return {.surface = converted, .opaque = AllOpaque(*converted), .error = {}};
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
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Error("Cannot load the sprite " + path + ": no such file");
    return {};
  }
  auto picture = std::make_shared<SpritePicture>();
  picture->path = path;
  picture->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  picture->pivot = pivot;
  std::tie(picture->headerWidth, picture->headerHeight) = PngHeaderSize(path);
  cache[key] = picture;
  return Sprite(std::move(picture));
}

void Sprite::ClearCache() {
  Cache().clear();
}

const SDL_Surface* Sprite::Pixels() const {
  if (!data_) {
    return nullptr;
  }
  SpritePicture& picture = *data_;
  if (picture.decoded) {
    return picture.surface;
  }
  picture.decoded = true;
  DecodedPicture result = picture.reading ? picture.Read() : Decode(picture.path);
  if (!result.error.empty()) {
    Log::Error(result.error);
  }
  picture.surface = result.surface;
  picture.opaque = result.opaque;
  return picture.surface;
}

void Sprite::ReadAhead() const {
  if (!data_ || data_->decoded || data_->reading) {
    return;
  }
  // The decoders start their libraries on first use; that must not happen on two threads.
  IMG_Init(IMG_INIT_PNG);
  auto reading = std::make_unique<SpritePicture::Reading>();
  reading->path = data_->path;
  reading->thread = SDL_CreateThread(
      [](void* data) {
        auto& job = *static_cast<SpritePicture::Reading*>(data);
        job.result = Decode(job.path);
        return 0;
      },
      "picture", reading.get());
  if (reading->thread != nullptr) {
    data_->reading = std::move(reading);
  }
}

bool Sprite::isDecoded() const {
  return data_ && data_->decoded;
}

int Sprite::width() const {
  if (data_ && !data_->decoded && data_->headerWidth > 0) {
    return data_->headerWidth;
  }
  const SDL_Surface* pixels = Pixels();
  return pixels != nullptr ? pixels->w : 0;
}
int Sprite::height() const {
  if (data_ && !data_->decoded && data_->headerHeight > 0) {
    return data_->headerHeight;
  }
  const SDL_Surface* pixels = Pixels();
  return pixels != nullptr ? pixels->h : 0;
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
  return Pixels() != nullptr && data_->opaque;
}

const std::string& Sprite::path() const {
  return data_ ? data_->path : kNoPath;
}

SDL_Texture* Sprite::Texture(SDL_Renderer* renderer) const {
  if (renderer == nullptr || Pixels() == nullptr) {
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
  picture.ForgetScaled();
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

SDL_Texture* Sprite::TextureAtSize(SDL_Renderer* renderer, int width, int height,
                                   Color tint) const {
  if (Texture(renderer) == nullptr || width <= 0 || height <= 0) {
    return nullptr;
  }
  SpritePicture& picture = *data_;
  const std::uint64_t frame = Time::frameCount();
  auto& scaled = picture.scaled;
  for (SpritePicture::Scaled& entry : scaled) {
    if (entry.width == width && entry.height == height && entry.tint == tint) {
      entry.lastUsedFrame = frame;
      return entry.texture;
    }
  }
  // A size or colour that changes in every frame (a growing button, a fade) is drawn from
  // the picture as it is: only what was asked for in the frame before is made.
  const SpritePicture::Request request{width, height, tint, frame};
  const SpritePicture::Request before = picture.lastRequest;
  picture.lastRequest = request;
  if (before.width != width || before.height != height || before.tint != tint ||
      before.frame + 1 < frame) {
    return nullptr;
  }
  constexpr size_t kKept = 4;
  if (scaled.size() >= kKept) {
    const auto oldest = std::min_element(scaled.begin(), scaled.end(), [](auto& a, auto& b) {
      return a.lastUsedFrame < b.lastUsedFrame;
    });
    SDL_DestroyTexture(oldest->texture);
    scaled.erase(oldest);
  }
  SDL_Texture* texture = MakeTinted(renderer, *picture.surface, width, height, tint);
  if (texture != nullptr) {
    scaled.push_back({width, height, tint, texture, frame});
  }
  return texture;
}

}  // namespace engine
