/*
 * Opens an SDL window with its renderer, passes the drawable size on to Screen and turns SDL
 * events into engine calls. Close, which the destructor also runs, undoes a successful Open. A
 * counter shared by all windows moves whenever a renderer is created or destroyed.
 */
#include "platform/Window.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace engine {
namespace {

// Destroying a renderer frees its textures, so a texture made under an older number may be gone.
// One open and close takes it from 1 to 3.
unsigned generation = 1;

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
    // SDL picks its video driver during initialisation, so the hint has to come first.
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
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  }
  // Reached when headless, or when no accelerated renderer could be made.
  if (renderer_ == nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  ++generation;
  // SDL's default mode is none, which ignores alpha in fills and lines.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SyncScreenSize();
  Engine::Current().System<Graphics>();
  return true;
}

void Window::Close() {
  // The renderer goes before its window; nulling both pointers makes a second call do nothing.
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

// Counts output pixels, which can exceed the window's size on a high-DPI display; 0 without a
// renderer.
int Window::pixelWidth() const {
  int w = 0;
  int h = 0;
  if (renderer_ != nullptr) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  return w;
}

int Window::pixelHeight() const {
  int w = 0;
  int h = 0;
  if (renderer_ != nullptr) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  return h;
}

void Window::SyncScreenSize() {
  if (renderer_ != nullptr) {
    Screen::SetSize(pixelWidth(), pixelHeight());
  }
}

void Window::OnInput() {
  if (window_ == nullptr) {
    return;
  }
  SDL_Event event;
  // Empties the queue in one call; event types not matched here are dropped.
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      Engine::Current().RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Engine::Current().NotifyFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Engine::Current().NotifyFocus(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          SyncScreenSize();
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace engine
