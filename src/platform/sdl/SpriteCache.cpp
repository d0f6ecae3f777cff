#include "platform/sdl/SpriteCache.h"

#include "platform/engine/Log.h"
#include "platform/sdl/PictureDiskCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::sdl {

namespace {
constexpr int smallestStep = 8;
constexpr int largestStep = 4096;

// Why the text cannot be a picture, or empty when it may be one. The rasteriser needs the picture's size
// from its svg element (and leaks what it parsed when there is none), so that is checked here first.
std::string notAPicture(std::string_view svg) {
    if (svg.empty()) return "the picture has no SVG text";
    const auto open = svg.find("<svg");
    if (open == std::string_view::npos) return "the text is not SVG";
    const auto close = svg.find('>', open);
    if (close == std::string_view::npos) return "the svg element is not closed";
    const std::string_view tag = svg.substr(open, close - open);
    const auto has = [&](std::string_view attribute) { return tag.find(attribute) != std::string_view::npos; };
    if (!has("viewBox=") && !(has("width=") && has("height="))) return "the svg element gives no size (viewBox, or width and height)";
    return {};
}

// Turns a 32-bit surface over, left for right and/or top for bottom, in place.
void mirrorPixels(SDL_Surface& surface, SpriteCache::Mirror mirror) {
    if (surface.format->BytesPerPixel != 4) return;
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch); };
    if (mirror.x)
        for (int y = 0; y < surface.h; ++y) std::reverse(row(y), row(y) + surface.w);
    if (mirror.y)
        for (int y = 0; y < surface.h / 2; ++y) std::swap_ranges(row(y), row(y) + surface.w, row(surface.h - 1 - y));
}

