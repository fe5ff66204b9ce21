#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// Pixels by which corners may miss the grid's lines and the quad still count as upright.
constexpr float kOnGrid = 0.01f;

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_BlendMode ToSdl(Blend blend) {
  return blend == Blend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
}

// Reused between calls: drawing happens on the main thread only.
std::vector<SDL_Vertex>& Scratch() {
  static std::vector<SDL_Vertex> vertices;
  return vertices;
}

// Smooth triangles are drawn at kScale times the frame's resolution and halved kHalvings
// times: a linearly filtered copy at exactly half the size averages 2x2 texels, so each frame
// pixel ends up as the mean of kScale x kScale samples. The last halving also fades them by
// their alpha, so that the copy onto the frame is a plain one at the same size (which the
// software renderer does much faster than a scaled or faded one).
constexpr int kHalvings = 2;
constexpr int kScale = 1 << kHalvings;
// Transparent frame pixels around the triangles in the offscreen picture.
constexpr int kMargin = 1;
// Offscreen pictures grow in steps of this many frame pixels, so that a line that moves or
// stretches seldom needs new ones.
constexpr int kGrowth = 64;

// A rectangle of whole frame pixels, x and y at its top-left corner.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The pixels the triangles (in frame pixels) touch, with a margin, inside the frame.
PixelBox BoxAround(const std::vector<PaintVertex>& triangles, int frameWidth, int frameHeight) {
  Vector2 low = triangles.front().position;
  Vector2 high = low;
  for (const PaintVertex& vertex : triangles) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  const auto clamped = [](float value, int limit) {
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
  };
  const float margin = static_cast<float>(kMargin);
  const int left = clamped(std::floor(low.x) - margin, frameWidth);
  const int top = clamped(std::floor(low.y) - margin, frameHeight);
  const int right = clamped(std::ceil(high.x) + margin, frameWidth);
  const int bottom = clamped(std::ceil(high.y) + margin, frameHeight);
  return {left, top, right - left, bottom - top};
}

// The box's pixels at one level of the offscreen pictures, from the top-left texel.
Rect LevelRect(const PixelBox& box, int level) {
  const int scale = kScale >> level;
  return {0.0f, 0.0f, static_cast<float>(box.width * scale),
          static_cast<float>(box.height * scale)};
}

// The offscreen pictures all smooth triangles are drawn through, one piece after another
// (drawing happens on the main thread), so that one set serves them all: level 0 at kScale
// times the frame's resolution, each next level half as wide and high, down to the frame's.
// They are kept between frames and grow when a piece needs more room.
struct Offscreen {
  SDL_Renderer* owner = nullptr;
  unsigned generation = 0;
  // Frame pixels the pictures have room for.
  int width = 0;
  int height = 0;
  // The renderer cannot draw into textures; smooth triangles go straight onto the frame.
  bool unusable = false;
  std::array<SDL_Texture*, kHalvings + 1> levels{};
};

Offscreen& SharedOffscreen() {
  static Offscreen scratch;
  return scratch;
}

void Forget(Offscreen& scratch) {
  // A texture dies with its renderer; only those of the living one may be destroyed.
  if (scratch.generation == Window::rendererGeneration()) {
    for (SDL_Texture* texture : scratch.levels) {
      if (texture != nullptr) {
        SDL_DestroyTexture(texture);
      }
    }
  }
  scratch = Offscreen{};
}

int Grown(int needed, int held) {
  const int size = std::max(needed, held);
  return (size + kGrowth - 1) / kGrowth * kGrowth;
}

bool FitsRenderer(SDL_Renderer* renderer, int width, int height) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    return false;
  }
  // A limit of 0 means none.
  return (info.max_texture_width == 0 || width * kScale <= info.max_texture_width) &&
         (info.max_texture_height == 0 || height * kScale <= info.max_texture_height);
}

