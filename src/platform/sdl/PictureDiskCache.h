#pragma once

#include "platform/sdl/SdlDeleter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine::sdl {

// Rasterised pictures kept on disk between runs, so that a start reads the pictures its first frame shows
// instead of rasterising them again. A file holds one picture at one size in one pixel layout, named by a hash of
// everything that made it and holding all of it, the SVG text included, so a file is used only for exactly the
// picture it was made from. A file that is short, damaged or made for something else is ignored (the picture is
// rasterised and the file written anew) and said in one log line. Files are written beside their place and
// renamed into it, so a reader never sees half of one, and two copies of the game may share the folder. The folder
// is kept under a bound: past it, the files used least lately go.
//
// Safe to use from several threads at once.
class PictureDiskCache {
public:
    // Room for the pictures of a few planets and the menu at 1920x1080 (a full-screen picture is 8 MB there):
    // a folder that holds less lets go of pictures a single session shows again.
    static constexpr std::uint64_t defaultBound = 256ull << 20;

    // What a picture is made from. `rasteriser` names the code that made it (its libraries' versions and the
    // game's own steps after them): another one may make other pixels.
    struct Key {
        std::string_view svg;
        int width = 0, height = 0;
        bool exact = false;               // stretched to exactly this size
        bool mirrorX = false, mirrorY = false;
        std::uint32_t opaqueFormat = 0;   // the layouts asked for opaque and translucent pictures (0: the rasteriser's)
        std::uint32_t translucentFormat = 0;
        std::uint32_t rasteriser = 0;
    };
    struct Found {
        SurfacePtr surface;
        bool opaque = false;
    };

    explicit PictureDiskCache(std::filesystem::path folder, std::uint64_t boundBytes = defaultBound);

    // The picture kept for the key, or nothing. `note` gets a line for the log when a file was there and was
    // not usable.
    std::optional<Found> load(const Key& key, std::string& note) const;
    // Where a picture's pixels go, given its size and layout: a 32-bit surface of that size, or none.
    using Place = std::function<SDL_Surface*(int width, int height, std::uint32_t format)>;
    // The same, read into the surface `place` gives (a texture's own pixels, say, so that the picture is not
    // held twice while it becomes one); whether it is opaque, or nothing when the file is not there or not
    // usable, or `place` gave no surface. The surface's pixels are then left undefined.
    std::optional<bool> loadInto(const Key& key, const Place& place, std::string& note) const;
    // Keeps the picture (a 32-bit surface) for the key, unless it alone would take a quarter of the bound;
    // whether it is now kept. `note` gets a line for the log when it cannot be written; the first such line only,
    // as every later write would fail alike.
    bool store(const Key& key, const SDL_Surface& picture, bool opaque, std::string& note);

    // The file that holds, or would hold, the picture for the key.
    std::filesystem::path fileFor(const Key& key) const;

private:
    // Brings the folder under its bound with room for `adding` more bytes, the files used least lately first.
    void makeRoom(std::uint64_t adding);

    std::filesystem::path folder_;
    std::uint64_t bound_;
    std::mutex lock_;
    std::optional<std::uint64_t> held_;   // bytes in the folder, counted at the first write
    std::uint64_t parts_ = 0;             // files this copy has begun to write
    bool writeFailed_ = false;
};

}  // namespace engine::sdl
