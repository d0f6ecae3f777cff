#include "platform/sdl/PictureDiskCache.h"

#include "platform/engine/Runtime.h"
#include "platform/sdl/SpriteCache.h"

#include "support/TestScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A folder of its own for each test, gone after it.
struct Folder {
    fs::path path;
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() / ("lanestrike-pictures-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const std::string orange = testscene::solidSvg("#ff8800", 20, 10);

sdl::PictureDiskCache::Key keyOf(const std::string& svg, int w = 8, int h = 4) {
    return {svg, w, h, true, false, false, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, 7};
}

// A w×h picture whose every pixel differs from its neighbours.
sdl::SurfacePtr picture(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = 0xff000000u | static_cast<Uint32>(y * 977 + x * 31);
    return s;
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch, static_cast<const char*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// A small target of the software renderer, in the window's layout.
struct SoftwareTarget {
    sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
    sdl::RendererPtr drawer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};

    SDL_Renderer& renderer() const { return *drawer; }
    // The texture drawn over the whole of the target, cleared to black: the pixels it shows.
    std::string pixels(SDL_Texture* texture) const {
        SDL_SetRenderDrawColor(drawer.get(), 0, 0, 0, 255);
        SDL_RenderClear(drawer.get());
        SDL_RenderCopy(drawer.get(), texture, nullptr, nullptr);
        SDL_RenderFlush(drawer.get());
        const auto* p = static_cast<const char*>(surface->pixels);
        return std::string(p, p + surface->pitch * surface->h);
    }
};

// A panel's art, opaque; the tests draw it large (1100×700).
Sprite panelArt() {
    return Sprite::make("panel", "<svg xmlns='http://www.w3.org/2000/svg' width='11' height='7'>"
                                 "<rect width='11' height='7' fill='#246'/><circle cx='5' cy='3' r='3' "
                                 "fill='#fc0'/></svg>", {11, 7});
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
}  // namespace

// A picture comes back exactly as it was kept, for exactly the key it was kept for: other art, another size,
// another layout or another rasteriser is another file.
TEST(PictureDiskCache, KeepsAPictureForExactlyWhatMadeIt) {
    const Folder folder("keys");
    sdl::PictureDiskCache cache(folder.path);
    const auto key = keyOf(orange);
    const sdl::SurfacePtr kept = picture(8, 4);
    std::string note;
    EXPECT_FALSE(cache.load(key, note)) << "nothing kept yet";
    cache.store(key, *kept, true, note);
    const auto found = cache.load(key, note);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->opaque);
    EXPECT_TRUE(samePixels(*found->surface, *kept));
    EXPECT_EQ(note, "");
    // A graphics card's pictures keep the rasteriser's layout and the art's proportions, a pixel off the size
    // asked for.
    auto card = keyOf(orange, 16, 8);
    card.exact = false;
    card.opaqueFormat = card.translucentFormat = 0;
    const sdl::SurfacePtr proportional = picture(16, 7, SDL_PIXELFORMAT_ABGR8888);
    cache.store(card, *proportional, false, note);
    const auto off = cache.load(card, note);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->opaque);
    EXPECT_TRUE(samePixels(*off->surface, *proportional));

    const std::string otherArt = testscene::solidSvg("#ff8801", 20, 10);
    auto otherRasteriser = key;
    otherRasteriser.rasteriser = 8;
    auto otherLayout = key;
    otherLayout.opaqueFormat = SDL_PIXELFORMAT_ARGB8888;
    auto mirrored = key;
    mirrored.mirrorX = true;
    for (const auto& other : {keyOf(otherArt), keyOf(orange, 9, 4), keyOf(orange, 8, 5), otherRasteriser, otherLayout, mirrored}) {
        EXPECT_NE(cache.fileFor(other), cache.fileFor(key));
        EXPECT_FALSE(cache.load(other, note));
    }
    EXPECT_EQ(note, "") << "another key is simply not there";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator{}), 2) << "no temporary files left";
}

// A file that is cut short, damaged, or made for something else is ignored with one line that names it, and the
// picture kept again over it is used.
TEST(PictureDiskCache, IgnoresBadFilesAndSaysSo) {
    const Folder folder("bad");
    sdl::PictureDiskCache cache(folder.path);
    const auto key = keyOf(orange);
    const sdl::SurfacePtr kept = picture(8, 4);
    std::string note;
    cache.store(key, *kept, true, note);
    const fs::path file = cache.fileFor(key);
    const std::string good = bytesOf(file);
    const std::size_t header = good.size() - orange.size() - 8 * 4 * 4;

    const auto otherArtSameLength = [&] {
        std::string bytes = good;
        bytes[header + orange.find("ff8800")] = 'e';   // a name shared by chance: the text kept is not the art's
        return bytes;
    };
    const auto madeBy = [&](char version) {
        std::string bytes = good;
        bytes[8] = version;   // the rasteriser's version follows the file's mark
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"empty", "", "cut short"},
        {"only part of its header", good.substr(0, 20), "cut short"},
        {"a pixel short", good.substr(0, good.size() - 1), "cut short"},
        {"a byte too many", good + "x", "longer than its picture"},
        {"another kind of file", "\x89PNG" + good.substr(4), "not one of the game's picture files"},
        {"another rasteriser", madeBy(9), "another version of the rasteriser"},
        {"other art", otherArtSameLength(), "made for another picture"},
        {"a changed pixel", good.substr(0, good.size() - 3) + "\x01" + good.substr(good.size() - 2), "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        note.clear();
        EXPECT_FALSE(cache.load(key, note));
        EXPECT_NE(note.find(file.string()), std::string::npos) << note;
        EXPECT_NE(note.find(c.why), std::string::npos) << note;
        cache.store(key, *kept, true, note);
        const auto again = cache.load(key, note);
        ASSERT_TRUE(again) << "kept anew over the bad file";
        EXPECT_TRUE(samePixels(*again->surface, *kept));
    }
}

