#include <SDL.h>

#include <vector>

/// What any screen that moves at all must cost: one texture over the whole window, blended and drawn anew at
/// sixty frames a second, with the game's renderer and pacing. Says when its first frame is shown, and runs
/// until it is ended.
int main() {
  constexpr int kWidth = 720;
  constexpr int kHeight = 1280;
  constexpr Uint64 kShortestFrameMs = 16;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      !(window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                  SDL_WINDOW_OPENGL)) ||
      !(renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC))) {
    SDL_Log("%s", SDL_GetError());
    return 1;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  std::vector<Uint32> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = 0x80000000u | (x * 255 / kWidth) << 8 | y % 256;
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * sizeof(Uint32));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (Uint64 frames = 0, last = SDL_GetTicks64();; ++frames) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    SDL_SetRenderDrawColor(renderer, 0x26, 0x12, 0x2A, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (frames == 0) SDL_Log("first frame");
    const Uint64 spent = SDL_GetTicks64() - last;
    if (spent < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - spent));
    last = SDL_GetTicks64();
  }
}