bool everyPixelOpaque(const SDL_Surface& surface) {
    if (surface.format->BytesPerPixel != 4 || !surface.format->Amask) return false;
    const Uint32 mask = surface.format->Amask;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

struct Raster {
    SurfacePtr pixels;    // holds the memory when `surface` only names it in another layout
    SurfacePtr surface;
    bool opaque = false;
    std::string problem;
    std::string note;     // what the log should hear of the disk cache
    bool kept = false;    // the disk cache holds it
};

// What made a picture's pixels: SDL's and SDL_image's versions, and the steps this file takes after them.
// Raise `steps` whenever those change what they make, so that pictures kept on disk are made again.
std::uint32_t rasteriserVersion() {
    constexpr std::uint32_t steps = 1;
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    const SDL_version* image = IMG_Linked_Version();
    const auto packed = [](const SDL_version& v) {
        return static_cast<std::uint32_t>(v.major) << 16 | static_cast<std::uint32_t>(v.minor) << 8 | v.patch;
    };
    return steps << 24 ^ packed(sdl) << 4 ^ (image ? packed(*image) : 0u) * 0x9e3779b1u;
}

// The surface in another 32-bit layout. The rasteriser's RGBA, the renderer's ARGB and RGB differ only in where
// red and blue sit, so those are swapped in place: a full-screen picture is not held twice while it is made.
void toLayout(Raster& out, std::uint32_t format) {
    SDL_Surface& s = *out.surface;
    const bool swap = s.format->format == SDL_PIXELFORMAT_ABGR8888 &&
                      (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
    if (swap) {
        if (SurfacePtr named(SDL_CreateRGBSurfaceWithFormatFrom(s.pixels, s.w, s.h, 32, s.pitch, format)); named) {
            for (int y = 0; y < s.h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
                for (int x = 0; x < s.w; ++x) {
                    const std::uint32_t p = row[x];
                    row[x] = (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
                }
            }
            out.pixels = std::move(out.surface);
            out.surface = std::move(named);
            return;
        }
    }
    if (SurfacePtr converted(SDL_ConvertSurfaceFormat(&s, format, 0)); converted) out.surface = std::move(converted);
}

PictureDiskCache::Key diskKey(const SpriteArt& art, int width, int height, bool exact, SpriteCache::Mirror mirror,
                              std::uint32_t opaqueFormat, std::uint32_t translucentFormat) {
    static const std::uint32_t version = rasteriserVersion();
    return {art.svg, width, height, exact, mirror.x, mirror.y, opaqueFormat, translucentFormat, version};
}

// The picture at this size, as the renderer will take it: from the disk cache when it has it, else rasterised
// (and then kept there). Safe on any thread: it touches no renderer.
Raster rasterise(const SpriteArt& art, int width, int height, bool exact, SpriteCache::Mirror mirror,
                 std::uint32_t opaqueFormat, std::uint32_t translucentFormat, PictureDiskCache* disk) {
    Raster out;
    out.problem = notAPicture(art.svg);
    if (!out.problem.empty()) return out;
    const PictureDiskCache::Key key = diskKey(art, width, height, exact, mirror, opaqueFormat, translucentFormat);
    if (disk) {
        if (auto found = disk->load(key, out.note)) {
            out.surface = std::move(found->surface);
            out.opaque = found->opaque;
            out.kept = true;
            return out;
        }
    }
    SDL_RWops* source = SDL_RWFromConstMem(art.svg.data(), static_cast<int>(art.svg.size()));
    out.surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    if (!out.surface) {
        out.problem = SDL_GetError();
        return out;
    }
    // The rasteriser keeps the SVG's own proportions; an exact texture is stretched to its size once, here.
    if (exact && (out.surface->w != width || out.surface->h != height)) {
        SurfacePtr fitted(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, out.surface->format->format));
        SDL_SetSurfaceBlendMode(out.surface.get(), SDL_BLENDMODE_NONE);
        if (fitted && SDL_BlitScaled(out.surface.get(), nullptr, fitted.get(), nullptr) == 0) out.surface = std::move(fitted);
    }
    if (mirror.x || mirror.y) mirrorPixels(*out.surface, mirror);
    out.opaque = everyPixelOpaque(*out.surface);
    const std::uint32_t format = out.opaque ? opaqueFormat : translucentFormat;
    if (format && format != out.surface->format->format) toLayout(out, format);
    if (disk) {
        std::string unwritten;
        out.kept = disk->store(key, *out.surface, out.opaque, unwritten);
        if (!unwritten.empty()) out.note += (out.note.empty() ? "" : "\n") + unwritten;
    }
    return out;
}
// The picture's pixels, once the log has heard what the disk cache had to say about them (on the frame
// thread: the log is not shared between threads).
SurfacePtr told(Raster& raster) {
    if (!raster.note.empty()) logWarning(std::exchange(raster.note, {}));
    return std::move(raster.surface);
}
}  // namespace

// A few threads that rasterise pictures asked for ahead. A job asked for by a draw that cannot wait is taken
// back from the queue and done on the spot; one already running is waited for.
struct SpriteCache::Workers {
    struct Job {
        Key key;
        Sprite sprite;
        int width, height;
        bool exact;
        Mirror mirror;
        Formats formats;
        PictureDiskCache* disk;
        bool readBack = false;   // once the disk cache holds it, the frame thread reads it from there (see get)
    };
    struct Done {
        Key key;
        Sprite sprite;
        Raster raster;
        bool readBack = false;   // its pixels are let go: the disk cache holds them
    };

    std::mutex lock;
    std::condition_variable wake, finished;
    std::deque<Job> queue;
    std::map<Key, bool> pending;   // queued or running (true)
    std::vector<Done> done;
    // Bytes of the pictures being made and of those made and not yet textures. Until its texture is made each
    // is held twice, so the workers start no picture that would take this past `heldBound`, unless none is
    // held: a scene's pictures then come at the pace the frame makes their textures.
    std::size_t held = 0;
    bool waiting = false;   // a scene starts: its pictures wait until the earlier scene's have gone
    bool stopping = false;
    std::vector<std::thread> threads;

    static std::size_t bytes(const Job& job) { return static_cast<std::size_t>(job.width) * job.height * 4; }
    static std::size_t bytes(const Key& key) { return static_cast<std::size_t>(std::get<1>(key)) * std::get<2>(key) * 4; }
    bool fits(const Job& job) const { return held == 0 || held + bytes(job) <= heldBound; }

    // Rasterises the job, the lock not held. A picture to be read back from the disk cache is let go as soon as
    // the cache holds it: the frame thread then reads it straight into its texture, and the picture is never
    // held twice, as pixels and as a texture.
    Done make(Job& job) {
        Raster raster = rasterise(*job.sprite.art(), job.width, job.height, job.exact, job.mirror, job.formats.opaque,
                                  job.formats.translucent, job.disk);
        const bool readBack = job.readBack && raster.kept;
        if (readBack) {
            raster.surface.reset();
            raster.pixels.reset();
        }
        return {job.key, std::move(job.sprite), std::move(raster), readBack};
    }
    // A job's picture is finished (the lock held); one let go of holds nothing.
    void finish(Done d) {
        if (d.readBack) release(bytes(d.key));
        done.push_back(std::move(d));
    }
    // What is finished, for the frame thread to make textures of (the lock held): their bytes are held until it
    // has (deliver).
    std::vector<Done> handOver() { return std::exchange(done, {}); }
    // Pictures of this many bytes are let go: the workers may go on (the lock held).
    void release(std::size_t bytes) {
        held -= std::min(held, bytes);
        if (bytes) wake.notify_all();
    }
    // Makes the textures of finished pictures (on the frame thread), lets go of their pixels, and lets the
    // workers go on.
    void deliver(std::vector<Done> finished, SpriteCache& cache, std::uint64_t frame) {
        std::size_t bytesMade = 0;
        for (Done& d : finished) {
            SurfacePtr surface = told(d.raster);
            if (d.readBack) continue;
            cache.install(d.key, d.sprite, std::move(surface), d.raster.opaque, d.raster.problem, frame);
            d.raster = {};
            bytesMade += bytes(d.key);
        }
        std::lock_guard guard(lock);
        release(bytesMade);
    }

    explicit Workers(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            try {
                threads.emplace_back([this] { run(); });
            } catch (const std::system_error&) {
                break;   // a build without threads (the browser's): the frame thread works the queue off
            }
        }
    }
    ~Workers() {
        {
            std::lock_guard guard(lock);
            stopping = true;
            queue.clear();
        }
        wake.notify_all();
        for (std::thread& t : threads) t.join();
    }

    void add(Job job) {
        {
            std::lock_guard guard(lock);
            if (!pending.emplace(job.key, false).second) return;
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void run() {
        std::unique_lock guard(lock);
        for (;;) {
            wake.wait(guard, [this] { return stopping || (!waiting && !queue.empty() && fits(queue.front())); });
            if (stopping) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            pending[job.key] = true;
            held += bytes(job);
            guard.unlock();
            Done d = make(job);
            guard.lock();
            pending.erase(job.key);
            finish(std::move(d));
            finished.notify_all();
        }
    }

    void wait(bool wait) {
        {
            std::lock_guard guard(lock);
            waiting = wait;
        }
        if (!wait) wake.notify_all();
    }

    bool isPending(const Key& key) {
        std::lock_guard guard(lock);
        return pending.count(key) > 0;
    }

    // Waits for the job's picture (from the queue, done here, or from the worker that has it) and hands over
    // whatever else the workers finish meanwhile, so that the frame thread makes their textures as they come
    // instead of holding a scene's pictures twice, as pictures and as textures, while its first frame waits.
    // `ready` says when the job's own is among them.
    std::vector<Done> await(const Key& key, bool& ready) {
        std::unique_lock guard(lock);
        if (auto it = std::find_if(queue.begin(), queue.end(), [&](const Job& j) { return j.key == key; });
            it != queue.end()) {
            Job job = std::move(*it);
            queue.erase(it);
            pending.erase(key);
            held += bytes(job);
            guard.unlock();
            Done d = make(job);
            guard.lock();
            finish(std::move(d));
        }
        finished.wait(guard, [&] { return pending.count(key) == 0 || !done.empty(); });
        ready = pending.count(key) == 0;
        return handOver();
    }

    // Without threads the frame thread rasterises what is queued itself, a few jobs a frame, so that a scene's
    // first frame waits only for the pictures it draws. It starts no job once `budget` has gone by.
    void workOff(std::chrono::steady_clock::duration budget) {
        if (!threads.empty()) return;
        const auto end = std::chrono::steady_clock::now() + budget;
        std::lock_guard guard(lock);
        while (!queue.empty() && std::chrono::steady_clock::now() < end) {
            Job job = std::move(queue.front());
            queue.pop_front();
            pending.erase(job.key);
            held += bytes(job);
            finish(make(job));
        }
    }

    bool threaded() const { return !threads.empty(); }

    std::vector<Done> take() {
        std::lock_guard guard(lock);
        return handOver();
    }
};

SpriteCache::SpriteCache(SDL_Renderer& renderer, bool exactSizes, std::optional<unsigned> workerThreads,
                         std::uint32_t targetFormat)
    : renderer_(&renderer),
      exact_(exactSizes),
      targetFormat_(targetFormat),
      workerThreads_(workerThreads.value_or(std::min(3u, std::max(2u, std::thread::hardware_concurrency()) - 1))) {}

SpriteCache::~SpriteCache() = default;

int SpriteCache::sizeStep(float pixels) {
    if (!(pixels > smallestStep)) return smallestStep;
    const double halfOctaves = std::ceil(2 * std::log2(pixels / smallestStep) - 1e-9);
    const int step = static_cast<int>(std::lround(smallestStep * std::pow(2.0, halfOctaves / 2)));
    return std::min(std::max(step, static_cast<int>(std::ceil(pixels))), largestStep);
}

std::pair<int, int> SpriteCache::rasterSize(const SpriteArt& art, float pixelWidth, float pixelHeight) const {
    const auto whole = [](float v) {
        const float pixels = std::fabs(v);
        return pixels < largestStep ? std::max(1, static_cast<int>(std::lround(pixels))) : largestStep;
    };
    if (exact_) return {whole(pixelWidth), whole(pixelHeight)};
    // A step in the art's own proportions, whatever the box it is drawn into; full-screen art at the screen's
    // size, not the step above it.
    const float drawn = std::max(std::fabs(pixelWidth), std::fabs(pixelHeight));
    int step = sizeStep(drawn);
    if (screenSide_ > 0) step = std::min(step, std::max(screenSide_, static_cast<int>(std::ceil(drawn))));
    const float longest = std::max(std::fabs(art.size.x), std::fabs(art.size.y));
    const float fx = longest > 0 ? std::fabs(art.size.x) / longest : 1;
    const float fy = longest > 0 ? std::fabs(art.size.y) / longest : 1;
    return {whole(static_cast<float>(step) * fx), whole(static_cast<float>(step) * fy)};
}

SpriteCache::Key SpriteCache::keyFor(const Sprite& sprite, float pixelWidth, float pixelHeight, Mirror& mirror) const {
    if (!exact_) mirror = {false, false};
    const auto [width, height] = rasterSize(*sprite.art(), pixelWidth, pixelHeight);
    return Key{sprite.art(), width, height, mirror.x, mirror.y};
}

bool SpriteCache::direct(std::uint32_t format) const {
    return live_ && exact_ && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
}

SpriteCache::Formats SpriteCache::formats() const {
    // Only SDL's own software loops care, and only for 32-bit targets.
    if (!exact_) return {};
    const bool rgb32 = targetFormat_ == SDL_PIXELFORMAT_RGB888 || targetFormat_ == SDL_PIXELFORMAT_ARGB8888;
    return {rgb32 ? targetFormat_ : 0u, live_ ? std::uint32_t{SDL_PIXELFORMAT_ARGB8888} : 0u};
}

SpriteCache::Picture SpriteCache::get(const Sprite& sprite, float pixelWidth, float pixelHeight, std::uint64_t frame,
                                      Mirror mirror) {
    const SpriteArt* art = sprite.art();
    if (!art) return {};
    if (failed_.count(art)) return {standIn(), true, false};
    const Key key = keyFor(sprite, pixelWidth, pixelHeight, mirror);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame;
        return picture(it->second);
    }

    const bool onItsWay = workers_ && workers_->isPending(key);
    if (live_) {
        if (Entry* other = const_cast<Entry*>(nearest(key))) {
            // A size asked for two frames running is worth a texture of its own; one passing by in a tween is not.
            auto [asked, fresh] = asked_.try_emplace(key, frame);
            if (!onItsWay && !fresh && asked->second + 1 == frame) prepare(sprite, pixelWidth, pixelHeight, mirror);
            asked->second = frame;
            other->lastUsed = frame;
            return picture(*other);
        }
    }
    const bool quick = heldWhileDrawn(key) && onDisk(key);
    // One such read a frame: a second large picture back in the same frame (a panel over its screen's
    // backing) is read in the next one, so that no frame waits for two.
    if (live_ && !waitForMissing_ && quick && readFrame_ == frame) return {};
    if (live_ && !waitForMissing_ && !quick) {
        if (!workers_) workers_ = std::make_unique<Workers>(workerThreads_);
        if (workers_->threaded()) {
            if (!onItsWay) prepare(sprite, pixelWidth, pixelHeight, mirror);
            return {};
        }
    }
    ++drawsHeld_;
    if (quick) readFrame_ = frame;
    // Made while the large pictures this frame has not drawn are still held, a new screen's backing would
    // stand beside the one it replaces, and itself twice until its texture is made.
    if (heldWhileDrawn(key)) letGoOfLarge(frame);
    if (!onItsWay && readsInPlace(key))
        if (const auto read = readInPlace(key, sprite, frame)) return *read;
    if (onItsWay) {
        for (bool ready = false; !ready;) workers_->deliver(workers_->await(key, ready), *this, frame);
        if (auto it = entries_.find(key); it != entries_.end()) return picture(it->second);
        if (failed_.count(art)) return {standIn(), true, false};
        if (readsInPlace(key))   // made on a worker, and kept in the disk cache for this read
            if (const auto read = readInPlace(key, sprite, frame)) return *read;
    }
    const auto [width, height] = std::pair{std::get<1>(key), std::get<2>(key)};
    const Formats wanted = formats();
    Raster raster = rasterise(*art, width, height, exact_, mirror, wanted.opaque, wanted.translucent, disk_.get());
    return install(key, sprite, told(raster), raster.opaque, raster.problem, frame);
}

bool SpriteCache::onDisk(const Key& key) const {
    if (!disk_) return false;
    const auto [art, width, height, mirrorX, mirrorY] = key;
    const Formats wanted = formats();
    std::error_code ignored;
    return std::filesystem::exists(
        disk_->fileFor(diskKey(*art, width, height, exact_, {mirrorX, mirrorY}, wanted.opaque, wanted.translucent)),
        ignored);
}

void SpriteCache::prepare(const Sprite& sprite, float pixelWidth, float pixelHeight, Mirror mirror, bool forCopies) {
    const SpriteArt* art = sprite.art();
    if (!art || failed_.count(art)) return;
    if (forCopies) copied_.emplace(art, sprite);
    if (!(std::fabs(pixelWidth) >= 1 && std::fabs(pixelHeight) >= 1) || !std::isfinite(pixelWidth) ||
        !std::isfinite(pixelHeight))
        return;
    const Key key = keyFor(sprite, pixelWidth, pixelHeight, mirror);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = std::max(it->second.lastUsed, sceneStart_);
        return;
    }
    if (readsInPlace(key)) return;   // read when first drawn, straight into its texture
    if (!workers_) workers_ = std::make_unique<Workers>(workerThreads_);
    workers_->add({key, sprite, std::get<1>(key), std::get<2>(key), exact_, mirror, formats(), disk_.get(), readsBack(key)});
}

