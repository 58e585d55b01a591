#include <SDL.h>

/// Shows one empty frame with the game's renderer, says so, and waits to be ended.
int main() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(720, 1280, SDL_WINDOW_OPENGL, &window, &renderer) != 0) {
    SDL_Log("%s", SDL_GetError());
    return 1;
  }
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_Log("first frame");
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
  SDL_Quit();
}
