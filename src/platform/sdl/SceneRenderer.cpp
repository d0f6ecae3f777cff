#include "platform/sdl/SceneRenderer.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/PixelBlend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayout.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

namespace engine::sdl {

namespace {
constexpr double pressedLookSeconds = 0.1;
// Caches are trimmed every few seconds of frames, of what has not been drawn for ten seconds.
constexpr std::uint64_t trimEvery = 120;
constexpr std::uint64_t keepUnused = 600;
// In a live window, labels not drawn in the frame before are kept up to this many bytes, those drawn latest.
constexpr std::size_t unusedLabelBytes = 1u << 20;
// A pathological emission rate must not stall a frame.
constexpr int maxParticlesPerEffect = 2000;
// Labels larger than this are drawn at this size; wider boxes than this do not wrap their text.
constexpr float maxLabelPixels = 512;
constexpr float largestWrap = 16384;
// Soft dots are made for each whole-pixel size up to this; larger ones are stretched.
constexpr int maxDotSide = 128;
// At most this many large opaque world pictures are asked whether they hide what is under them.
constexpr std::size_t maxCovers = 4;
// Pictures placed farther off than this are left to SDL (whose pixel counts are ints too).
constexpr float farthestPixel = 1 << 20;
// Drawings into the window of at least this many pixels share their rows out among a few threads.
constexpr long long sharedPixels = 256 * 256;
// Hidden pictures of at least this many pixels (a megabyte) are not made ahead.
constexpr float largestHidden = 512 * 512;

// Rounds to the nearest level, so 0.5 gives 128. An alpha of 0.999 gives 254.7 and so 255, which
// passes the tests for full opacity below: they compare the rounded channel, not the float.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
SDL_FRect frect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }
// Layout from bad data (an infinite scale, a NaN position) is skipped rather than handed to SDL.
bool finite(const PixelRect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// The tint is state kept on the texture, and a cached texture such as a dot is reused with other
// colours, so this has to run before each copy() that depends on it. drawDirect() reads the same
// state back from the texture instead of taking a colour argument.
void tint(SDL_Texture* texture, Color c, bool opaque = false) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
    // An opaque picture drawn unfaded covers what is under it: copying is far cheaper than blending.
    SDL_SetTextureBlendMode(texture, opaque && channel(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Where a texture of w by h pixels lands when drawn into `target`: one of (nearly) the drawn size is copied
// pixel for pixel, onto whole pixels (sharp, and the software renderer's fast path).
PixelRect placed(int w, int h, PixelRect target) {
    // Example: a 100 by 50 texture aimed at (10.3, 20.4) with size 100.6 by 49.8 is centred in
    // that area and rounded, landing at (11, 20) with size 100 by 50. If either side is off by
    // more than a pixel the target comes back unchanged and the texture is stretched.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (std::fabs(target.w - fw) <= 1 && std::fabs(target.h - fh) <= 1)
        return {std::round(target.x + (target.w - fw) / 2), std::round(target.y + (target.h - fh) / 2), fw, fh};
    return target;
}

// The whole pixels a picture drawn at `area` surely covers.
PixelRect coveredPixels(SDL_Texture* texture, const PixelRect& area) {
    // Goes through placed() as copy() does, so the answer matches where the picture really lands.
    // At its own size on whole pixels it covers its full rectangle.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const PixelRect at = placed(w, h, area);
    if (at.w == static_cast<float>(w) && at.h == static_cast<float>(h) && at.x == std::round(at.x) &&
        at.y == std::round(at.y))
        return at;
    // A stretched picture may only partly cover its border pixels, so the area is drawn inwards.
    // From x 0.5 with width 10, the left edge becomes 1 and the right one 10 - 1 = 9, leaving a
    // width of 8. Too small an estimate merely costs some hidden drawing, while too large a one
    // would leave stale pixels on screen.
    const float x0 = std::ceil(at.x), y0 = std::ceil(at.y);
    return {x0, y0, std::floor(at.x + at.w) - 1 - x0, std::floor(at.y + at.h) - 1 - y0};
}

// Whether these rectangles together cover the w by h view: each strip between their left and right edges must
// be covered top to bottom.
bool together(const std::vector<PixelRect>& rects, float w, float h) {
    // The view's own edges and the rectangles' sides inside it cut the view into vertical strips,
    // and no rectangle begins or ends within a strip. For an 800 by 600 view, full-height pictures
    // spanning -300 to 500 and 500 to 1300 give strips 0 to 500 and 500 to 800, both covered. Were
    // the second to start at 501, the strip from 500 to 501 would have no picture and the answer
    // would be false.
    std::vector<float> edges{0, w};
    for (const PixelRect& r : rects)
        for (const float x : {r.x, r.x + r.w})
            if (x > 0 && x < w) edges.push_back(x);
    std::sort(edges.begin(), edges.end());
    std::vector<std::pair<float, float>> spans;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // Two rectangles that share a side put the same edge in the list twice; the strip between
        // them has no width and needs no cover.
        if (!(edges[i + 1] > edges[i])) continue;
        spans.clear();
        for (const PixelRect& r : rects)
            if (r.x <= edges[i] && r.x + r.w >= edges[i + 1]) spans.emplace_back(r.y, r.y + r.h);
        std::sort(spans.begin(), spans.end());
        // `reached` is how far down the strip is covered without a gap. The spans are sorted by
        // their top, so once one starts below `reached`, no later span can close that gap and
        // `reached` stays short of h.
        float reached = 0;
        for (const auto& [top, bottom] : spans)
            if (top <= reached) reached = std::max(reached, bottom);
        if (reached < h) return false;
    }
    return true;
}

// Being disabled or dimmed wins over a recent press. A negative lastPressed() never shows the
// pressed colour, nor does a press time later than `now`.
Color buttonLook(const ui::Button& button, double now) {
    if (!button.interactable || button.dimmed) return button.disabledColor;
    const double since = now - button.lastPressed();
    if (button.lastPressed() >= 0 && since >= 0 && since < pressedLookSeconds) return button.pressedColor;
    return button.normalColor;
}

// Two uniform numbers in [0, 1) and one more for particle `index` of an effect: a hash, so a particle
// looks the same every time it is drawn.
std::array<float, 3> particleDice(std::uint32_t seed, std::uint64_t index) {
    // The seed fills the upper half and the index is mixed in from the bottom, so the result
    // depends on nothing but these two: no state is kept between frames, and a particle can be
    // recomputed from its index alone.
    std::uint64_t x = (std::uint64_t{seed} << 32) ^ index;
    std::array<float, 3> out{};
    for (float& v : out) {
        x += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        // The top 24 bits are kept because a float holds 24-bit integers exactly. The largest
        // result is (2^24 - 1) / 2^24, still below 1; with more bits the conversion could round up
        // to 1.
        v = static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
    }
    return out;
}

// One particle as it looks at the moment of drawing. It is computed afresh by forEachParticle()
// and not stored between frames.
struct Particle {
    Vec2 offset;   // world units from the effect's object
    float size;    // world units
    float alpha;
};

// Every live particle of an effect `t` seconds after it started: a burst born at 0, then a stream at the
// emission rate (for `duration` seconds unless it loops). Each flies outwards in its own direction, shrinking
// and fading over its lifetime.
template <class Fn>
void forEachParticle(const ParticleEffect& e, float t, Fn&& fn) {
    // Written as negated comparisons so that a NaN time or lifetime also stops here. A lifetime of
    // zero would be divided by below.
    if (!(t >= 0) || !(e.lifetime > 0)) return;
    // The dice give the direction, a speed between half and all of e.speed, and a size between
    // 0.75 and 1.25 of startSize. Size falls to half over the lifetime and alpha to nothing: with
    // startSize 2, u3 0.5 and half the life gone, the size is 2 * 1 * 0.75 = 1.5 and the alpha
    // 0.5.
    auto emit = [&](std::uint64_t index, float age) {
        const auto [u1, u2, u3] = particleDice(e.seed, index);
        const float angle = u1 * 2 * std::numbers::pi_v<float>;
        const float life = age / e.lifetime;
        const float distance = e.speed * (0.5f + 0.5f * u2) * age;
        fn(Particle{{std::cos(angle) * distance, std::sin(angle) * distance},
                    e.startSize * (0.75f + 0.5f * u3) * (1 - 0.5f * life),
                    1 - life});
    };
    // Burst particles counted here use up part of the per-effect limit, and the stream below gets
    // what remains of it.
    int drawn = 0;
    // Burst particles are numbered from 2^40 up, stream particles from 0, so a burst particle does
    // not get the dice of the stream particle with the same place in line.
    constexpr std::uint64_t burstIndices = std::uint64_t{1} << 40;
    if (t < e.lifetime)
        for (int j = 0; j < e.burst && drawn < maxParticlesPerEffect; ++j, ++drawn) emit(burstIndices + j, t);
    if (!(e.emissionRate > 0)) return;
    const double rate = e.emissionRate;
    // Stream particle i is born at i / rate, so the live ones are found by arithmetic instead of
    // by simulation. At rate 10, lifetime 2 and t 5 the range is 30 to 50; number 30 is exactly 2
    // seconds old and the age test in the loop drops it.
    double first = std::max(0.0, std::ceil((t - e.lifetime) * rate));
    double last = std::floor(t * rate);
    // Without looping, births stop before `duration`: 1 second at rate 10 gives a last index of 9,
    // ten particles born at 0 to 0.9. Once those have died `first` passes `last` and the loop
    // draws nothing.
    if (!e.loop) last = std::min(last, std::ceil(e.duration * rate) - 1);
    // Over the limit, the oldest particles are given up, as they are the most faded. With no
    // burst, `first` is at least last - 1999, which leaves 2000 indices.
    first = std::max(first, last - maxParticlesPerEffect + drawn + 1);
    for (double i = first; i <= last; ++i) {
        const float age = static_cast<float>(t - i / rate);
        if (age >= 0 && age < e.lifetime) emit(static_cast<std::uint64_t>(i), age);
    }
}

// The point where a ray from the centre of a half-size (hw, hh) box, `angle` radians clockwise from straight
// up, leaves the box; pixel coordinates, y down.
Vec2 boxEdge(float hw, float hh, float angle) {
    // The ray is stretched until it meets the nearer of the vertical and horizontal sides. For hw
    // 50, hh 20 at 45 degrees, the side is 70.7 away and the top 28.3, so the ray leaves at (20,
    // -20). A direction nearly parallel to a pair of sides gets an infinite distance to it rather
    // than a division by almost zero; both cannot be infinite at once.
    const float dx = std::sin(angle), dy = -std::cos(angle);
    const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : INFINITY;
    const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : INFINITY;
    const float t = std::min(tx, ty);
    return {dx * t, dy * t};
}
}  // namespace

namespace {
// Whether a streaming texture's pixels, once locked, are the ones it holds (SDL's software renderer hands out
// the texture's own memory), so that they can be drawn without SDL.
bool texturePixelsReadable(SDL_Renderer& renderer) {
    // SDL promises only that locked memory can be written, not that it shows the texture's
    // contents, so this is tried out on a single pixel. Its four bytes all differ, so neither a
    // blank nor a byte-swapped pixel matches. Any failing call counts as not readable.
    TexturePtr probe(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 1, 1));
    const Uint32 known = 0x80402010u;
    if (!probe || SDL_UpdateTexture(probe.get(), nullptr, &known, 4) != 0) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(probe.get(), nullptr, &pixels, &pitch) != 0) return false;
    const bool same = *static_cast<const Uint32*>(pixels) == known;
    SDL_UnlockTexture(probe.get());
    return same;
}

// A failed query counts as not being the software renderer, which leaves drawing to SDL.
bool softwareRenderer(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The pixel layout the software renderer draws into: a window's surface, or else the shell's off-screen
// pictures (screenshots, headless runs), which are ARGB8888.
std::uint32_t softwareTarget(SDL_Renderer& renderer) {
    if (SDL_Window* window = SDL_RenderGetWindow(&renderer))
        if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
    return SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

// The initialiser of sprites_ reads software_. Members are initialised in the order the class
// declares them, not the order listed here, so software_ has to be declared ahead of sprites_.
SceneRenderer::SceneRenderer(SDL_Renderer& renderer, const Fonts& fonts)
    : renderer_(&renderer),
      software_(softwareRenderer(renderer)),
      sprites_(renderer, software_, std::nullopt, software_ ? softwareTarget(renderer) : 0),
      labels_(renderer, fonts),
      fit_(fonts) {}

// Activity is not checked, so canvases that are hidden for now are given the size and safe area as
// well.
void SceneRenderer::fitCanvases(Runtime& runtime, const CanvasView& view, ui::Insets safeArea) {
    for (SceneObject* o : runtime.sceneObjects())
        if (auto* canvas = o->get<ui::Canvas>()) {
            canvas->size = view.canvasSize();
            canvas->safeArea = safeArea;
        }
}

// Asks for the renderer's output in pixels, not the window's size, as the two differ on
// high-density displays.
CanvasView SceneRenderer::view() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return CanvasView{w, h};
}

// The world's y points up and the screen's down, hence the minus. In an 800 by 600 view centred on
// the origin at 60 pixels a unit, world (1, 2) lands at (460, 180).
Vec2 SceneRenderer::WorldView::toPixels(Vec2 world) const {
    return {width / 2 + (world.x - center.x) * pixelsPerUnit, height / 2 - (world.y - center.y) * pixelsPerUnit};
}

void SceneRenderer::render(const Runtime& runtime) {
    ++frame_;
    view_ = view();
    sprites_.setScreenSide(std::max(view_.pixelWidth, view_.pixelHeight));
    sprites_.collect(frame_);
    if (live_) labels_.letGoOfUnused(frame_ - 1, unusedLabelBytes);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const Camera* camera = nullptr;
    for (SceneObject* o : runtime.sceneObjects()) {
        if (!o->activeInHierarchy()) continue;
        if ((camera = o->get<Camera>())) break;
    }
    WorldView world;
    const bool hasWorld = camera && camera->orthographicSize > 0;
    if (hasWorld) {
        const Vec3 at = camera->object().transform().position();
        world.center = {at.x, at.y};
        world.width = static_cast<float>(view_.pixelWidth);
        world.height = static_cast<float>(view_.pixelHeight);
        world.pixelsPerUnit = world.height / (2 * camera->orthographicSize);
    }
    if (runtime.scenesBuilt() != scenesBuilt_) {
        scenesBuilt_ = runtime.scenesBuilt();
        sceneStart_ = frame_;
        sprites_.beginScene(frame_);
        prepareScene(runtime, hasWorld ? &world : nullptr);
        sprites_.endScenesBefore();
        // Likewise the earlier scene's labels: the new scene's are made as it draws them.
        if (live_) labels_.trim(frame_);
    }
    sprites_.setWaitForMissing(frame_ == sceneStart_);

    const double now = runtime.clock().unscaledTime;
    const auto order = ui::UiLayout::drawOrder(runtime);
    const std::ptrdiff_t cover = lastCover(order, now);
    if (cover < 0) {
        const Color background = camera ? camera->background : Color::black();
        if (hasWorld)
            drawWorld(runtime, world, background);
        else
            clear(background);
    }
    drawCanvases(order, cover < 0 ? 0 : static_cast<std::size_t>(cover), now);

    if (frame_ % trimEvery == 0 && frame_ > keepUnused) {
        sprites_.trim(frame_ - keepUnused, sceneStart_);
        labels_.trim(frame_ - keepUnused);
    }
}

// The size is taken without sign and the sign becomes a mirror flag. A negative x scale and flipX
// cancel each other out. A sprite 2 units wide at x scale -1.5 and 60 pixels a unit is 180 pixels
// wide, mirrored unless flipX is set.
SceneRenderer::WorldSprite SceneRenderer::sizeInWorld(const SpriteRenderer& s, const WorldView& world) {
    const Vec3 scale = s.object().transform().lossyScale();
    const Vec2 size = s.sprite.size();
    return {size.x * std::fabs(scale.x) * world.pixelsPerUnit, size.y * std::fabs(scale.y) * world.pixelsPerUnit,
            {(scale.x < 0) != s.flipX, scale.y < 0}};
}

// Asks the sprite cache ahead of time for the pictures the scene will need, at the sizes the draw
// methods will request, for live objects as well as for the templates in the resources.
void SceneRenderer::prepareScene(const Runtime& runtime, const WorldView* world) {
    const auto live = runtime.sceneObjects();
    std::vector<const SceneObject*> objects(live.begin(), live.end());
    for (const std::string& name : runtime.resources().names())
        if (const SceneObject* t = runtime.resources().load(name)) objects.push_back(t);
    // What is hidden and large (a panel for the end of the battle, a full-screen warning) is left until it is
    // first shown: a live window shows it a frame or two late, and meanwhile it takes no memory.
    const auto wanted = [&](const SceneObject& o, float w, float h) {
        // Outside live drawing nothing is held back. In a live window a hidden 600 by 400 picture
        // (240000 pixels) is still prepared, while one of 800 by 600 (480000) waits. Templates are
        // prepared whatever their size.
        return !live_ || o.isTemplate() || o.activeInHierarchy() || std::fabs(w * h) < largestHidden;
    };
    // Walks by index because template children are appended to the list while it runs, which would
    // invalidate iterators. `o` refers to the object, not to the vector's slot, so it survives the
    // growth.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SceneObject& o = *objects[i];
        if (o.isTemplate())
            for (const SceneObject* child : o.transform().children()) objects.push_back(child);
        for (const auto& c : o.components()) {
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s && world) {
                const WorldSprite drawn = sizeInWorld(*s, *world);
                // Skipping here also skips the animation frames of a large hidden sprite, not just
                // its resting picture.
                if (!wanted(o, drawn.w, drawn.h)) continue;
                if (s->sprite) sprites_.prepare(s->sprite, drawn.w, drawn.h, drawn.mirror, o.isTemplate());
                if (const auto* animator = o.get<Animator>())
                    for (const auto& state : animator->states)
                        for (const Sprite& frame : state.frames) {
                            // Animation frames may differ in size from the resting sprite, so the
                            // drawn size is scaled in proportion: if a 2 unit sprite is drawn 120
                            // pixels wide, a 3 unit frame needs 180. A sprite that is absent or
                            // has no size gives a ratio of 1 instead of a division by zero.
                            const Vec2 ratio = s->sprite && s->sprite.size().x > 0 && s->sprite.size().y > 0
                                                   ? Vec2{frame.size().x / s->sprite.size().x, frame.size().y / s->sprite.size().y}
                                                   : Vec2{1, 1};
                            sprites_.prepare(frame, drawn.w * ratio.x, drawn.h * ratio.y, drawn.mirror, o.isTemplate());
                        }
            } else if (const auto* e = dynamic_cast<const ParticleEffect*>(c.get()); e && e->sprite && world) {
                // One size is prepared for the whole effect. Particles are drawn at anything from
                // 1.25 of it down to about 0.375, by their dice and age.
                const float side = e->startSize * world->pixelsPerUnit;
                sprites_.prepare(e->sprite, side, side, {false, false}, o.isTemplate());
            } else if (const auto* image = dynamic_cast<const ui::Image*>(c.get()); image && image->sprite) {
                PixelRect area = view_.toPixels(ui::UiLayout::rectOf(o));
                // The same fit as in drawImage(), so that the size prepared is the one asked for
                // later. The position is left alone, as only the size matters here.
                if (image->preserveAspect) {
                    const Vec2 size = image->sprite.size();
                    if (size.x > 0 && size.y > 0) {
                        const float k = std::min(area.w / size.x, area.h / size.y);
                        area.w = size.x * k;
                        area.h = size.y * k;
                    }
                }
                if (wanted(o, area.w, area.h)) sprites_.prepare(image->sprite, area.w, area.h, {false, false}, o.isTemplate());
            }
        }
    }
}

