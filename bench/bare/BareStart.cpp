// The floor of the start benchmark: the least a program can do to show a first frame of text
// on this machine. It opens an SDL window and renderer, opens the UI font, draws one text,
// presents it and quits, as the game does on the way to its first frame.

#include <SDL.h>
#include <SDL_ttf.h>

int main(int /*argc*/, char* /*argv*/[]) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        960, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  TTF_Font* font = TTF_OpenFont(WORDWHEEL_DEFAULT_FONT, 64);
  if (renderer == nullptr || font == nullptr) {
    return 1;
  }
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Word Wheel", SDL_Color{255, 255, 255, 255});
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
  SDL_SetRenderDrawColor(renderer, 27, 42, 107, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect where{40, 400, text->w, text->h};
  SDL_RenderCopy(renderer, texture, nullptr, &where);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
