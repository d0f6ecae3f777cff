#pragma once

#include "platform/engine/Sprite.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Every picture of the game, read once from the art folder: each is an SVG file, <name>.svg, listed with the
// size it covers in the folder's sizes.txt (see ArtIndex.h). No rasterising here: the desktop shell does that
// at the size the screen needs. Pictures are found by name; a name that is not in the library gives a loud
// stand-in (a magenta checker with a cross, itself named "missing") and is reported once. A listed picture
// whose file cannot be read is reported, naming the file, when the library is read, and shows the stand-in at
// its listed size, so everything around it keeps its place.
//
// Names are paths, most general part first. <hero> 0..9; <form> 0 normal, 1 champion, 2 super; <planet>
// 0..5; <stage> 0..7. Sizes are world units for battle pictures (the view is 10 units tall) and 1920×1080
// reference pixels (px) for canvas pictures. In brackets: the catalogue list a picture is meant for.
//
// Heroes
//   hero/<hero>/<form>/portrait  256×256 px  head and shoulders on the hero's colour [avatarPlayer]
//   hero/<hero>/<form>/full      400×600 px  the whole hero [avatarFullPlayer]
//   hero/<hero>/<form>/avatar    160×160 px  the face in a round gold window [avatarBoardPlayer]
//   hero/<hero>/<form>/figure    1.2×1.6  standing guard, facing right; "Condition" 0 [the bodies of
//                                         playerList; form 0 also avatarPlayerGame]
//   hero/<hero>/<form>/attack    1.2×1.6  the same body firing, its open palm 0.46 right of and 0.16 above
//                                         the centre; "Condition" 1
//   hero/<hero>/<form>/aura      2.0×2.4  flames behind the body, growing with the form
//   hero/<hero>/circle           1.2×1.2  the charging circle [circleSprite]
//   hero/<hero>/skill/<0..3>     160×160 px  skill icons in the hero's colour [skillPlayer]
//   hero/<hero>/bullet 0.7×0.35, hero/<hero>/orb 0.45×0.45   the shots of skills 1 and 2, flying right
//   hero/<hero>/beam   10×1.1    the beam of skill 3, reaching right from its left end
//   hero/<hero>/nova   4.5×5.4   the pillar of skill 4, tall enough for the three lanes
//   aura/<0..5>        2.0×2.4   the shared auras, weakest first [effSaiyaList]
//   ki/<0..6>          400×600 px  flames to lay behind and over a full portrait [kiPlayer]
// Planets
//   planet/<planet>                   4×4        the globe [earthSprite]
//   planet/<planet>/vista             1920×1080 px  the planet seen from its orbit [planet]
//   planet/<planet>/backdrop/<stage>  17.78×10   the whole battle view of a stage, horizon 3.5 below its
//                                                top edge [mainBG; the stage popup]
//   planet/<planet>/mountains         17.78×3    far hills; the bottom edge is the horizon [mountainBG]
//   planet/<planet>/ground            17.78×6.5  the floor from the horizon down; with its bottom edge at
//                                                the bottom of the view the lanes 1.5, -0.3 and -2.1 stand
//                                                on its worn tracks [botBG]
//   The backdrops, mountains and grounds wrap: their left and right edges run on into each other.
//   planet/<planet>/prop/<0..2>       1.6×1.6    decorations standing on the floor [objectList]
//   stage/<planet>/normal, stage/<planet>/boss   200×200 px  stage buttons [stage]
//   ui/stagepath/<0..3>               360×240 px  the stage list's four entries: start, first, even, odd, with the
//                                                path in from the previous stage
//   ui/stagetrail/<0..3>              360×240 px  over each entry, the path on to the next stage
// Opponents, all facing left
//   enemy/<planet>/<0..2>   1.4×1.4   a crawler, a flyer and a brute in the planet's colours
//   ufo/<0..2>              1.8×1.2   saucers; ufo/<k>/charge with the gun glowing ("Condition" 1)
//   shot/ufo                0.7×0.4   the shot of the UFOs
//   boss/<planet>           3.2×3.2   at rest; boss/<planet>/attack while it strikes ("Condition" 1..3)
//   boss/<planet>/portrait  256×256 px [boss]   boss/<planet>/avatar 160×160 px [avatarBoardBoss]
//   bossattack/<planet>/0   0.6×0.6 the burst shot; /1 12×1.3 the beam, reaching left from its right end;
//                           /2 2×2 the third attack [listSkillBoss]
// Pickups and effects
//   pickup/dau (green: both bars), pickup/daumau (red: health), pickup/daumana (blue: mana)   0.6×0.6
//   pickup/gold 0.5×0.5, pickup/bigcoin 1×1
//   fx/spark 1.2 [effSkill1]   fx/burst 2 [effUfo]   fx/explosion 1.8 [effShitBay]   fx/blast 4 [effBossDied]
//   fx/contact 1.4 ["effng"]   fx/coin 1 ["coinEff"]   fx/bean 1.6 ["effDau"]   fx/pop 1, meant to be
//   scaled up   fx/transform 2×3   fx/tele/0, fx/tele/1 1.4×1.8 [telecontrol.spr]   fx/charge 1, white
//   for tinting   fx/alarm/<top|right|bottom|left>, a red edge around the view while the boss warning
//   rests, in four strips of one 17.78×10 design: top 16.08×1.7 from the top left corner, right 1.7×8.3
//   from the top right, bottom 16.08×1.7 from the bottom right, left 1.7×8.3 from the bottom left
// Canvas, px
//   ui/button/<round|rect>/<orange|green|blue|red>/<normal|pressed|disabled>  round 200×200, rect 420×150
//   ui/move/<up|down|left|right> 200×200   ui/skill/<0..3> 220×220   ui/bean/<red|green> 180×180
//   ui/cooldown 180×180, a dark disc for a radial fill
//   ui/bar/frame 620×64; ui/bar/<health|mana|boss|progress> 600×44, fills that stretch
//   ui/panel/<win|gameover> 1000×760, stage 1100×760, settings 900×700, shop 1800×1000, upgrade 1400×900,
//   stat 1200×800, unlock 900×700, alert 800×460, consent 1100×700, tutorial 1200×800, select 1600×1000,
//   board 300×380 (a hero board button), warning 1400×360 (the boss warning, lettered). Panels have a
//   150 px header band for a title and a dark body that white text reads on.
//   ui/star/<on|off> 96×96   ui/lock 96×112   ui/boss 128×128   ui/arrow/<left|right> 140×180
//   ui/coin, ui/diamond 96×96   ui/price 300×100   ui/close 110×110   ui/hand 120×140
//   ui/slider/<track|fill> 600×40, ui/slider/knob 80×80   ui/switch/<on|off> 180×90
//   ui/icon/<settings|sound|mute|music|nomusic|back|play|shop|video|home|replay|next|plus|trade> 120×120
//   ui/logo 1200×420   ui/menu/background 1920×1080
//   ad/interstitial 1920×1080   ad/banner 960×150   ad/video 1920×1080
class ArtLibrary {
public:
    using Reporter = std::function<void(std::string_view message)>;

    static constexpr int kHeroes = 10;
    static constexpr int kPlanets = 6;
    static constexpr int kStages = 8;

    // The reporter hears about unknown names and unreadable files; without one they go to stderr.
    explicit ArtLibrary(Reporter report = {});
    // The pictures of another art folder.
    ArtLibrary(const std::filesystem::path& folder, Reporter report);

    // From now on, unknown names go to this reporter (a library read on a worker reports on the main thread).
    void reportTo(Reporter report) { report_ = std::move(report); }

    // The game's art folder: assets/art, or the one under $LANESTRIKE_ASSETS.
    static std::filesystem::path folder();

    engine::Sprite sprite(std::string_view name) const;
    bool contains(std::string_view name) const;
    // "missing" first, then every listed name in the order of the list.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::map<std::string, engine::Sprite, std::less<>> sprites_;
    engine::Sprite standIn_;
    Reporter report_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace content
