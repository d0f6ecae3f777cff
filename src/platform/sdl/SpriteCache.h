#pragma once

#include "platform/engine/Sprite.h"
#include "platform/sdl/SdlDeleter.h"

#include <cstdint>
#include <chrono>
#include <map>
#include <optional>
#include <memory>
#include <tuple>
#include <utility>

struct SDL_Renderer;

namespace engine::sdl {

class PictureDiskCache;

// Sprite pictures rasterised for one renderer, at the size they are drawn. A graphics card scales textures for
// nothing, so there a picture is rasterised at the next size step (steps of √2) at or above its drawn size, but
// never larger than the screen unless it is drawn larger: a picture drawn at many sizes costs a few textures and
// never looks blurred. SDL's software renderer scales slowly and copies fast, so for it every drawn size (in
// whole pixels) has a texture of exactly that size. Either way a texture depends only on the picture and the
// size, so the same state draws the same pixels. A picture that cannot be rasterised is reported once in the
// log, with the sprite's name, and drawn as a magenta and black checker.
//
// Pictures a scene will draw can be asked for ahead: worker threads rasterise them and the frame thread only
// makes the textures. A live window may also draw a picture at another size of the same art, scaled, while the
// exact one is made on a worker (`liveDrawing`); screenshots and tests always get the exact texture.
//
// For the software renderer the pixels are kept in the layouts its fast loops take: an opaque picture in the
// target's own layout (copied row by row) and, in a live window, a translucent one as ARGB8888, in streaming
// textures whose pixels the scene renderer may draw into the window itself. Screenshots and tests keep the
// rasteriser's layout and SDL's own arithmetic: the same bytes as ever.
//
// With a disk cache, what a worker would rasterise is read from it when it is there, and kept in it when made:
// a start then reads the pictures of its first frame instead of making them.
class SpriteCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool standIn = false;
        bool mirrored = false;   // the asked-for mirroring is in the texture itself
        bool opaque = false;     // every pixel fully covers: drawn without blending when not faded
    };
    struct Mirror {
        bool x, y;
    };

    // Pictures asked for ahead are rasterised on `workerThreads` threads (by default a few, as the machine has
    // cores); with none, or where no thread can be started, on the frame thread, a few milliseconds a frame.
    // `targetFormat` is the pixel layout of what the renderer draws into (0 when unknown).
    SpriteCache(SDL_Renderer& renderer, bool exactSizes, std::optional<unsigned> workerThreads = std::nullopt,
                std::uint32_t targetFormat = 0);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite's texture for drawing it at about this many pixels; `frame` marks it used. Exact textures
    // come mirrored as asked (the software renderer flips a texture by copying it each time it is drawn).
    Picture get(const Sprite& sprite, float pixelWidth, float pixelHeight, std::uint64_t frame,
                Mirror mirror = {false, false});
    // Has the picture for this drawn size rasterised on a worker, unless it is there or on its way; one that is
    // there counts as used at the scene's start (see beginScene). `forCopies`: a template of the scene names it
    // (a foe, an effect), so it may be drawn at any moment and is kept while the scene lasts.
    void prepare(const Sprite& sprite, float pixelWidth, float pixelHeight, Mirror mirror = {false, false},
                 bool forCopies = false);
    // A scene starts at `frame`: prepare() is then told everything it may draw. In a live window, endScenesBefore()
    // afterwards lets go at once of what only the earlier scenes drew (a window going from the menu to a battle
    // would otherwise hold both scenes' pictures for a while; the disk cache gives them back quickly).
    // The workers start on the new scene's pictures only then, so that the two scenes' are not held at once.
    void beginScene(std::uint64_t frame);
    void endScenesBefore();
    // Makes textures of what the workers have finished (without workers, of what this frame's share made), at a
    // frame's start. In a live window a large picture (a quarter megapixel or more) not drawn in the frame
    // before goes first, unless the scene's templates name it.
    void collect(std::uint64_t frame);
    // Lets go of pictures last drawn before `frame` that will not be missed: those of an earlier scene, and
    // other sizes of a picture drawn since. One texture of every picture drawn in the scene stays.
    void trim(std::uint64_t frame, std::uint64_t sceneStart = 0);
    std::size_t size() const { return entries_.size(); }
    // How many draws have waited for a picture to be rasterised (by a worker or on the spot).
    std::uint64_t drawsHeld() const { return drawsHeld_; }

    void setLiveDrawing(bool live) { live_ = live; }
    // In a live window, whether a draw waits for a picture not made yet (a scene's first frame); otherwise it is
    // asked of a worker and left out until it comes, a frame or two later, rather than hold the frame up. A large
    // picture held only while drawn (see heldWhileDrawn) is waited for when the disk cache holds it, one a frame:
    // it is read in a few milliseconds, and a screen shown again without its backing for a frame would flash.
    void setWaitForMissing(bool wait) { waitForMissing_ = wait; }
    // The screen's longer side: on a graphics card nothing drawn smaller is rasterised larger than this.
    void setScreenSide(int pixels) { screenSide_ = pixels; }
    // Pictures are read from this cache when it has them and kept in it when rasterised (none: always rasterised).
    void setDiskCache(std::shared_ptr<PictureDiskCache> disk) { disk_ = std::move(disk); }

    // The side, in pixels, a picture drawn this large is rasterised at: the next size step at or above it.
    static int sizeStep(float pixels);

