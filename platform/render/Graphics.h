#pragma once

#include <string>

#include "platform/core/EngineSystem.h"

struct SDL_Renderer;

namespace engine {

// Draws each frame into the Window's renderer: clears with the main camera's background
// colour, draws the drawables (sprite and line renderers, world labels, UI canvases) in their
// one drawing order, and presents. Nothing under an opaque picture that covers the whole
// frame is drawn, not even the background colour. Without an open window it draws nothing. The Window makes
// this system when it opens.
class Graphics : public EngineSystem {
 public:
  // Draws and presents the frame.
  void OnRender();

  // Draws the current scene into the back buffer without presenting it; false when there
  // is no window to draw into.
  bool DrawFrame();
  // Draws the current scene and writes it as a PNG file; false (and logged) on failure.
  bool SaveFramePng(const std::string& path);

  // Triangles sent to the renderer by the last frame drawn.
  [[nodiscard]] int lastTriangleCount() const { return lastTriangleCount_; }

 private:
  static SDL_Renderer* Target();

  int lastTriangleCount_ = 0;
};

}  // namespace engine
