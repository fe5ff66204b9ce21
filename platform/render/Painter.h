#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

// One corner of a triangle handed to the painter.
struct PaintVertex {
  // World units (DrawTriangles) or target pixels (DrawPixelTriangles).
  Vector2 position;
  Color color = Color::White();
  // Texture coordinates from 0 to 1 across the whole texture, origin at its top-left texel
  // (SDL's convention); ignored when nothing is textured.
  Vector2 uv;
};

// Four corners of a quad. Whatever the space, corner 0 shows the lower-left of the picture,
// then lower-right, upper-right, upper-left.
using Quad = std::array<Vector2, 4>;

// How what is drawn meets what the target already holds.
enum class Blend {
  Alpha,    // laid over it, weighted by alpha
  Replace,  // written in its place, alpha included
};

// The one drawing layer over SDL_Renderer for a frame: world renderers and the UI both draw
// through it. It knows the active camera's world-to-pixel mapping (view centre, half height
// in world units, the render target's size) and sends triangles through SDL_RenderGeometry
// and upright pictures through SDL's copy, blending by alpha unless told otherwise; colours
// multiply the texture, and a colour's alpha fades it.
//
// A quad that lands upright and unmirrored on the target's pixel grid is a picture stretched
// over a rectangle, or a filled rectangle: it goes through the copy (or the fill), which every
// renderer does fast and which filters by the texture's scale mode, tinted only when its
// colour is not white and blended only when something of it is see-through. Turned and
// mirrored quads, fills and fans keep the triangles, but for two costs of the software
// renderer, which has no graphics card to lean on: a large see-through fill is laid down as
// a copy of a plain picture of its colour, and a turned sprite through its turned copy.
//
// Two spaces are used:
//   world  - world units, y up, the camera's view centre in the middle of the target;
//   pixels - the render target's pixels, origin at the top-left corner, y down (SDL's).
class Painter {
 public:
  // A painter over `renderer` showing the world around `viewCentre`, `orthographicSize`
  // world units from the centre to the top edge.
  Painter(SDL_Renderer* renderer, Vector2 viewCentre, float orthographicSize);

  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  // The render target's size in pixels.
  [[nodiscard]] int pixelWidth() const { return width_; }
  [[nodiscard]] int pixelHeight() const { return height_; }
  // Target pixels per world unit.
  [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }

  // World point to target pixel (top-left origin), and back.
  [[nodiscard]] Vector2 WorldToPixel(Vector2 world) const;
  [[nodiscard]] Vector2 PixelToWorld(Vector2 pixel) const;

  // Fills the whole target with an opaque colour.
  void Clear(Color color);
  // An untextured quad in world space.
  void DrawQuad(const Quad& world, Color color);
  // A sprite's whole picture on a world-space quad; an empty sprite draws an untextured quad.
  void DrawSprite(const Quad& world, const Sprite& sprite, Color color);
  // A texture region on a world-space quad. `source` is in texture pixels with its x and y
  // at the region's top-left corner (as SDL counts texture pixels); a zero-sized source
  // takes the whole texture. A null texture draws an untextured quad. An `opaque` texture
  // has no see-through texel: with an opaque colour it is written without blending.
  void DrawTexture(const Quad& world, SDL_Texture* texture, Rect source, Color color,
                   bool opaque = false);
  // The same with the corners given in target pixels.
  void DrawPixelTexture(const Quad& pixels, SDL_Texture* texture, Rect source, Color color);

  // Triangles, three vertices each (a trailing incomplete one is ignored), in world space.
  void DrawTriangles(std::span<const PaintVertex> world, SDL_Texture* texture = nullptr);
  // The same in target pixels. The software renderer draws two triangles that make an
  // upright rectangle as one filled rectangle, blending by alpha even when told to replace:
  // replacing is exact there for opaque colours only.
  void DrawPixelTriangles(std::span<const PaintVertex> pixels, SDL_Texture* texture = nullptr,
                          Blend blend = Blend::Alpha);

  // A texture region stretched onto an upright rectangle of target pixels (x and y at its
  // top-left corner). Unlike the triangles it goes through SDL's copy, which filters by the
  // texture's scale mode in every renderer: the software renderer's triangles always take
  // the nearest texel. `source` is as for DrawTexture; it counts as two triangles.
  void DrawPixelImage(SDL_Texture* texture, Rect source, Rect pixels, Color color = Color::White(),
                      Blend blend = Blend::Alpha);

  // Opaque triangles in world space (three vertices each) drawn as one smooth, see-through
  // piece: they go into an offscreen picture at four times the frame's resolution, which is
  // scaled down and laid over the frame once, faded by `color`'s alpha. So edges are
  // anti-aliased, and triangles that overlap leave neither a seam nor a darker spot. The
  // vertices give the colours; `color` also tints the transparent edge, so that it does not
  // darken. Where the renderer cannot draw into textures they go straight onto the frame.
  void DrawSmoothTriangles(std::vector<PaintVertex> world, Color color);

  // Triangles sent to the renderer by this painter so far.
  [[nodiscard]] int trianglesDrawn() const { return trianglesDrawn_; }

 private:
  [[nodiscard]] Quad ToPixels(const Quad& world) const;
  // The target pixels an upright, unmirrored quad covers, or nothing for any other quad.
  [[nodiscard]] static std::optional<Rect> UprightPixels(const Quad& pixels);
  // The software renderer turns a picture faster through its turned copy than through
  // triangles, sampling the nearest texel as they do: a sprite on a turned, unmirrored
  // rectangle of target pixels goes that way, at its drawn size and colour. False when the
  // quad is no such rectangle or that picture cannot be had (nothing drawn then).
  bool DrawTurnedSprite(const Quad& pixels, const Sprite& sprite, Color color);
  // A quad in target pixels: copied or filled onto its pixels when upright, else triangles.
  void DrawPixelQuad(const Quad& pixels, std::optional<Rect> upright, SDL_Texture* texture,
                     Rect source, Color color, bool opaque);
  std::array<PaintVertex, 4> QuadVertices(const Quad& corners, SDL_Texture* texture, Rect source,
                                          Color color) const;
  void Submit(std::span<const PaintVertex> vertices, bool inWorld, SDL_Texture* texture,
              std::span<const int> indices, Blend blend = Blend::Alpha);

  SDL_Renderer* renderer_ = nullptr;
  Vector2 viewCentre_;
  int width_ = 0;
  int height_ = 0;
  float pixelsPerUnit_ = 1.0f;
  bool software_ = false;
  int trianglesDrawn_ = 0;
};

}  // namespace engine
