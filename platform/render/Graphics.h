#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/EngineSystem.h"

struct SDL_Renderer;

namespace engine {

// Draws each frame into the Window's renderer: clears with the main camera's background
// colour, draws the drawables (sprite and line renderers, world labels, UI canvases) in their
// one drawing order, and presents. Nothing under an opaque picture that covers the whole
// frame is drawn, not even the background colour. A frame that would look exactly like the
// one last presented (same camera, screen and draw state of every drawable) is neither drawn
// nor presented, unless the window asks to be painted again. Without an open window it draws
// nothing. The Window makes this system when it opens.
class Graphics : public EngineSystem {
 public:
  // Draws and presents the frame, unless it would show what the window shows already.
  void OnRender();

  // Draws the current scene into the back buffer without presenting it; false when there
  // is no window to draw into.
  bool DrawFrame();
  // Draws the current scene and writes it as a PNG file; false (and logged) on failure.
  bool SaveFramePng(const std::string& path);

  // Triangles sent to the renderer by the last frame drawn.
  [[nodiscard]] int lastTriangleCount() const { return lastTriangleCount_; }
  // Frames presented so far.
  [[nodiscard]] int framesPresented() const { return framesPresented_; }

 private:
  static SDL_Renderer* Target();
  // The fingerprint of the frame the scene would draw now; nothing when a drawable cannot
  // tell what it will draw.
  [[nodiscard]] static std::optional<std::uint64_t> FrameState();

  int lastTriangleCount_ = 0;
  int framesPresented_ = 0;
  std::optional<std::uint64_t> presentedState_;
};

}  // namespace engine
