#pragma once

#include <SDL.h>

#include <vector>

// The one frame the floor benchmarks draw, as a first frame does: a 256×256 picture blended over a cleared
// window, and shown.
inline void drawFloorFrame(SDL_Renderer& renderer) {
    std::vector<Uint32> pixels(256 * 256, 0x80ff8800u);
    SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 256 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, 10, 10, 30, 255);
    SDL_RenderClear(&renderer);
    SDL_RenderCopy(&renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(&renderer);
    SDL_DestroyTexture(texture);
}