bool SceneRenderer::coversView(const PixelRect& area) const {
    return area.x <= 0 && area.y <= 0 && area.x + area.w >= static_cast<float>(view_.pixelWidth) &&
           area.y + area.h >= static_cast<float>(view_.pixelHeight);
}

// Searches from the top of the draw order down and returns the index of the first image found to
// hide the view, or -1. Images that keep their aspect are passed over, since they may leave
// margins, and so are partly filled ones.
std::ptrdiff_t SceneRenderer::lastCover(const std::vector<SceneObject*>& order, double now) {
    for (std::size_t i = order.size(); i-- > 0;) {
        const SceneObject& o = *order[i];
        const auto* image = o.get<ui::Image>();
        if (!image || !image->enabled || !image->sprite || image->preserveAspect) continue;
        if (image->type == ui::Image::Type::Filled && image->fillAmount() < 1) continue;
        const auto* button = o.get<ui::Button>();
        const Color color = times(image->color, button ? buttonLook(*button, now) : Color::white());
        if (channel(color.a) != 255) continue;
        const PixelRect area = view_.toPixels(ui::UiLayout::rectOf(o));
        if (!finite(area) || !coversView(area)) continue;
        // Asked last, after the cheap tests, because the cache may have work to do for a picture
        // it is asked for. Whether a picture is opaque is known only to the cache.
        if (sprites_.get(image->sprite, area.w, area.h, frame_).opaque) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// The background's alpha is ignored; the screen is cleared fully opaque.
void SceneRenderer::clear(Color background) {
    const SDL_Color c = sdlColor(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SceneRenderer::drawWorld(const Runtime& runtime, const WorldView& world, Color background) {
    struct Drawable {
        int order;
        const SpriteRenderer* sprite;
        const ParticleEffect* effect;
    };
    // Sprites and effects go into one list, so a sorting order can place an effect between two
    // sprites. Exactly one of the two pointers is set in an entry.
    std::vector<Drawable> drawables;
    for (SceneObject* o : runtime.sceneObjects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (s->enabled && s->sprite) drawables.push_back({s->sortingOrder, s, nullptr});
            } else if (auto* e = dynamic_cast<const ParticleEffect*>(c.get())) {
                if (e->enabled() && e->isPlaying()) drawables.push_back({e->sortingOrder, nullptr, e});
            }
        }
    }
    // The sort is stable so that equal orders keep the scene's sequence; otherwise overlapping
    // pictures of the same order could swap from one frame to the next.
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](const Drawable& a, const Drawable& b) { return a.order < b.order; });
    // Nothing under opaque, unfaded, unturned pictures that together fill the view can be seen (a scrolling
    // backdrop's two copies side by side, say), not even the background. Only large pictures are worth asking.
    std::optional<std::size_t> first;
    std::vector<PixelRect> opaque;
    const float viewArea = world.width * world.height;
    // Goes from the topmost drawable down, collecting opaque pictures until together they cover
    // the view. Only pictures that pass all the tests count towards maxCovers; those skipped do
    // not.
    for (std::size_t i = drawables.size(); i-- > 0 && opaque.size() < maxCovers;) {
        const SpriteRenderer* s = drawables[i].sprite;
        if (!s || channel(s->color.a) != 255 || s->object().transform().rotation() != 0) continue;
        const WorldSprite drawn = sizeInWorld(*s, world);
        const Vec3 p = s->object().transform().position();
        const Vec2 c = world.toPixels({p.x, p.y});
        const PixelRect area{c.x - drawn.w / 2, c.y - drawn.h / 2, drawn.w, drawn.h};
        if (!finite(area)) continue;
        // Only the part inside the view counts, and it must be at least an eighth of it: 60000
        // pixels in an 800 by 600 view. This comes before the cache is asked, so small sprites
        // cost next to nothing here.
        const float seenW = std::min(area.x + area.w, world.width) - std::max(area.x, 0.0f);
        const float seenH = std::min(area.y + area.h, world.height) - std::max(area.y, 0.0f);
        if (!(seenW > 0 && seenH > 0 && seenW * seenH * 8 >= viewArea)) continue;
        const auto picture = sprites_.get(s->sprite, drawn.w, drawn.h, frame_, drawn.mirror);
        if (!picture.texture || !picture.opaque) continue;
        opaque.push_back(coveredPixels(picture.texture, area));
        if (together(opaque, world.width, world.height)) {
            // Entry i is the lowest picture the cover needs, so drawing starts with it and
            // whatever sorts before it is hidden. If no cover is found, `first` stays empty, the
            // background is cleared and all entries are drawn.
            first = i;
            break;
        }
    }
    if (!first) clear(background);
    for (std::size_t i = first.value_or(0); i < drawables.size(); ++i) {
        const Drawable& d = drawables[i];
        if (d.sprite)
            drawSpriteRenderer(*d.sprite, world);
        else
            drawParticles(*d.effect, world);
    }
}

