/*
 * Owns the SDL window and its renderer, and turns SDL's events into engine calls. Open starts the
 * video subsystem, makes the window and then the renderer, and Close undoes this in reverse.
 * PumpEvents empties the queue: a quit goes to the engine, window events go to HandleWindowEvent,
 * and the rest goes to ForwardPointer, which hands mouse and finger input to Input. A repaint is
 * only noted as a flag, which waits until TakeRepaintRequest collects it.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"

namespace engine {
namespace {

// Shared by every Window. It starts at 1, so the 0 in a new TextRasterizer entry does not pass for
// a live renderer.
unsigned generation = 1;

// SDL numbers buttons from 1 (left, middle, right); Input numbers them 0 left, 1 right,
// 2 middle.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Marks a button that Input has no number for; ForwardPointer drops its events.
      return -1;
  }
}

}  // namespace

unsigned Window::rendererGeneration() {
  return generation;
}

Window::~Window() {
  Close();
}

bool Window::Open(const WindowOptions& options) {
  headless_ = options.headless;
  if (headless_) {
    // SDL picks its video driver while it starts, so the hint has to come before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (headless_) {
    flags |= SDL_WINDOW_HIDDEN;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (window_ == nullptr) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    return false;
  }
  if (!headless_) {
    // Presenting waits for the display's refresh where the renderer can.
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // Reached in two cases: a headless window, which skips the accelerated renderer, and a real one
  // whose accelerated renderer could not be made.
  if (renderer_ == nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    // Takes down the window and the video subsystem again, so that IsOpen is false after this
    // failure.
    Close();
    return false;
  }
  ++generation;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SyncScreenSize();
  Engine::Current().System<Input>();
  Engine::Current().System<Graphics>();
  return true;
}

void Window::Close() {
  // The renderer goes before the window it draws to. Both pointers are cleared, so the
  // destructor's call after an explicit Close does nothing.
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    ++generation;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

Vector2 Window::PixelSize() const {
  int w = 0;
  int h = 0;
  if (renderer_ != nullptr) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

int Window::pixelWidth() const {
  return static_cast<int>(PixelSize().x);
}

int Window::pixelHeight() const {
  return static_cast<int>(PixelSize().y);
}

void Window::SyncScreenSize() {
  // Without a renderer the size would read as 0 by 0, so Screen keeps the one it has.
  if (renderer_ != nullptr) {
    Screen::SetSize(pixelWidth(), pixelHeight());
  }
}

bool Window::TakeRepaintRequest() {
  // Reading clears the request, so several events between two calls lead to one repaint. The flag
  // starts as true, which makes the first call ask for a painting.
  const bool requested = repaintRequested_;
  repaintRequested_ = false;
  return requested;
}

void Window::PumpEvents() {
  if (window_ == nullptr) {
    return;
  }
  constexpr Uint32 kUnseen = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  // A headless window is hidden by design and must be left out, or it could wait here without end.
  if (!headless_ && (SDL_GetWindowFlags(window_) & kUnseen) != 0) {
    // Given nullptr, SDL leaves the event in the queue, so the loop below still handles it.
    SDL_WaitEvent(nullptr);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      Engine::Current().RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event);
    } else {
      ForwardPointer(event);
    }
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Engine::Current().NotifyFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Engine::Current().NotifyFocus(false);
      break;
    // SDL sends this for any change of size, whether by the user or by a call, so the separate
    // resized event needs no case.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SyncScreenSize();
      repaintRequested_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      repaintRequested_ = true;
      break;
    default:
      break;
  }
}

void Window::ForwardPointer(const SDL_Event& event) {
  using Kind = PointerEvent::Kind;
  using Source = PointerEvent::Source;
  Input& input = Engine::Current().System<Input>();
  const float width = static_cast<float>(pixelWidth());
  const float height = static_cast<float>(pixelHeight());
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; their mouse echoes would count twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || ButtonIndex(event.button.button) < 0) {
        return;
      }
      input.Queue(
          {event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, Source::Mouse,
           ButtonIndex(event.button.button),
           ToScreenPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) {
        return;
      }
      // A move belongs to no button, hence the -1.
      input.Queue(
          {Kind::Move, Source::Mouse, -1,
           ToScreenPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Any finger event that is neither down nor up is a motion here, because the case labels let
      // in just these three. With 1080 by 1920 pixels, a finger at (0.5, 0.25) lands at (540,
      // 1440), as y is turned to count from the bottom.
      const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                        : event.type == SDL_FINGERUP ? Kind::Release
                                                     : Kind::Move;
      // Finger positions come as fractions of the window, from its top-left corner.
      input.Queue({kind,
                   Source::Touch,
                   static_cast<int>(event.tfinger.fingerId),
                   {event.tfinger.x * width, (1.0f - event.tfinger.y) * height}});
      return;
    }
    default:
      return;
  }
}

Vector2 Window::ToScreenPixels(float x, float y) const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  // Mouse positions come in window units, which differ from pixels on a high-density display. For
  // a 540 by 960 window with 1080 by 1920 pixels both scales are 2, and (100, 200) becomes (200,
  // 1920 - 400) = (200, 1520). A window size of 0 falls back to a scale of 1 instead of dividing
  // by it.
  const float scaleX =
      windowWidth > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(windowWidth) : 1.0f;
  const float scaleY = windowHeight > 0
                           ? static_cast<float>(pixelHeight()) / static_cast<float>(windowHeight)
                           : 1.0f;
  return {x * scaleX, static_cast<float>(pixelHeight()) - y * scaleY};
}

}  // namespace engine
