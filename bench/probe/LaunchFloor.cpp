// A program of SDL alone for BM_LaunchFloor: video started, a window and its renderer made as the game makes
// them, one picture drawn blended over a cleared window and shown, and the end. The renderer is SDL's choice
// unless SDL_RENDER_DRIVER names one; without it, SDL's software renderer as the game chooses on a machine
// without a graphics card.

#include "FloorFrame.h"

#include <SDL.h>

#include <cstdlib>

int main() {
    const char* named = std::getenv("SDL_RENDER_DRIVER");
    const bool openGl = named && *named;
    if (!openGl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Lanestrike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (openGl ? SDL_WINDOW_OPENGL : 0));
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, openGl ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE)
               : nullptr;
    if (!renderer) return 1;
    drawFloorFrame(*renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