// Pictures on `renderer` with room for `width` x `height` frame pixels, or null when it
// cannot have them.
const Offscreen* ReserveOffscreen(SDL_Renderer* renderer, int width, int height) {
  Offscreen& scratch = SharedOffscreen();
  const unsigned generation = Window::rendererGeneration();
  const bool current = scratch.owner == renderer && scratch.generation == generation;
  if (current && scratch.unusable) {
    return nullptr;
  }
  if (current && width <= scratch.width && height <= scratch.height) {
    return &scratch;
  }
  const int roomWidth = Grown(width, current ? scratch.width : 0);
  const int roomHeight = Grown(height, current ? scratch.height : 0);
  if (!FitsRenderer(renderer, roomWidth, roomHeight)) {
    return nullptr;  // too large for any texture: this piece is drawn straight
  }
  Forget(scratch);
  scratch.owner = renderer;
  scratch.generation = generation;
  if (!SDL_RenderTargetSupported(renderer)) {
    Log::Warning("Lines are drawn with hard edges: the renderer cannot draw into textures");
    scratch.unusable = true;
    return nullptr;
  }
  for (int level = 0; level <= kHalvings; ++level) {
    const int scale = kScale >> level;
    scratch.levels[level] =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          roomWidth * scale, roomHeight * scale);
    if (scratch.levels[level] == nullptr) {
      Log::Warning(std::string("Lines are drawn with hard edges: ") + SDL_GetError());
      Forget(scratch);
      scratch = {.owner = renderer, .generation = generation, .unusable = true};
      return nullptr;
    }
    SDL_SetTextureScaleMode(scratch.levels[level], SDL_ScaleModeLinear);
  }
  scratch.width = roomWidth;
  scratch.height = roomHeight;
  return &scratch;
}

// The software renderer blends a filled rectangle pixel by pixel, about four times slower
// than it lays a picture without an alpha channel over the frame at one alpha for the whole
// picture. So large see-through fills (the dimmers and shades behind panels) are copied from a
// plain picture of their colour at the frame's size instead, kept for the last few colours.
constexpr float kVeilArea = 128.0f * 128.0f;
constexpr size_t kVeilsKept = 2;

struct Veil {
  SDL_Renderer* owner = nullptr;
  unsigned generation = 0;
  int width = 0;
  int height = 0;
  Uint32 rgb = 0;
  SDL_Texture* texture = nullptr;
  std::uint64_t lastUsed = 0;
};

std::vector<Veil>& Veils() {
  static std::vector<Veil> veils;
  return veils;
}

void Forget(Veil& veil) {
  if (veil.texture != nullptr && veil.generation == Window::rendererGeneration()) {
    SDL_DestroyTexture(veil.texture);
  }
  veil = Veil{};
}

// A picture of `rgb` covering a `width` x `height` frame on `renderer`, or null.
SDL_Texture* VeilFor(SDL_Renderer* renderer, int width, int height, Uint32 rgb) {
  static std::uint64_t uses = 0;
  ++uses;
  std::vector<Veil>& veils = Veils();
  const unsigned generation = Window::rendererGeneration();
  for (Veil& veil : veils) {
    if (veil.owner == renderer && veil.generation == generation && veil.width == width &&
        veil.height == height && veil.rgb == rgb) {
      veil.lastUsed = uses;
      return veil.texture;
    }
  }
  if (veils.size() >= kVeilsKept) {
    auto oldest = std::min_element(veils.begin(), veils.end(), [](const Veil& a, const Veil& b) {
      return a.lastUsed < b.lastUsed;
    });
    Forget(*oldest);
    veils.erase(oldest);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
  void* pixels = nullptr;
  int pitch = 0;
  if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture != nullptr) {
      SDL_DestroyTexture(texture);
    }
    return nullptr;
  }
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    std::fill_n(row, width, rgb);
  }
  SDL_UnlockTexture(texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  veils.push_back({renderer, generation, width, height, rgb, texture, uses});
  return texture;
}

// Lays `color` over the frame's pixels in `area` through a veil; false when there is none.
bool CopyVeil(SDL_Renderer* renderer, int frameWidth, int frameHeight, Rect area, SDL_Color color) {
  const int left = std::clamp(static_cast<int>(area.x), 0, frameWidth);
  const int top = std::clamp(static_cast<int>(area.y), 0, frameHeight);
  const int right = std::clamp(static_cast<int>(area.x + area.width), 0, frameWidth);
  const int bottom = std::clamp(static_cast<int>(area.y + area.height), 0, frameHeight);
  if (right <= left || bottom <= top) {
    return true;  // nothing of it on the frame
  }
  const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | Uint32{color.b};
  SDL_Texture* veil = VeilFor(renderer, frameWidth, frameHeight, rgb);
  if (veil == nullptr) {
    return false;
  }
  const SDL_Rect pixels{left, top, right - left, bottom - top};
  SDL_SetTextureAlphaMod(veil, color.a);
  SDL_RenderCopy(renderer, veil, &pixels, &pixels);
  return true;
}

