// Loaded into the game by BM_Launch (LD_PRELOAD): when the first frame has been shown, writes the monotonic
// clock's time in nanoseconds on the file descriptor LANESTRIKE_BENCH_FD names. The game itself is unchanged.

#include <SDL.h>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" DECLSPEC void SDLCALL SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    static bool told = false;
    const char* fd = std::getenv("LANESTRIKE_BENCH_FD");
    if (told || !fd) return;
    told = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    const int out = std::atoi(fd);
    if (length > 0 && write(out, line, static_cast<size_t>(length)) == length) close(out);
}
