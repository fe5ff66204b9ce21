/*
 * Decides whether a frame needs drawing, draws it and presents it, or writes it to a PNG instead.
 * OnRender compares the scene's fingerprint with that of the last presented frame and calls
 * DrawFrame only when they differ, when there is none or when a repaint is asked for. SaveFramePng
 * shares DrawFrame but leaves the presented fingerprint and count alone, as it presents nothing.
 */
#include "platform/render/Graphics.h"

#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/DrawState.h"
#include "platform/render/Drawable.h"
#include "platform/device/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Painter.h"
#include "platform/core/Transform.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

// What the screen shows when the scene has no camera.
constexpr Color kNoCameraColor = Color::Black();

}  // namespace

SDL_Renderer* Graphics::Target() {
  const Window* window = Engine::Current().FindSystem<Window>();
  return window != nullptr ? window->renderer() : nullptr;
}

void Graphics::OnRender() {
  auto* window = Engine::Current().FindSystem<Window>();
  if (window == nullptr || window->renderer() == nullptr) {
    return;
  }
  const std::optional<std::uint64_t> state = FrameState();
  // Asked before the test, so the short-circuit below cannot skip the call.
  const bool repaint = window->TakeRepaintRequest();
  // The check that state holds a value matters: two empty optionals compare equal, which would
  // skip frames whose look is unknown.
  if (state && state == presentedState_ && !repaint) {
    return;
  }
  DrawFrame();
  SDL_RenderPresent(window->renderer());
  ++framesPresented_;
  presentedState_ = state;
}

std::optional<std::uint64_t> Graphics::FrameState() {
  DrawState state;
  state.Add(Screen::width());
  state.Add(Screen::height());
  if (const Camera* camera = Camera::main()) {
    state.Add(camera->transform().position());
    state.Add(camera->orthographicSize());
    state.Add(camera->backgroundColor());
  }
  for (Drawable* drawable : DrawOrder::Collect(Engine::Current().ActiveScene())) {
    // The address goes in too, so swapping one drawable for another, or changing their order,
    // alters the fingerprint even if their own states match.
    state.Add(drawable);
    if (!drawable->AddDrawState(state)) {
      return std::nullopt;
    }
  }
  return state.value();
}

bool Graphics::DrawFrame() {
  SDL_Renderer* renderer = Target();
  if (renderer == nullptr) {
    return false;
  }
  const Camera* camera = Camera::main();
  lastTriangleCount_ = 0;
  if (camera == nullptr) {
    Painter(renderer, {}, 1.0f).Clear(kNoCameraColor);
    return true;
  }
  Painter painter(renderer, camera->transform().position().xy(), camera->orthographicSize());
  const std::vector<Drawable*> drawables = DrawOrder::Collect(Engine::Current().ActiveScene());
  // What lies under an opaque picture over the whole frame would only be painted over.
  size_t first = drawables.size();
  // Searches from the front of the picture backwards. If the fourth of five covers the target,
  // first goes 5, 4 and stops, then steps down to 3, and only indices 3 and 4 are drawn. Reaching
  // 0 means nothing covers, so the background is needed.
  while (first > 0 && !drawables[first - 1]->CoversTarget(painter)) {
    --first;
  }
  if (first == 0) {
    painter.Clear(camera->backgroundColor());
  } else {
    --first;
  }
  for (size_t i = first; i < drawables.size(); ++i) {
    drawables[i]->Draw(painter);
  }
  lastTriangleCount_ = painter.trianglesDrawn();
  return true;
}

bool Graphics::SaveFramePng(const std::string& path) {
  if (!DrawFrame()) {
    Log::Error("Cannot save a frame to " + path + ": no window is open");
    return false;
  }
  SDL_Renderer* renderer = Target();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (frame == nullptr) {
    Log::Error("Cannot save a frame to " + path + ": " + SDL_GetError());
    return false;
  }
  // Reads the back buffer just drawn; it must happen before any present, after which SDL no longer
  // guarantees the contents.
  bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                                    frame->pitch) == 0 &&
               IMG_SavePNG(frame, path.c_str()) == 0;
  if (!saved) {
    Log::Error("Cannot save a frame to " + path + ": " + SDL_GetError());
  }
  SDL_FreeSurface(frame);
  return saved;
}

}  // namespace engine
