#pragma once

#include "platform/engine/Sprite.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Every picture of the game, generated as SVG when the library is built (no rasterising here: the desktop
// shell does that at the size the screen needs). Pictures are found by name; a name that is not in the
// library gives a loud stand-in (a magenta checker with a cross) and is reported once.
//
// Names are paths, most general part first. <hero> 0..9, <form> 0 normal, 1 champion, 2 super; <planet>
// 0..5; <stage> 0..7; sizes are world units (w×h) for battle pictures and 1920×1080 reference pixels (px)
// for canvas pictures.
//
// Heroes
//   hero/<hero>/<form>/portrait   256×256 px   head and shoulders on the hero's colour (shop board buttons)
//   hero/<hero>/<form>/full       400×600 px   the whole hero (hero selection, shop panels)
//   hero/<hero>/<form>/avatar     160×160 px   face in a round gold frame (heads-up display)
//   hero/<hero>/<form>/figure     1.2×1.6      battle body standing guard, facing right ("Condition" 0)
//   hero/<hero>/<form>/attack     1.2×1.6      the same body firing, the open palm at (+0.46, +0.16) from the centre
//   hero/<hero>/<form>/aura       2.0×2.4      flames behind the battle body, growing with the form
//   hero/<hero>/circle            1.2×1.2      the charging circle of the beam
//   hero/<hero>/skill/<0..3>      160×160 px   skill icons in the hero's colour (shop skill rows)
//   hero/<hero>/bullet  0.7×0.35, hero/<hero>/orb  0.45×0.45   shots of skills 1 and 2, flying right
//   hero/<hero>/beam    10×1.1    the beam of skill 3; its left end is the origin of the shot
//   hero/<hero>/nova    4.5×5.4   the pillar of skill 4, tall enough for the three lanes
//   aura/<0..5>         2.0×2.4   the shared aura list, weakest first
//   ki/<0..6>           400×600 px  ki flames drawn behind and over the full portrait of the hero selection
// Planets
//   planet/<planet>                    4×4        the globe of the carousel
//   planet/<planet>/vista              1920×1080 px  the planet's landscape (carousel and stage list)
//   planet/<planet>/backdrop/<stage>   17.78×10   the whole battle view of a stage; also the stage popup's picture
//   planet/<planet>/mountains          17.78×4    far layer; its bottom edge is the horizon
//   planet/<planet>/ground             17.78×5.5  the battle floor, lanes at 1.5, -0.3 and -2.1 when its
//                                                 bottom edge sits at the bottom of the view
//   planet/<planet>/prop/<0..2>        1.6×1.6    decorations standing on the ground
//   The backdrop, mountain and ground tiles wrap: their left and right edges match.
//   stage/<planet>/normal, stage/<planet>/boss   200×200 px   stage buttons of the stage list
//   ui/stagepath/<0..3>                          360×240 px   the four stage list entry backgrounds
// Opponents (all facing left)
//   enemy/<planet>/<0..2>   1.4×1.4      the kinds of each planet
//   ufo/<0..2>              1.8×1.2      saucers; ufo/<k>/charge with its gun glowing ("Condition" 1)
//   boss/<planet>           3.2×3.2      boss/<planet>/attack while it strikes ("Condition" 1..3)
//   boss/<planet>/portrait  256×256 px   boss/<planet>/avatar 160×160 px
//   bossattack/<planet>/0   0.6×0.6      a burst shot; /1 the beam, 12×1.3; /2 the third attack, 2×2
//   shot/ufo                0.7×0.4      the shot of UFOs
// Pickups and effects
//   pickup/dau (green, both bars) pickup/daumau (red, health) pickup/daumana (blue, mana)   0.6×0.6
//   pickup/gold 0.5×0.5, pickup/bigcoin 1×1
//   fx/spark fx/burst fx/explosion fx/blast fx/contact fx/coin fx/bean fx/pop fx/transform   1.5×1.5 .. 4×4
//   fx/tele/0, fx/tele/1   1.4×1.8 the move effect, normal and transformed form
//   fx/charge              1×1 a white glow, meant to be tinted
// Canvas (px)
//   ui/button/<round|rect>/<orange|green|blue|red>/<normal|pressed|disabled>   round 200×200, rect 420×150
//   ui/move/<up|down|left|right> 200×200   ui/skill/<0..3> 220×220   ui/bean/<red|green> 180×180
//   ui/cooldown 180×180 (a dark disc for a radial fill)
//   ui/bar/frame 620×64, ui/bar/<health|mana|boss|progress> 600×44
//   ui/panel/<win|gameover|stage|settings|shop|upgrade|stat|unlock|alert|consent|tutorial|select|board> 
//   ui/panel/warning 1400×360
//   ui/star/<on|off> 96×96   ui/lock 96×112   ui/boss 128×128   ui/arrow/<left|right> 140×180
//   ui/coin, ui/diamond 96×96   ui/price 300×100   ui/close 110×110
//   ui/slider/<track|fill> 600×40, ui/slider/knob 80×80   ui/switch/<on|off> 180×90
//   ui/icon/<settings|sound|mute|music|nomusic|back|play|shop|video|home|replay|next|plus|trade> 120×120
//   ui/logo 1200×420   ui/menu/background 1920×1080
//   ad/interstitial 1920×1080   ad/banner 960×150   ad/video 1920×1080
//   missing: the stand-in itself
class ArtLibrary {
public:
    using Reporter = std::function<void(std::string_view message)>;

    // The reporter hears about unknown names; without one they go to stderr.
    explicit ArtLibrary(Reporter report = {});

    engine::Sprite sprite(std::string_view name) const;
    bool contains(std::string_view name) const;
    // Every name, in the order the pictures were made.
    const std::vector<std::string>& names() const { return names_; }

    static constexpr int kPlanets = 6;
    static constexpr int kStages = 8;

private:
    std::vector<std::string> names_;
    std::map<std::string, engine::Sprite, std::less<>> sprites_;
    engine::Sprite standIn_;
    Reporter report_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace content