void SpriteCache::letGoOfLarge(std::uint64_t drawnSince) {
    if (live_)
        std::erase_if(entries_, [&](const auto& e) {
            return e.second.lastUsed < drawnSince && heldWhileDrawn(e.first);
        });
}

void SpriteCache::collect(std::uint64_t frame) {
    letGoOfLarge(frame - 1);
    if (!workers_) return;
    workers_->workOff(frameThreadBudget);
    workers_->deliver(workers_->take(), *this, frame);
}

SpriteCache::Picture SpriteCache::install(const Key& key, const Sprite& sprite, SurfacePtr surface, bool opaque,
                                          const std::string& problem, std::uint64_t frame) {
    if (auto it = entries_.find(key); it != entries_.end()) return picture(it->second);
    const SpriteArt* art = sprite.art();
    if (failed_.count(art)) return {standIn(), true, false};
    TexturePtr texture;
    if (surface && direct(surface->format->format)) {
        // Streaming, so that its pixels can be read for drawing them straight into the window.
        texture.reset(SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w,
                                        surface->h));
        if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) texture.reset();
    }
    if (surface && !texture) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        logWarning("sprite \"" + art->name + "\" cannot be drawn (" + (problem.empty() ? SDL_GetError() : problem) +
                   "); showing a stand-in");
        failed_.emplace(art, sprite);
        return {standIn(), true, false};
    }
    return adopt(key, sprite, std::move(texture), opaque, frame);
}

