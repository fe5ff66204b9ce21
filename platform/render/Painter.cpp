#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/render/Sprite.h"

namespace engine {
namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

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

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Vector2 viewCentre, float orthographicSize)
    : renderer_(renderer), viewCentre_(viewCentre) {
  if (renderer_ != nullptr) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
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
  DrawTexture(world, sprite ? sprite.Texture(renderer_) : nullptr, {}, color);
}

void Painter::DrawTexture(const Quad& world, SDL_Texture* texture, Rect source, Color color) {
  const auto vertices = QuadVertices(world, texture, source, color);
  Submit(vertices, true, texture, kQuadIndices);
}

void Painter::DrawPixelTexture(const Quad& pixels, SDL_Texture* texture, Rect source, Color color) {
  const auto vertices = QuadVertices(pixels, texture, source, color);
  Submit(vertices, false, texture, kQuadIndices);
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
  const SDL_Rect from{static_cast<int>(source.x), static_cast<int>(source.y),
                      static_cast<int>(source.width), static_cast<int>(source.height)};
  const SDL_FRect to{pixels.x, pixels.y, pixels.width, pixels.height};
  const bool whole = source.width <= 0.0f || source.height <= 0.0f;
  SDL_RenderCopyF(renderer_, texture, whole ? nullptr : &from, &to);
  trianglesDrawn_ += 2;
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