// Draws the triangles (in frame pixels, inside `box`) opaque into the scratch pictures,
// halves them down to the frame's resolution, fading them by `color`'s alpha on the way, and
// lays the result over the frame. The frame is the render target again afterwards.
void DrawSmoothed(Painter& painter, const Offscreen& scratch, const PixelBox& box,
                  std::vector<PaintVertex> triangles, Color color) {
  SDL_Renderer* renderer = painter.renderer();
  SDL_Texture* const frame = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, scratch.levels[0]);
  // Transparent, but of the line's colour, so that filtered edges do not darken.
  const SDL_Rect fine{0, 0, box.width * kScale, box.height * kScale};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), 0);
  SDL_RenderFillRect(renderer, &fine);
  const Vector2 origin{static_cast<float>(box.x), static_cast<float>(box.y)};
  for (PaintVertex& vertex : triangles) {
    vertex.position = (vertex.position - origin) * static_cast<float>(kScale);
    vertex.color.a = 1.0f;
  }
  // Opaque, so overlapping pieces leave the same colour however often they overlap.
  painter.DrawPixelTriangles(triangles, nullptr, Blend::Replace);
  for (int level = 1; level <= kHalvings; ++level) {
    SDL_SetRenderTarget(renderer, scratch.levels[level]);
    const Color fade = Color::White().WithAlpha(level == kHalvings ? color.a : 1.0f);
    painter.DrawPixelImage(scratch.levels[level - 1], LevelRect(box, level - 1),
                           LevelRect(box, level), fade, Blend::Replace);
  }
  SDL_SetRenderTarget(renderer, frame);
  const Rect onFrame{origin.x, origin.y, static_cast<float>(box.width),
                     static_cast<float>(box.height)};
  painter.DrawPixelImage(scratch.levels[kHalvings], LevelRect(box, kHalvings), onFrame);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Vector2 viewCentre, float orthographicSize)
    : renderer_(renderer), viewCentre_(viewCentre) {
  SDL_RendererInfo info;
  if (renderer_ != nullptr) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  if (orthographicSize > 0.0f && height_ > 0) {
    pixelsPerUnit_ = static_cast<float>(height_) / (2.0f * orthographicSize);
  }
}

Vector2 Painter::WorldToPixel(Vector2 world) const {
  const Vector2 offset = (world - viewCentre_) * pixelsPerUnit_;
  return {static_cast<float>(width_) * 0.5f + offset.x,
          static_cast<float>(height_) * 0.5f - offset.y};
}

Vector2 Painter::PixelToWorld(Vector2 pixel) const {
  const Vector2 offset{pixel.x - static_cast<float>(width_) * 0.5f,
                       static_cast<float>(height_) * 0.5f - pixel.y};
  return viewCentre_ + offset / pixelsPerUnit_;
}