SpriteCache::Picture SpriteCache::adopt(const Key& key, const Sprite& sprite, TexturePtr texture, bool opaque,
                                        std::uint64_t frame) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    asked_.erase(key);
    const auto placed = entries_.emplace(key, Entry{sprite, std::move(texture), frame, opaque}).first;
    return picture(placed->second);
}

bool SpriteCache::heldWhileDrawn(const Key& key) const {
    return live_ && large(key) && !copied_.count(std::get<0>(key));
}

bool SpriteCache::readsBack(const Key& key) const { return exact_ && disk_ && heldWhileDrawn(key); }

bool SpriteCache::readsInPlace(const Key& key) const { return readsBack(key) && onDisk(key); }

std::optional<SpriteCache::Picture> SpriteCache::readInPlace(const Key& key, const Sprite& sprite, std::uint64_t frame) {
    const auto [art, width, height, mirrorX, mirrorY] = key;
    const Formats wanted = formats();
    TexturePtr texture;
    SurfacePtr named;
    bool locked = false;
    const auto place = [&](int w, int h, std::uint32_t format) -> SDL_Surface* {
        if (!direct(format)) return nullptr;
        texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h));
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
        locked = true;
        named.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format));
        return named.get();
    };
    // A file that cannot be used is told of, and replaced, by the rasterising that follows.
    std::string unused;
    const auto opaque = disk_->loadInto(
        diskKey(*art, width, height, exact_, {mirrorX, mirrorY}, wanted.opaque, wanted.translucent), place, unused);
    if (locked) SDL_UnlockTexture(texture.get());
    if (!opaque) return std::nullopt;
    return adopt(key, sprite, std::move(texture), *opaque, frame);
}

