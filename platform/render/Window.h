#pragma once

#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Game";
  int width = 540;  // a portrait phone shape
  int height = 960;
  // With SDL's dummy video driver and the software renderer, for tests and the driver.
  bool headless = false;
};

// The SDL window and renderer. Pumps window events before each frame: closing asks the
// engine to quit, focus changes reach the components, size changes update Screen, and mouse
// and finger events go to Input in screen pixels from the lower-left corner. Opening it
// makes the Input and Graphics systems; Graphics draws and presents each frame.
class Window : public EngineSystem {
 public:
  Window() = default;
  ~Window() override;

  // Opens the window; returns false (and logs) when SDL cannot.
  bool Open(const WindowOptions& options);
  void Close();
  [[nodiscard]] bool IsOpen() const { return window_ != nullptr; }
  [[nodiscard]] bool IsHeadless() const { return headless_; }

  [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  // The drawable size in pixels.
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;

  // Handles every event waiting in SDL's queue; the engine calls it once a frame. While a
  // real window is minimised or hidden, nothing can be seen: it waits for an event first.
  void PumpEvents();
  // Whether the window asked to be painted again (it was shown, uncovered or resized) since
  // the last call.
  bool TakeRepaintRequest();

  // Changes whenever a renderer is made or destroyed, so that textures made for an earlier
  // renderer are known to be gone even if a new renderer reuses its address.
  [[nodiscard]] static unsigned rendererGeneration();

 private:
  [[nodiscard]] Vector2 PixelSize() const;
  void SyncScreenSize();
  void HandleWindowEvent(const SDL_Event& event);
  void ForwardPointer(const SDL_Event& event);
  // A window coordinate to screen pixels from the lower-left corner.
  [[nodiscard]] Vector2 ToScreenPixels(float x, float y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool headless_ = false;
  bool repaintRequested_ = true;
};

}  // namespace engine