// The folder stays under its bound: the files used least lately go first. Where nothing can be written, one line
// says so and the pictures are made as ever.
TEST(PictureDiskCache, StaysBoundedAndSurvivesAFolderItCannotWrite) {
    const Folder folder("bound");
    const sdl::SurfacePtr kept = picture(64, 64);
    const std::uint64_t fileBytes = 64 * 64 * 4 + 200;
    sdl::PictureDiskCache cache(folder.path, 4 * fileBytes);
    std::vector<std::string> arts;
    for (int i = 0; i < 10; ++i) arts.push_back(testscene::solidSvg("#00000" + std::to_string(i), 64, 64));
    std::string note;
    for (int i = 0; i < 10; ++i) {
        cache.store(keyOf(arts[i], 64, 64), *kept, true, note);
        ASSERT_TRUE(cache.load(keyOf(arts[0], 64, 64), note)) << "the first is used all along, and stays";
    }
    std::uintmax_t total = 0;
    for (const auto& f : fs::directory_iterator(folder.path)) total += f.file_size();
    EXPECT_LE(total, 4 * fileBytes);
    EXPECT_TRUE(cache.load(keyOf(arts[9], 64, 64), note)) << "the newest stays";
    EXPECT_FALSE(cache.load(keyOf(arts[1], 64, 64), note)) << "an old one went";
    const sdl::SurfacePtr huge = picture(128, 128);
    cache.store(keyOf(arts[0], 128, 128), *huge, true, note);
    EXPECT_FALSE(cache.load(keyOf(arts[0], 128, 128), note)) << "a picture of a quarter of the bound is not kept";
    EXPECT_TRUE(cache.load(keyOf(arts[0], 64, 64), note)) << "nor does it push the others out";
    EXPECT_EQ(note, "");

    const Folder blocked("blocked");
    writeBytes(blocked.path, "a file where the folder would be");
    sdl::PictureDiskCache nowhere(blocked.path / "pictures");
    nowhere.store(keyOf(arts[0], 64, 64), *kept, true, note);
    EXPECT_NE(note.find("cannot write pictures into"), std::string::npos) << note;
    note.clear();
    nowhere.store(keyOf(arts[1], 64, 64), *kept, true, note);
    EXPECT_EQ(note, "") << "said once";
}

// A start with the cache draws from it what an earlier start rasterised, pixel for pixel; a bad file costs a
// log line and a picture rasterised, never a missing one.
TEST(PictureDiskCache, ASpriteCacheReadsWhatAnEarlierStartKept) {
    Runtime runtime;
    const Folder folder("sprites");
    const SoftwareTarget target;
    ASSERT_TRUE(target.drawer) << SDL_GetError();
    const Sprite ring = Sprite::make("ring", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                             "<circle cx='5' cy='5' r='4' fill='#fff'/></svg>", {1, 1});
    const auto start = [&] {
        auto cache = std::make_unique<sdl::SpriteCache>(target.renderer(), true, std::nullopt, SDL_PIXELFORMAT_RGB888);
        cache->setLiveDrawing(true);
        cache->setDiskCache(std::make_shared<sdl::PictureDiskCache>(folder.path));
        return cache;
    };
    std::string drawn;
    {
        const auto first = start();
        drawn = target.pixels(first->get(ring, 30, 30, 1).texture);
    }
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(folder.path)) files.push_back(f.path());
    ASSERT_EQ(files.size(), 1u) << "the first start kept its picture";
    {
        const auto second = start();
        EXPECT_EQ(target.pixels(second->get(ring, 30, 30, 1).texture), drawn);
    }
    writeBytes(files[0], bytesOf(files[0]).substr(0, 100));
    {
        const auto third = start();
        const auto picture = third->get(ring, 30, 30, 1);
        EXPECT_FALSE(picture.standIn);
        EXPECT_EQ(target.pixels(picture.texture), drawn);
        EXPECT_EQ(runtime.log().count("picture cache: ignoring"), 1);
    }
}