void SceneRenderer::drawSpriteRenderer(const SpriteRenderer& s, const WorldView& world) {
    const Transform& t = s.object().transform();
    const Vec3 position = t.position();
    const WorldSprite drawn = sizeInWorld(s, world);
    const float w = drawn.w, h = drawn.h;
    // Pictures under a quarter of a pixel are not worth drawing. The negated test also catches
    // NaN, and infinite sizes are turned away beside it.
    if (!(w >= 0.25f && h >= 0.25f) || !std::isfinite(w) || !std::isfinite(h)) return;
    const Vec2 c = world.toPixels({position.x, position.y});
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return;
    // Half the diagonal is the farthest a corner gets from the centre at any angle, so this one
    // test works for turned sprites too. For 60 by 80 pixels it is 50.
    const float reach = 0.5f * std::hypot(w, h);
    if (c.x + reach < 0 || c.x - reach > world.width || c.y + reach < 0 || c.y - reach > world.height) return;

    const bool mirrorX = drawn.mirror.x, mirrorY = drawn.mirror.y;
    const auto picture = sprites_.get(s.sprite, w, h, frame_, drawn.mirror);
    if (!picture.texture) return;
    // World angles turn anticlockwise with y up; the screen's turn clockwise with y down.
    const double angle = -t.rotation();
    // A `standIn` picture is drawn in its own colours and takes only the sprite's alpha. A turned
    // sprite is blended even if its picture is opaque.
    tint(picture.texture, picture.standIn ? Color{1, 1, 1, s.color.a} : s.color, picture.opaque && angle == 0);
    // When the cache has already mirrored the pixels, flipping again would undo it. It also leaves
    // an unturned sprite free to take the cheaper copy() below, as SDL_RenderCopyExF is needed
    // just for turning and flipping.
    const int flip = picture.mirrored ? 0 : (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    const SDL_FRect target{c.x - w / 2, c.y - h / 2, w, h};
    if (angle == 0 && flip == 0)
        copy(picture.texture, nullptr, {target.x, target.y, w, h});
    else
        SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &target, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawParticles(const ParticleEffect& effect, const WorldView& world) {
    const Vec3 origin = effect.object().transform().position();
    const Vec2 centre = world.toPixels({origin.x, origin.y});
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
    forEachParticle(effect, effect.elapsed(), [&](const Particle& p) {
        const float side = p.size * world.pixelsPerUnit;
        // Particles below half a pixel are dropped; the negated form drops NaN sizes too.
        if (!(side >= 0.5f)) return;
        SDL_Texture* texture = dot(static_cast<int>(std::lround(side)));
        bool standIn = false;
        // An effect with a sprite uses that alone: if the cache has no texture for it yet, the
        // particle is skipped and the soft dot does not take its place.
        if (effect.sprite) {
            const auto picture = sprites_.get(effect.sprite, side, side, frame_);
            texture = picture.texture;
            standIn = picture.standIn;
        }
        if (!texture) return;
        const Color c = effect.startColor;
        tint(texture, standIn ? Color{1, 1, 1, c.a * p.alpha} : Color{c.r, c.g, c.b, c.a * p.alpha});
        // The offset's y points up in the world, so it is subtracted on screen. Half the side is
        // taken off both coordinates to centre the particle on its point.
        copy(texture, nullptr, {centre.x + p.offset.x * world.pixelsPerUnit - side / 2,
                                centre.y - p.offset.y * world.pixelsPerUnit - side / 2, side, side});
    });
}

// Within one object the image goes first, then the slider, then the text, so a label lies over its
// own background.
void SceneRenderer::drawCanvases(const std::vector<SceneObject*>& order, std::size_t from, double now) {
    for (std::size_t i = from; i < order.size(); ++i) {
        const SceneObject* o = order[i];
        const Rect area = ui::UiLayout::rectOf(*o);
        const auto* button = o->get<ui::Button>();
        const float alpha = ui::UiLayout::alphaOf(*o);
        if (!(alpha > 0)) continue;
        Color look = button ? buttonLook(*button, now) : Color::white();
        look.a *= alpha;
        const auto* image = o->get<ui::Image>();
        if (image && image->enabled) drawImage(*image, area, look);
        if (const auto* slider = o->get<ui::Slider>()) drawSlider(*slider, area, image && image->enabled);
        if (const auto* text = o->get<ui::Text>(); text && text->enabled) {
            // The text component belongs to the scene and is read-only here, so the fade is
            // applied to a copy.
            ui::Text faded = *text;
            faded.color.a *= alpha;
            drawLabel(alpha < 1 ? faded : *text, area, std::fabs(o->transform().lossyScale().y));
        }
    }
}

void SceneRenderer::drawImage(const ui::Image& image, const Rect& canvasRect, Color look) {
    const Color color = times(image.color, look);
    if (!(color.a > 0)) return;
    PixelRect area = view_.toPixels(canvasRect);
    if (!(area.w > 0 && area.h > 0) || !finite(area)) return;
    const bool filled = image.type == ui::Image::Type::Filled;
    const float fill = filled ? image.fillAmount() : 1.0f;
    if (!(fill > 0)) return;
    // A radial image that is completely full is not treated as radial: it goes the ordinary way
    // through copy(), which is cheaper than geometry.
    const bool radial = filled && fill < 1 && image.fillMethod == ui::Image::FillMethod::Radial360;

    SpriteCache::Picture picture;
    if (image.sprite) {
        if (image.preserveAspect) {
            const Vec2 size = image.sprite.size();
            if (size.x > 0 && size.y > 0) {
                // The largest scale at which the whole sprite fits, centred in the area. A 50 by
                // 50 sprite in 200 by 100 gets k = min(4, 2) = 2, so it is drawn 100 by 100, moved
                // 50 pixels to the right.
                const float k = std::min(area.w / size.x, area.h / size.y);
                const float w = size.x * k, h = size.y * k;
                area = {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
            }
        }
        picture = sprites_.get(image.sprite, area.w, area.h, frame_);
        if (!picture.texture) return;
    }
    SDL_Texture* texture = picture.texture;
    const Color shown = picture.standIn ? Color{1, 1, 1, color.a} : color;

    if (radial) {
        // drawRadial() carries its colour in the vertices, so tint() is not called. The blend mode
        // must still be set, because an earlier opaque drawing may have left the texture on plain
        // copying.
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        drawRadial(texture, area, fill, shown);
        return;
    }
    PixelRect part = area;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // The picture is cut, not squeezed: the screen area and the part of the texture shrink
    // together. A horizontal fill grows from the left. Otherwise it grows from the bottom: 0.25 of
    // a 100 pixel height shows the lowest 25 pixels, taken from v 0.75 down.
    if (filled && fill < 1) {
        if (image.fillMethod == ui::Image::FillMethod::Horizontal) {
            part.w = area.w * fill;
            u1 = fill;
        } else {
            part.h = area.h * fill;
            part.y = area.y + area.h - part.h;
            v0 = 1 - fill;
        }
    }
    if (!texture) {
        fillPixels(part, shown);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect source{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                          std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                          std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    tint(texture, shown, picture.opaque);
    copy(texture, &source, part);
}

// Builds a fan of triangles around the centre, sweeping clockwise from straight up.
void SceneRenderer::drawRadial(SDL_Texture* texture, const PixelRect& area, float fill, Color color) {
    const float hw = area.w / 2, hh = area.h / 2;
    const Vec2 centre{area.x + hw, area.y + hh};
    const float turn = 2 * std::numbers::pi_v<float>;
    const float end = fill * turn;
    // Between two corners the edge is straight, so the corners and the two ends are all the sweep needs.
    const float corner = std::atan2(hw, hh);
    // Kept in rising order, so the fan does not fold over itself. In a square the corners lie at
    // 45, 135, 225 and 315 degrees; a fill of 0.5 ends at 180, giving 0, 45, 135 and 180: four
    // edge points and three triangles.
    std::vector<float> angles{0};
    for (const float a : {corner, turn / 2 - corner, turn / 2 + corner, turn - corner})
        if (a > 0 && a < end) angles.push_back(a);
    angles.push_back(end);

    const SDL_Color c = sdlColor(color);
    auto vertex = [&](Vec2 p) {
        // Texture coordinates follow from the point's place in the area, so the sweep uncovers the
        // picture where it lies without bending it.
        return SDL_Vertex{{p.x, p.y}, c, {(p.x - area.x) / area.w, (p.y - area.y) / area.h}};
    };
    std::vector<SDL_Vertex> vertices{vertex(centre)};
    for (const float a : angles) {
        const Vec2 edge = boxEdge(hw, hh, a);
        vertices.push_back(vertex({centre.x + edge.x, centre.y + edge.y}));
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SceneRenderer::drawSlider(const ui::Slider& slider, const Rect& canvasRect, bool overImage) {
    const PixelRect area = view_.toPixels(canvasRect);
    if (!(area.w > 0 && area.h > 0) || !finite(area)) return;
    const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    const Color dim = slider.interactable ? Color::white() : Color{0.55f, 0.55f, 0.55f, 1};
    // An image on the slider's object is its track; without one the slider draws its own.
    if (!overImage) fillPixels(area, Color{0.08f, 0.08f, 0.14f, 0.85f});
    // The bar leaves a fifth of the height free above and below: in a slider 20 pixels high it is
    // 12 high. The knob's radius is then 15, so it stands out beyond the track.
    const float inset = area.h * 0.2f;
    fillPixels({area.x, area.y + inset, area.w * t, area.h - 2 * inset}, times(Color{1.0f, 0.78f, 0.2f, 1}, dim));
    const Vec2 knob{area.x + area.w * t, area.y + area.h / 2};
    const float radius = std::max(area.h * 0.75f, 4.0f);
    // The dark disc is larger than the light one drawn over it, which leaves a rim around the
    // knob.
    drawDisc(knob, radius, Color{0.1f, 0.1f, 0.15f, 1});
    drawDisc(knob, radius * 0.8f, dim);
}

void SceneRenderer::drawLabel(const ui::Text& text, const Rect& canvasRect, float scale) {
    if (text.text.empty() || !(text.color.a > 0)) return;
    const PixelRect area = view_.toPixels(canvasRect);
    if (!finite(area)) return;
    // The size in real pixels, from the font size, the object's scale and the canvas scale. Text
    // is rasterised at this size and not stretched afterwards, so it stays sharp.
    const float pixelSize = text.fontSize * scale * view_.scale();
    if (!(pixelSize >= 1) || !std::isfinite(pixelSize)) return;
    TextCache::Style style;
    style.pixelSize = fit_.drawnSize(text, static_cast<int>(std::lround(std::min(pixelSize, maxLabelPixels))),
                                     {area.w, area.h});
    style.color = text.color;
    style.bold = text.bold;
    style.outline = text.outline;
    // A width of 0 means no wrapping. It is used when wrapping is off and when the box is narrower
    // than a pixel or at least largestWrap wide.
    style.wrapWidth = text.wrap && area.w >= 1 && area.w < largestWrap ? static_cast<int>(std::lround(area.w)) : 0;
    style.align = text.align;
    const auto label = labels_.get(text.text, style, frame_);
    if (!label.texture) return;
    const float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
    // The label keeps its own size and is only moved. Centred text wider than its box sticks out
    // equally on both sides: 140 pixels in a box of 100 start 20 to the left of it.
    float x = area.x + (area.w - w) / 2;
    if (text.align == ui::Text::Align::Left) x = area.x;
    if (text.align == ui::Text::Align::Right) x = area.x + area.w - w;
    copy(label.texture, nullptr, {x, area.y + (area.h - h) / 2, w, h});
}

void SceneRenderer::drawDisc(Vec2 centre, float radius, Color color) {
    constexpr int segments = 32;
    const SDL_Color c = sdlColor(color);
    std::vector<SDL_Vertex> vertices{{{centre.x, centre.y}, c, {0, 0}}};
    // Runs to `segments` inclusive: the last rim point repeats the first, which closes the disc.
    // That makes 34 vertices with the centre, and 32 triangles.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
        vertices.push_back({{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, c, {0, 0}});
    }
    std::vector<int> indices;
    for (int i = 1; i <= segments; ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SceneRenderer::fillPixels(const PixelRect& area, Color color) {
    if (!(area.w > 0 && area.h > 0) || !(color.a > 0) || !finite(area)) return;
    const SDL_Color c = sdlColor(color);
    // fillDirect() returns false before it has drawn anything, so going on to SDL cannot fill the
    // area twice.
    if (direct_ && fillDirect(area, {c.r, c.g, c.b, c.a})) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect target = frect(area);
    SDL_RenderFillRectF(renderer_, &target);
}

// The size compared with the target is that of the source part, not of the whole texture, so a
// partly filled image at its natural size is still copied pixel for pixel. The texture's tint and
// blend mode must already be set.
void SceneRenderer::copy(SDL_Texture* texture, const SDL_Rect* source, PixelRect target) {
    int w = 0, h = 0;
    if (source) {
        w = source->w;
        h = source->h;
    } else {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    const PixelRect at = placed(w, h, target);
    if (direct_ && drawDirect(texture, source, at)) return;
    const SDL_FRect where = frect(at);
    SDL_RenderCopyF(renderer_, texture, source, &where);
}

// Draws without SDL, or returns false with nothing drawn so that copy() can fall back. It takes
// streaming textures, which are the ones SDL lets be locked, drawn unscaled on whole pixels; the
// limit on the position keeps the casts to int in range.
bool SceneRenderer::drawDirect(SDL_Texture* texture, const SDL_Rect* source, const PixelRect& at) {
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_QueryTexture(texture, &format, &access, &tw, &th);
    const SDL_Rect part = source ? *source : SDL_Rect{0, 0, tw, th};
    if (access != SDL_TEXTUREACCESS_STREAMING || at.w != static_cast<float>(part.w) ||
        at.h != static_cast<float>(part.h) || at.x != std::round(at.x) || at.y != std::round(at.y) ||
        std::fabs(at.x) > farthestPixel || std::fabs(at.y) > farthestPixel)
        return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND) return false;
    PixelView to;
    // Done before the texture is locked, so that giving up here leaves nothing to unlock.
    if (!windowPixels(to)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    PixelTint tint;
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    const PixelView from{static_cast<std::uint32_t*>(pixels), pitch, tw, th};
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const bool blend = mode == SDL_BLENDMODE_BLEND, opaque = format == SDL_PIXELFORMAT_RGB888;
    // A band moves the source row and the target row by the same amount, so bands on different
    // threads write different rows. The captured locals and the lock must outlast all of them,
    // which holds because inRows() returns only when the last row is drawn.
    inRows(part.w, part.h, [&](int first, int end) {
        drawPixels(from, part.x, part.y + first, part.w, end - first, to, x, y + first, tint, blend, opaque);
    });
    SDL_UnlockTexture(texture);
    return true;
}

// Small drawings stay on the calling thread, where handing out bands would cost more than it
// saves. The product is taken in 64 bits, so large sides cannot overflow it.
template <class Draw>
void SceneRenderer::inRows(int w, int h, const Draw& draw) {
    if (rows_ && static_cast<long long>(w) * h >= sharedPixels)
        rows_->run(h, draw);
    else
        draw(0, h);
}

// Callers must have ruled out NaN, as fillPixels() does with finite(); casting it to int is
// undefined.
bool SceneRenderer::fillDirect(const PixelRect& area, PixelTint color) {
    if (std::fabs(area.x) > farthestPixel || std::fabs(area.y) > farthestPixel) return false;
    PixelView to;
    if (!windowPixels(to)) return false;
    // The whole pixels SDL fills for this rectangle: its corner and size cut towards zero, at least one pixel.
    const int x = static_cast<int>(area.x), y = static_cast<int>(area.y);
    // The upper limit keeps the cast within an int's range. A rectangle at x 10.7 with width 0.4
    // fills the single column 10.
    const int w = std::max(static_cast<int>(std::min(area.w, 2 * farthestPixel)), 1);
    const int h = std::max(static_cast<int>(std::min(area.h, 2 * farthestPixel)), 1);
    inRows(w, h, [&](int first, int end) { engine::sdl::fillPixels(to, x, y + first, w, end - first, color); });
    return true;
}

// Gives access to the window's own pixels, or false if there is no window surface, it needs
// locking, a texture is the current render target, or its layout is not one the pixel loops
// handle.
bool SceneRenderer::windowPixels(PixelView& pixels) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!screen || SDL_MUSTLOCK(screen) || SDL_GetRenderTarget(renderer_) ||
        (screen->format->format != SDL_PIXELFORMAT_RGB888 && screen->format->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    // What SDL has queued is drawn first, so that the order holds.
    SDL_RenderFlush(renderer_);
    // Fetched anew for each drawing and not kept, because SDL replaces the window's surface when
    // the window is resized.
    pixels = {static_cast<std::uint32_t*>(screen->pixels), screen->pitch, screen->w, screen->h};
    return true;
}

// Switches direct drawing on when the window, the software renderer and the readability test all
// allow it. Labels are told as well, since drawDirect() accepts only streaming textures.
void SceneRenderer::setLiveDrawing(bool live) {
    live_ = live;
    sprites_.setLiveDrawing(live);
    direct_ = live && software_ && SDL_RenderGetWindow(renderer_) && texturePixelsReadable(*renderer_);
    labels_.setStreaming(direct_);
    // One to three workers beside the drawing thread: 8 cores give 3, 2 cores give 1, and an
    // unknown count, reported as 0, also gives 1. They are kept when live drawing is turned off,
    // but go unused because direct_ is then false.
    if (direct_ && !rows_)
        rows_ = std::make_unique<RowWorkers>(std::min(3u, std::max(2u, std::thread::hardware_concurrency()) - 1));
}

// Makes a white soft dot once for each size and keeps it in dots_. Clamping the size bounds the
// collection at 128 textures, so it needs no trimming. A dot made before direct drawing was
// switched on stays as it is, and SDL draws it.
SDL_Texture* SceneRenderer::dot(int side) {
    side = std::clamp(side, 1, maxDotSide);
    if (auto it = dots_.find(side); it != dots_.end()) return it->second.get();
    // Drawn straight into a live window, from a streaming texture in the layout those loops read.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, direct_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < side; ++x) {
            // Takes the middle of the pixel and maps the side to -1 to 1: for side 4 the first
            // column is at -0.75.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(side) * 2 - 1;
            // `edge` is 1 at the centre and 0 at the rim and beyond. The curve edge * (2 - edge)
            // equals 1 minus the squared distance, a full middle with a soft border: halfway out
            // the alpha is 0.75, or 191. The colour is white so that tint() can give it any other.
            const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, channel(edge * (2 - edge)));
        }
    }
    TexturePtr texture;
    if (direct_) {
        texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, side, side));
        // If the pixels cannot be uploaded, the empty texture is dropped and the dot is made from
        // the surface below, which SDL can draw in any case.
        if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) texture.reset();
    }
    if (!texture) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return dots_.emplace(side, std::move(texture)).first->second.get();
}

// This and the two methods below can be called outside render(), so they refresh view_ themselves;
// otherwise a resize since the last frame would misplace them.
void SceneRenderer::fillRect(const Rect& canvasRect, Color color) {
    view_ = view();
    fillPixels(view_.toPixels(canvasRect), color);
}

// Borrows drawImage() through a temporary Image, so a single sprite gets the same caching, tint
// and placement as one in a canvas.
void SceneRenderer::drawSprite(const Rect& canvasRect, const Sprite& sprite, Color color) {
    view_ = view();
    ui::Image image;
    image.sprite = sprite;
    image.color = color;
    drawImage(image, canvasRect, Color::white());
}

void SceneRenderer::drawText(const Rect& canvasRect, std::string_view text, float fontSize, Color color,
                             ui::Text::Align align, bool bold, bool outline) {
    view_ = view();
    ui::Text label;
    label.text = std::string(text);
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    label.bold = bold;
    label.outline = outline;
    // There is no scene object here to take a scale from, so the font size is in plain canvas
    // units.
    drawLabel(label, canvasRect, 1);
}

}  // namespace engine::sdl
