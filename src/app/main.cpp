#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/sdl/SdlLibraries.h"

#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    engine::sdl::SdlLibraries::prepareProcess();
#if defined(__GLIBC__)
    // Pictures are rasterised on worker threads into large buffers that are freed soon after. glibc would
    // keep that memory in each thread's own pool and raise its threshold for handing big blocks straight
    // back to the system; a fixed threshold and two pools keep the game's footprint near what it uses.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
    app::CommandLine::Result parsed = app::CommandLine::parse(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "lanestrike: " << parsed.error << "\nTry 'lanestrike --help' for the options.\n";
        return app::App::badInput;
    }
    if (parsed.options.help) {
        std::cout << app::CommandLine::usage();
        return app::App::done;
    }
    return app::App(std::move(parsed.options), std::cout, std::cerr).run();
}