// In a live window a large picture is held only while it is drawn: the frame after one that did not draw it, it
// goes, unless the scene's templates name it. When it comes back the disk cache gives it at once, read into its
// texture, with the same pixels; a bad file costs one log line and a picture rasterised. A run that is not live
// keeps it.
TEST(PictureDiskCache, ALargePictureIsHeldWhileDrawnAndReadBackAtOnce) {
    Runtime runtime;
    const Folder folder("large");
    const SoftwareTarget target;
    ASSERT_TRUE(target.drawer) << SDL_GetError();
    const Sprite panel = panelArt();
    const Sprite dot = Sprite::make("dot", testscene::solidSvg("#0088ff", 10, 10), {1, 1});
    sdl::SpriteCache cache(target.renderer(), true, std::nullopt, SDL_PIXELFORMAT_RGB888);
    cache.setLiveDrawing(true);
    cache.setDiskCache(std::make_shared<sdl::PictureDiskCache>(folder.path));
    const std::string drawn = target.pixels(cache.get(panel, 1100, 700, 1).texture);
    cache.get(dot, 40, 40, 1);
    cache.setWaitForMissing(false);
    cache.collect(2);
    cache.get(dot, 40, 40, 2);
    cache.collect(3);
    EXPECT_EQ(cache.size(), 1u) << "the panel, not drawn in frame 2, went; the small dot stays";

    const auto back = cache.get(panel, 1100, 700, 3);
    ASSERT_TRUE(back.texture) << "it comes back in the frame that draws it";
    EXPECT_TRUE(back.opaque);
    EXPECT_EQ(target.pixels(back.texture), drawn);

    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(folder.path))
        if (fs::file_size(f.path()) > 1100 * 700 * 4) files.push_back(f.path());
    ASSERT_EQ(files.size(), 1u);
    std::string damaged = bytesOf(files[0]);
    damaged[damaged.size() / 2] ^= 0x5a;
    writeBytes(files[0], damaged);
    cache.collect(5);
    const auto again = cache.get(panel, 1100, 700, 5);
    ASSERT_TRUE(again.texture);
    EXPECT_FALSE(again.standIn);
    EXPECT_EQ(target.pixels(again.texture), drawn);
    EXPECT_EQ(runtime.log().count("picture cache: ignoring"), 1);

    cache.beginScene(6);
    cache.prepare(panel, 1100, 700, {false, false}, true);
    cache.collect(9);
    EXPECT_TRUE(cache.get(panel, 1100, 700, 9).texture) << "one a template names (a foe, an effect) stays";
    EXPECT_EQ(cache.size(), 2u);

    sdl::SpriteCache still(target.renderer(), true, std::nullopt, SDL_PIXELFORMAT_RGB888);
    still.get(panel, 1100, 700, 1);
    still.collect(10);
    EXPECT_EQ(still.size(), 1u) << "screenshots and headless runs keep it";
}

// A large picture made on a worker is not held twice, as pixels and as a texture: once the disk cache holds it
// the worker lets go of it, and the frame that draws it reads it from there straight into its texture, with the
// same pixels. Where the cache cannot keep it, its texture is made from the worker's pixels.
TEST(PictureDiskCache, ALargePictureMadeOnAWorkerIsReadBackNotHeldTwice) {
    Runtime runtime;
    const Folder folder("readback");
    const Folder blocked("readback-blocked");
    writeBytes(blocked.path, "a file where the folder would be");
    const SoftwareTarget target;
    ASSERT_TRUE(target.drawer) << SDL_GetError();
    const Sprite panel = panelArt();
    sdl::SpriteCache still(target.renderer(), true, std::nullopt, SDL_PIXELFORMAT_RGB888);
    const std::string drawn = target.pixels(still.get(panel, 1100, 700, 1).texture);

    for (const fs::path& place : {folder.path, blocked.path / "pictures"}) {
        SCOPED_TRACE(place.string());
        const bool keeps = place == folder.path;
        sdl::SpriteCache cache(target.renderer(), true, std::nullopt, SDL_PIXELFORMAT_RGB888);
        cache.setLiveDrawing(true);
        cache.setDiskCache(std::make_shared<sdl::PictureDiskCache>(place));
        cache.setWaitForMissing(false);
        EXPECT_FALSE(cache.get(panel, 1100, 700, 1).texture) << "asked of a worker";
        sdl::SpriteCache::Picture back;
        std::size_t texturesBefore = 0;
        for (std::uint64_t frame = 2; frame < 500 && !back.texture; ++frame) {
            SDL_Delay(10);
            cache.collect(frame);
            texturesBefore = cache.size();
            back = cache.get(panel, 1100, 700, frame);
        }
        ASSERT_TRUE(back.texture);
        EXPECT_FALSE(back.standIn);
        EXPECT_EQ(target.pixels(back.texture), drawn);
        EXPECT_EQ(texturesBefore, keeps ? 0u : 1u)
            << (keeps ? "no texture made of the worker's pixels: read back" : "made of the worker's pixels");
    }
}