void Painter::Clear(Color color) {
  if (renderer_ == nullptr) {
    return;
  }
  const SDL_Color c = ToSdl(color.WithAlpha(1.0f));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Painter::DrawQuad(const Quad& world, Color color) {
  DrawTexture(world, nullptr, {}, color);
}

void Painter::DrawSprite(const Quad& world, const Sprite& sprite, Color color) {
  SDL_Texture* texture = sprite ? sprite.Texture(renderer_) : nullptr;
  const Quad pixels = ToPixels(world);
  const std::optional<Rect> upright = UprightPixels(pixels);
  if (!upright && texture != nullptr && software_ && DrawTurnedSprite(pixels, sprite, color)) {
    return;
  }
  if (!upright || texture == nullptr) {
    DrawPixelQuad(pixels, upright, texture, {}, color, sprite.opaque());
    return;
  }
  // The software renderer filters and tints a picture anew in every frame, far slower than
  // it copies one: it gets the picture at its drawn size and colour instead, to copy as it is.
  const int width = static_cast<int>(upright->width);
  const int height = static_cast<int>(upright->height);
  const bool plain =
      width == sprite.width() && height == sprite.height() && color == Color::White();
  SDL_Texture* ready =
      software_ && !plain ? sprite.TextureAtSize(renderer_, width, height, color) : nullptr;
  if (ready != nullptr) {
    DrawPixelQuad(pixels, upright, ready, {}, Color::White(), sprite.opaque() && color.a >= 1.0f);
    return;
  }
  DrawPixelQuad(pixels, upright, texture, {}, color, sprite.opaque());
}

bool Painter::DrawTurnedSprite(const Quad& pixels, const Sprite& sprite, Color color) {
  // Only a turned rectangle, not mirrored nor sheared, is a picture turned about its centre.
  const Vector2 across = pixels[1] - pixels[0];
  const Vector2 up = pixels[3] - pixels[0];
  const float width = across.Length();
  const float height = up.Length();
  const bool rectangle = std::abs(across.x * up.x + across.y * up.y) < kOnGrid * (width + height) &&
                         (pixels[2] - pixels[1] - up).Length() < kOnGrid;
  // Pixel rows run downwards: unmirrored, the picture's up is a quarter turn anticlockwise
  // on the screen from its across.
  const bool unmirrored = across.x * up.y - across.y * up.x < 0.0f;
  if (!rectangle || !unmirrored || width < 1.0f || height < 1.0f) {
    return false;
  }
  SDL_Texture* ready = sprite.TextureAtSize(renderer_, static_cast<int>(std::lround(width)),
                                            static_cast<int>(std::lround(height)), color);
  if (ready == nullptr) {
    return false;
  }
  const Vector2 centre = (pixels[0] + pixels[2]) * 0.5f;
  const SDL_FRect to{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
  // SDL turns clockwise on the screen, from the picture's across to the screen's x axis.
  const double degrees = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
  SDL_SetTextureBlendMode(ready, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, ready, nullptr, &to, degrees, nullptr, SDL_FLIP_NONE);
  trianglesDrawn_ += 2;
  return true;
}

void Painter::DrawTexture(const Quad& world, SDL_Texture* texture, Rect source, Color color,
                          bool opaque) {
  const Quad pixels = ToPixels(world);
  DrawPixelQuad(pixels, UprightPixels(pixels), texture, source, color, opaque);
}

void Painter::DrawPixelTexture(const Quad& pixels, SDL_Texture* texture, Rect source, Color color) {
  DrawPixelQuad(pixels, UprightPixels(pixels), texture, source, color, false);
}

Quad Painter::ToPixels(const Quad& world) const {
  return {WorldToPixel(world[0]), WorldToPixel(world[1]), WorldToPixel(world[2]),
          WorldToPixel(world[3])};
}

std::optional<Rect> Painter::UprightPixels(const Quad& pixels) {
  // Pixel rows run downwards: the picture's lower edge has the larger y.
  const bool upright = std::abs(pixels[0].y - pixels[1].y) < kOnGrid &&
                       std::abs(pixels[2].y - pixels[3].y) < kOnGrid &&
                       std::abs(pixels[0].x - pixels[3].x) < kOnGrid &&
                       std::abs(pixels[1].x - pixels[2].x) < kOnGrid && pixels[1].x > pixels[0].x &&
                       pixels[0].y > pixels[3].y;
  if (!upright) {
    return std::nullopt;
  }
  // The pixels whose centres the quad covers, as the triangles would fill them.
  const float left = std::ceil(pixels[0].x - 0.5f);
  const float right = std::ceil(pixels[1].x - 0.5f);
  const float top = std::ceil(pixels[3].y - 0.5f);
  const float bottom = std::ceil(pixels[0].y - 0.5f);
  return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void Painter::DrawPixelQuad(const Quad& pixels, std::optional<Rect> upright, SDL_Texture* texture,
                            Rect source, Color color, bool opaque) {
  if (renderer_ == nullptr) {
    return;
  }
  if (!upright) {
    const auto vertices = QuadVertices(pixels, texture, source, color);
    Submit(vertices, false, texture, kQuadIndices);
    return;
  }
  if (upright->width <= 0.0f || upright->height <= 0.0f) {
    return;
  }
  const Blend blend = opaque && color.a >= 1.0f ? Blend::Replace : Blend::Alpha;
  if (texture != nullptr) {
    DrawPixelImage(texture, source, *upright, color, blend);
    return;
  }
  const SDL_Color c = ToSdl(color);
  const bool largeVeil = software_ && c.a < 255 && upright->width * upright->height >= kVeilArea &&
                         SDL_GetRenderTarget(renderer_) == nullptr;
  if (largeVeil && CopyVeil(renderer_, width_, height_, *upright, c)) {
    trianglesDrawn_ += 2;
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect rect{upright->x, upright->y, upright->width, upright->height};
  SDL_RenderFillRectF(renderer_, &rect);
  trianglesDrawn_ += 2;
}

void Painter::DrawTriangles(std::span<const PaintVertex> world, SDL_Texture* texture) {
  Submit(world.first(world.size() / 3 * 3), true, texture, {});
}

void Painter::DrawPixelTriangles(std::span<const PaintVertex> pixels, SDL_Texture* texture,
                                 Blend blend) {
  Submit(pixels.first(pixels.size() / 3 * 3), false, texture, {}, blend);
}

void Painter::DrawPixelImage(SDL_Texture* texture, Rect source, Rect pixels, Color color,
                             Blend blend) {
  if (renderer_ == nullptr || texture == nullptr) {
    return;
  }
  const SDL_Color tint = ToSdl(color);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, ToSdl(blend));
  const SDL_Rect from{
      static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
      static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
  const SDL_FRect to{pixels.x, pixels.y, pixels.width, pixels.height};
  const bool whole = source.width <= 0.0f || source.height <= 0.0f;
  SDL_RenderCopyF(renderer_, texture, whole ? nullptr : &from, &to);
  // The texture's tint and blending are its own state: left plain for whoever draws it next.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  trianglesDrawn_ += 2;
}

void Painter::DrawSmoothTriangles(std::vector<PaintVertex> world, Color color) {
  if (renderer_ == nullptr || world.size() < 3) {
    return;
  }
  world.resize(world.size() / 3 * 3);
  for (PaintVertex& vertex : world) {
    vertex.position = WorldToPixel(vertex.position);
  }
  const PixelBox box = BoxAround(world, width_, height_);
  if (box.width <= 0 || box.height <= 0) {
    return;  // off screen
  }
  const Offscreen* scratch = ReserveOffscreen(renderer_, box.width, box.height);
  if (scratch == nullptr) {
    DrawPixelTriangles(world);  // straight onto the frame, with hard edges
    return;
  }
  DrawSmoothed(*this, *scratch, box, std::move(world), color);
}

std::array<PaintVertex, 4> Painter::QuadVertices(const Quad& corners, SDL_Texture* texture,
                                                 Rect source, Color color) const {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
  int textureWidth = 0;
  int textureHeight = 0;
  if (texture != nullptr && source.width > 0.0f && source.height > 0.0f &&
      SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) == 0 &&
      textureWidth > 0 && textureHeight > 0) {
    u0 = source.x / static_cast<float>(textureWidth);
    v0 = source.y / static_cast<float>(textureHeight);
    u1 = (source.x + source.width) / static_cast<float>(textureWidth);
    v1 = (source.y + source.height) / static_cast<float>(textureHeight);
  }
  // Texture rows run downwards: the picture's lower edge is the source's last row.
  return {PaintVertex{corners[0], color, {u0, v1}}, PaintVertex{corners[1], color, {u1, v1}},
          PaintVertex{corners[2], color, {u1, v0}}, PaintVertex{corners[3], color, {u0, v0}}};
}

void Painter::Submit(std::span<const PaintVertex> vertices, bool inWorld, SDL_Texture* texture,
                     std::span<const int> indices, Blend blend) {
  if (renderer_ == nullptr || vertices.empty()) {
    return;
  }
  std::vector<SDL_Vertex>& sdl = Scratch();
  sdl.clear();
  for (const PaintVertex& vertex : vertices) {
    const Vector2 pixel = inWorld ? WorldToPixel(vertex.position) : vertex.position;
    sdl.push_back({{pixel.x, pixel.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
  }
  const SDL_BlendMode mode = ToSdl(blend);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, mode);
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, texture, sdl.data(), static_cast<int>(sdl.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  trianglesDrawn_ += static_cast<int>(indices.empty() ? sdl.size() : indices.size()) / 3;
}

}  // namespace engine