const SpriteCache::Entry* SpriteCache::nearest(const Key& key) const {
    const auto [art, width, height, mx, my] = key;
    const Entry* best = nullptr;
    long bestGap = 0;
    for (auto it = entries_.lower_bound(Key{art, 0, 0, false, false}); it != entries_.end() && std::get<0>(it->first) == art;
         ++it) {
        if (std::get<3>(it->first) != mx || std::get<4>(it->first) != my) continue;
        const long gap = std::labs(static_cast<long>(std::get<1>(it->first)) * std::get<2>(it->first) -
                                   static_cast<long>(width) * height);
        if (!best || gap < bestGap) {
            best = &it->second;
            bestGap = gap;
        }
    }
    return best;
}

void SpriteCache::beginScene(std::uint64_t frame) {
    sceneStart_ = frame;
    copied_.clear();
    if (live_ && workers_) workers_->wait(true);
}

void SpriteCache::endScenesBefore() {
    if (!live_) return;
    std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed < sceneStart_; });
    if (workers_) workers_->wait(false);
}

void SpriteCache::trim(std::uint64_t frame, std::uint64_t sceneStart) {
    std::map<const SpriteArt*, std::uint64_t> latest;
    for (const auto& [key, entry] : entries_) {
        auto& last = latest[std::get<0>(key)];
        last = std::max(last, entry.lastUsed);
    }
    std::erase_if(entries_, [&](const auto& e) {
        const std::uint64_t used = e.second.lastUsed;
        return used < frame && (used < sceneStart || used < latest[std::get<0>(e.first)]);
    });
    std::erase_if(asked_, [frame](const auto& a) { return a.second < frame; });
}

SDL_Texture* SpriteCache::standIn() {
    if (standIn_) return standIn_.get();
    constexpr int squares = 8;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, squares, squares, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < squares; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < squares; ++x) row[x] = (x + y) % 2 ? black : magenta;
    }
    standIn_.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (standIn_) SDL_SetTextureScaleMode(standIn_.get(), SDL_ScaleModeNearest);
    return standIn_.get();
}

}  // namespace engine::sdl