private:
    struct Workers;
    static constexpr std::chrono::milliseconds frameThreadBudget{4};
    static constexpr std::size_t heldBound = 4u << 20;   // bytes of pictures made and not yet textures (Workers)
    static constexpr long largePixels = 512 * 512;
    using Key = std::tuple<const SpriteArt*, int, int, bool, bool>;
    static bool large(const Key& key) { return static_cast<long>(std::get<1>(key)) * std::get<2>(key) >= largePixels; }
    struct Formats {
        std::uint32_t opaque = 0, translucent = 0;   // 0: as the rasteriser makes them
    };
    struct Entry {
        Sprite sprite;  // keeps the art alive, so its address cannot come to name another picture
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
        bool opaque = false;
    };

    std::uint64_t sceneStart_ = 0;

    std::pair<int, int> rasterSize(const SpriteArt& art, float pixelWidth, float pixelHeight) const;
    Key keyFor(const Sprite& sprite, float pixelWidth, float pixelHeight, Mirror& mirror) const;
    Picture install(const Key& key, const Sprite& sprite, SurfacePtr surface, bool opaque, const std::string& problem,
                    std::uint64_t frame);
    Picture adopt(const Key& key, const Sprite& sprite, TexturePtr texture, bool opaque, std::uint64_t frame);
    // Such a picture, when the software renderer draws it and a disk cache is there, is read from the disk cache
    // when it is drawn, straight into its texture's own pixels, so that a full-screen one is never held twice: one
    // made on a worker is let go once the cache holds it, and read back.
    bool readsBack(const Key& key) const;
    bool readsInPlace(const Key& key) const;   // ... and the cache holds it now
    std::optional<Picture> readInPlace(const Key& key, const Sprite& sprite, std::uint64_t frame);
    Picture picture(const Entry& entry) const { return {entry.texture.get(), false, exact_, entry.opaque}; }
    Formats formats() const;
    // Whether textures of this layout are made for drawing straight into a live window.
    bool direct(std::uint32_t format) const;
    // In a live window a large picture that no template names is held only while it is drawn: the frame after
    // one that did not draw it (its panel closed, or another screen covers it), it goes, and it is made again
    // if it comes back. Kept on, it would stand beside the next screen's pictures while those are made.
    bool heldWhileDrawn(const Key& key) const;
    void letGoOfLarge(std::uint64_t drawnSince);
    // Whether the disk cache holds the picture (a quick read rather than rasterising).
    bool onDisk(const Key& key) const;
    // Another size of the same art, mirrored alike, to draw scaled for now.
    const Entry* nearest(const Key& key) const;
    SDL_Texture* standIn();

    SDL_Renderer* renderer_;
    bool exact_;
    std::uint32_t targetFormat_;
    bool live_ = false;
    bool waitForMissing_ = true;
    std::uint64_t drawsHeld_ = 0;
    std::uint64_t readFrame_ = 0;   // the last frame that waited for a large picture from the disk cache
    int screenSide_ = 0;
    unsigned workerThreads_;
    std::map<Key, Entry> entries_;
    std::map<Key, std::uint64_t> asked_;   // sizes drawn scaled, and the frame they were last asked for
    std::map<const SpriteArt*, Sprite> failed_;
    std::map<const SpriteArt*, Sprite> copied_;   // named by the scene's templates
    TexturePtr standIn_;
    std::shared_ptr<PictureDiskCache> disk_;   // before the workers, which use it
    std::unique_ptr<Workers> workers_;
};

}  // namespace engine::sdl
