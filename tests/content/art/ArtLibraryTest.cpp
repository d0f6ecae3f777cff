/*
 * Checks the shipped pictures and the library that reads them. Pictures are drawn with SDL_image
 * into plain RGBA buffers, which the tests measure for shape, coverage, seams at the tile edges
 * and difference from one another. The shipped library is built once and shared, along with the
 * messages heard from it; tests of faults and message counts build their own library, some over a
 * temporary folder. The list of names and sizes is also tested alone, by writing it and reading it
 * back.
 */
#include "content/art/ArtLibrary.h"

#include "content/art/ArtIndex.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A picture rasterised the way the desktop shell does it, as 8-bit RGBA.
struct Picture {
    // Both stay 0 when the SVG was refused, which is how callers tell a failed picture.
    int w = 0, h = 0;
    // Rows from top to bottom without padding, four bytes a pixel, so the size is w * h * 4.
    std::vector<std::uint8_t> rgba;

    // Points at the red byte of a pixel, with alpha at offset 3. With w = 10, pixel (3, 2) starts
    // at byte (2 * 10 + 3) * 4 = 92. Nothing is checked, so x must be below w and y below h.
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
    // The share of pixels, 0 to 1, whose alpha is above 16, which leaves out the faintest edges.
    // An empty picture gives 0 / 0, a NaN that fails the greater-than checks made on it.
    double coverage() const {
        std::size_t covered = 0;
        // Starts at the first alpha byte and steps a whole pixel at a time; each comparison adds 0
        // or 1.
        for (std::size_t i = 3; i < rgba.size(); i += 4) covered += rgba[i] > 16;
        return static_cast<double>(covered) / (static_cast<double>(rgba.size()) / 4);
    }
};

// Fits the picture in a box of side `box`, keeping its aspect; an empty picture means the SVG was refused.
Picture rasterise(const engine::Sprite& sprite, int box) {
    // The longer side becomes `box` pixels. A size of 17.78 by 10 in a box of 160 gives a scale of
    // about 9, hence 160 by 90.
    const engine::Vec2 size = sprite.size();
    const float scale = static_cast<float>(box) / std::max(size.x, size.y);
    // At least one pixel each way, since a very thin picture could otherwise round to a side of 0.
    const int w = std::max(1, static_cast<int>(std::lround(size.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y * scale)));
    const std::string& svg = sprite.art()->svg;
    // The stream reads the string in place without copying it, so the text must outlive the load.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(source, w, h);  // reads the source but leaves it open
    // Closed before the result is looked at, so the stream is released on failure too.
    SDL_RWclose(source);
    if (raw == nullptr) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(raw, SDL_FreeSurface);
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the alpha offset of
    // 3 relies on.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Picture p{surface->w, surface->h, {}};
    p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
    // Copied row by row because a surface's pitch may be larger than w * 4; the padding must not
    // get into the buffer.
    for (int y = 0; y < p.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::copy(row, row + p.w * 4, p.rgba.begin() + static_cast<std::ptrdiff_t>(y) * p.w * 4);
    }
    return p;
}

// Mean difference of two same-sized pictures, per channel, 0..255.
double difference(const Picture& a, const Picture& b) {
    // Both pictures must have the same size, as b is indexed by a's length. Pixels that differ by
    // 8 in alpha alone give a mean of 8 / 4 = 2.
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

// The shipped art, read once; whatever it reports is a fault of the files.
std::vector<std::string>& heardWhileReading() {
    // Created at first use, so it exists by the time the library's constructor reports into it.
    static std::vector<std::string> heard;
    return heard;
}

const content::ArtLibrary& library() {
    // Built at the first call and kept for the whole run. Messages about the files arrive during
    // that call, so the list of what was heard says nothing until library() has been called.
    static const content::ArtLibrary art([](std::string_view message) { heardWhileReading().emplace_back(message); });
    return art;
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    // An output stream does not create folders, so the parents have to exist first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of the statement, so a library built
    // next sees the whole file. Binary mode keeps line ends as written.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A name from a pattern: <a> and <b> stand for two numbers.
std::string cell(std::string s, int a, int b = 0) {
    // Replaces the first occurrence of each mark: "hero/<a>/<b>/" with 2 and 1 becomes
    // "hero/2/1/". A pattern without <b> ignores the second number.
    for (const auto& [mark, value] : {std::pair<std::string, int>{"<a>", a}, {"<b>", b}})
        if (const auto at = s.find(mark); at != std::string::npos) s.replace(at, mark.size(), std::to_string(value));
    return s;
}

// The gradient coordinates of an SVG text that are not percentages.
std::vector<std::string> unitlessGradientCoordinates(const std::string& svg) {
    std::vector<std::string> found;
    // The trailing space finds opening tags that carry attributes, of linear and radial gradients
    // alike, and passes over closing tags, where '>' follows the word.
    for (std::size_t at = svg.find("Gradient "); at != std::string::npos; at = svg.find("Gradient ", at + 1)) {
        const std::string tag = svg.substr(at, svg.find('>', at) - at);
        // The leading space keeps a short name such as r= from matching the end of a longer
        // attribute name.
        for (const char* name : {" x1=", " y1=", " x2=", " y2=", " cx=", " cy=", " r=", " fx=", " fy="}) {
            const auto attribute = tag.find(name);
            if (attribute == std::string::npos) continue;
            // Skips the name and the opening quote, so the value starts right behind it: 0.5 is
            // reported, 50% is not. A tag is listed once for each such coordinate.
            const auto open = attribute + std::string(name).size() + 1;
            const std::string value = tag.substr(open, tag.find('"', open) - open);
            if (value.empty() || value.back() != '%') found.push_back(tag);
        }
    }
    return found;
}

}  // namespace

// Each picture is read from its own file, and comes out of the desktop's rasteriser with its declared shape
// and something drawn.
TEST(ArtLibrary, EveryPictureRasterisesToItsShape) {
    ASSERT_GT(library().names().size(), 1u);
    EXPECT_EQ(heardWhileReading(), std::vector<std::string>{});
    for (const std::string& name : library().names()) {
        SCOPED_TRACE(name);
        const engine::Sprite sprite = library().sprite(name);
        // An unknown name would give the sprite called "missing", so an equal name shows the
        // picture is known.
        ASSERT_EQ(sprite.name(), name);
        if (name != "missing") {
            EXPECT_TRUE(std::filesystem::is_regular_file(content::ArtLibrary::folder() / (name + ".svg")));
        }
        ASSERT_GT(sprite.size().x, 0);
        ASSERT_GT(sprite.size().y, 0);
        const Picture p = rasterise(sprite, 160);
        ASSERT_GT(p.w, 0) << IMG_GetError();
        // Whole-pixel sides shift the ratio a little, more so for a short side. At 160 by 90 the
        // ratio is 1.78 and the tolerance 2 * 1.78 / 90, about 0.04.
        EXPECT_NEAR(static_cast<double>(p.w) / p.h, sprite.size().x / sprite.size().y,
                    2.0 * std::max(1.0, static_cast<double>(p.w) / p.h) / std::min(p.w, p.h));
        EXPECT_GT(p.coverage(), 0.01);
    }
}

// What the rasteriser skips without a word: text, reuse, filters, masks, clips, style sheets, and gradient
// coordinates given as plain fractions.
TEST(ArtLibrary, UsesOnlyWhatTheRasteriserReads) {
    for (const std::string& name : library().names()) {
        SCOPED_TRACE(name);
        const std::string& svg = library().sprite(name).art()->svg;
        // The names are left without a closing bracket so that they match with or without
        // attributes.
        for (const char* element : {"<text", "<use", "<filter", "<mask", "<clipPath", "<style", "<image", "<pattern"})
            EXPECT_EQ(svg.find(element), std::string::npos) << element;
        // Compared with an empty list rather than by count, so a failure prints the offending
        // tags.
        EXPECT_EQ(unitlessGradientCoordinates(svg), std::vector<std::string>{});
    }
}

TEST(ArtLibrary, UnknownNamesGiveTheStandInAndAreReportedOnce) {
    std::vector<std::string> heard;
    // Its own library, since the count of messages below would be upset by lookups other tests
    // make in the shared one.
    const content::ArtLibrary art([&heard](std::string_view message) { heard.emplace_back(message); });
    const engine::Sprite standIn = art.sprite("missing");
    ASSERT_TRUE(standIn);
    EXPECT_TRUE(heard.empty());

    // Four lookups of three different names; the repeated first one must not add a message, hence
    // the 3 below.
    for (const char* name : {"hero/10/0/full", "", "planet/0/backdrop/99", "hero/10/0/full"}) {
        SCOPED_TRACE(name);
        const engine::Sprite sprite = art.sprite(name);
        EXPECT_EQ(sprite, standIn);
        EXPECT_FALSE(art.contains(name));
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NE(heard[0].find("\"hero/10/0/full\""), std::string::npos);
    EXPECT_GT(rasterise(standIn, 64).coverage(), 0.99);
}

// A listed picture that cannot be read keeps its size and shows the stand-in; a bad line of the list is left
// out; either is reported naming the file or the line, and the rest of the art is read as usual.
TEST(ArtLibrary, UnreadablePicturesAreReportedAndStandInAtTheirSize) {
    const auto folder = std::filesystem::temp_directory_path() / "lanestrike-art-tests" / "faults";
    // Clears what an earlier run left, or a file that should be absent might be found.
    std::filesystem::remove_all(folder);
    const std::string good = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)";
    writeFile(folder / "ui/good.svg", good);
    writeFile(folder / "ui/text.svg", "a note, not a picture");
    // A folder with the name of a picture: the path exists but cannot be read as a file.
    std::filesystem::create_directories(folder / "ui/folder.svg");
    writeFile(folder / "sizes.txt", "# a comment\n"
                                    "ui/good 2 1\n"
                                    "ui/gone 3 4\n"
                                    "ui/text 1 1\n"
                                    "ui/folder 1 1\n"
                                    "../outside 1 1\n"
                                    "ui/flat 1 0\n"
                                    "ui/short 1\n"
                                    "ui/good 5 5\n");
    std::vector<std::string> heard;
    const content::ArtLibrary art(folder, [&heard](std::string_view message) { heard.emplace_back(message); });

    EXPECT_EQ(art.sprite("ui/good").art()->svg, good);
    EXPECT_EQ(art.sprite("ui/good").size(), (engine::Vec2{2, 1}));
    const engine::Sprite gone = art.sprite("ui/gone");
    EXPECT_EQ(gone.name(), "ui/gone");
    EXPECT_EQ(gone.size(), (engine::Vec2{3, 4}));
    // Only the SVG text is compared, because name and size stay those of the listed picture.
    EXPECT_EQ(gone.art()->svg, art.sprite("missing").art()->svg);
    EXPECT_EQ(art.sprite("ui/text").art()->svg, art.sprite("missing").art()->svg);
    EXPECT_EQ(art.names(), (std::vector<std::string>{"missing", "ui/good", "ui/gone", "ui/text", "ui/folder"}));

    const auto told = [&heard](const std::string& part) {
        // Counts the messages holding a text, so a fault reported twice fails as surely as one
        // left out.
        return std::count_if(heard.begin(), heard.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
    };
    EXPECT_EQ(told((folder / "ui/gone.svg").string()), 1);
    EXPECT_EQ(told((folder / "ui/text.svg").string() + " is not an SVG picture"), 1);
    EXPECT_EQ(told((folder / "ui/folder.svg").string()), 1);
    for (const char* line : {"line 6", "line 7", "line 8", "line 9"}) EXPECT_EQ(told(line), 1) << line;
    // Three unreadable files and four bad lines; the lookups above must not have added to them.
    EXPECT_EQ(heard.size(), 7u);
    for (const std::string& message : heard) EXPECT_TRUE(message.starts_with("art: ")) << message;
}

TEST(ArtLibrary, WithoutItsListEveryPictureIsTheStandIn) {
    const auto folder = std::filesystem::temp_directory_path() / "lanestrike-art-tests" / "nolist";
    // The folder is removed and not created again, so the list itself cannot be opened.
    std::filesystem::remove_all(folder);
    std::vector<std::string> heard;
    const content::ArtLibrary art(folder, [&heard](std::string_view message) { heard.emplace_back(message); });
    EXPECT_EQ(art.names(), std::vector<std::string>{"missing"});
    EXPECT_EQ(art.sprite("hero/0/0/full"), art.sprite("missing"));
    // One message for the list, which comes first, and one for the unknown name asked for above.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[0].find((folder / "sizes.txt").string()), std::string::npos) << heard[0];
}

// The list reads back exactly what it was written with, sizes to the last bit.
TEST(ArtIndex, ReadsBackWhatItWrites) {
    // Values such as 17.78 and 1e-3 have no exact binary form, so writing them with too few digits
    // would bring back a neighbouring float.
    const std::vector<content::ArtIndex::Entry> entries{
        {"planet/0/backdrop/3", {17.78f, 10}}, {"hero/9/2/attack", {1.2f, 1.6f}}, {"fx/x", {1e-3f, 3.3333333f}}};
    const content::ArtIndex::Parsed parsed = content::ArtIndex::parse(content::ArtIndex::format(entries));
    EXPECT_EQ(parsed.problems, std::vector<std::string>{});
    ASSERT_EQ(parsed.entries.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(parsed.entries[i].name, entries[i].name);
        // Exact equality on purpose; a tolerance would hide a lost digit.
        EXPECT_EQ(parsed.entries[i].size, entries[i].size);
    }
}

// The names the game's catalogues index, hero by hero, planet by planet, stage by stage.
TEST(ArtLibrary, HasAPictureForEveryCatalogueEntry) {
    const std::vector<std::string>& names = library().names();
    // A set drops repeats, so equal sizes mean that the names are all different.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name is used twice";
    std::vector<std::string> expected;
    for (int hero = 0; hero < content::ArtLibrary::kHeroes; ++hero) {
        // Each hero needs 3 forms of 6 pictures, 4 skills and 5 others, 27 names in all.
        for (int form = 0; form < 3; ++form)
            for (const char* what : {"portrait", "full", "avatar", "figure", "attack", "aura"})
                expected.push_back(cell("hero/<a>/<b>/", hero, form) + what);
        for (int skill = 0; skill < 4; ++skill) expected.push_back(cell("hero/<a>/skill/<b>", hero, skill));
        for (const char* what : {"circle", "bullet", "orb", "beam", "nova"})
            expected.push_back(cell("hero/<a>/", hero) + what);
    }
    for (int k = 0; k < 7; ++k) expected.push_back(cell("ki/<a>", k));
    for (int k = 0; k < 6; ++k) expected.push_back(cell("aura/<a>", k));
    // Each planet needs 10 single pictures, one backdrop per stage, and 3 each of props, enemies
    // and boss attacks.
    for (int planet = 0; planet < content::ArtLibrary::kPlanets; ++planet) {
        for (const char* pattern : {"planet/<a>", "planet/<a>/vista", "planet/<a>/mountains", "planet/<a>/ground",
                                    "stage/<a>/normal", "stage/<a>/boss", "boss/<a>", "boss/<a>/attack",
                                    "boss/<a>/portrait", "boss/<a>/avatar"})
            expected.push_back(cell(pattern, planet));
        for (int stage = 0; stage < content::ArtLibrary::kStages; ++stage)
            expected.push_back(cell("planet/<a>/backdrop/<b>", planet, stage));
        for (int k = 0; k < 3; ++k) {
            expected.push_back(cell("planet/<a>/prop/<b>", planet, k));
            expected.push_back(cell("enemy/<a>/<b>", planet, k));
            expected.push_back(cell("bossattack/<a>/<b>", planet, k));
        }
    }
    for (int k = 0; k < 3; ++k) {
        expected.push_back(cell("ufo/<a>", k));
        expected.push_back(cell("ufo/<a>/charge", k));
    }
    for (const char* name :
         {"pickup/dau", "pickup/daumau",    "pickup/daumana",  "pickup/gold", "pickup/bigcoin", "shot/ufo",
          "fx/tele/0",  "fx/tele/1",        "fx/spark",        "fx/burst",    "fx/explosion",   "fx/blast",
          "fx/contact", "fx/coin",          "fx/bean",         "fx/charge",   "ui/lock",        "ui/boss",
          "ui/logo",    "ui/panel/warning", "ad/interstitial", "ad/banner"})
        expected.emplace_back(name);
    // Checks one direction only: a picture that is in the library but not expected here does not
    // fail the test.
    for (const std::string& name : expected) EXPECT_TRUE(library().contains(name)) << name;
}

// Scrolling tiles are laid side by side: the last column must run on into the first.
TEST(ArtLibrary, ScrollingTilesWrapAtTheirEdges) {
    // Backdrops, mountains and ground are the tiles; other planet pictures, such as the vista, are
    // not held to this.
    const auto isTile = [](const std::string& name) {
        return name.starts_with("planet/") && (name.find("/backdrop/") != std::string::npos ||
                                               name.ends_with("/mountains") || name.ends_with("/ground"));
    };
    int tiles = 0;
    for (const std::string& name : library().names()) {
        if (!isTile(name)) continue;
        SCOPED_TRACE(name);
        ++tiles;
        const Picture p = rasterise(library().sprite(name), 1000);
        // A broken seam shows as a step between the last and the first column where the columns on either
        // side of it run smoothly.
        const auto step = [&p](int a, int b, int y) {
            // The largest difference between columns a and b in row y over the four channels, so a
            // break in alpha counts as much as one in colour.
            int most = 0;
            for (int ch = 0; ch < 4; ++ch) most = std::max(most, std::abs(int(p.at(a, y)[ch]) - int(p.at(b, y)[ch])));
            return most;
        };
        int broken = 0;
        for (int y = 0; y < p.h; ++y) {
            const int seam = step(p.w - 1, 0, y);
            // A row is broken when its seam is above 32 and clearly steeper than its surroundings.
            // If the neighbouring steps reach 10, the limit is 3 * 10 + 8 = 38, so 36 passes and
            // 40 counts; beside flat columns the 32 decides.
            broken += seam > 32 && seam > 3 * std::max(step(0, 1, y), step(p.w - 2, p.w - 1, y)) + 8;
        }
        EXPECT_LE(broken, 4);  // an edge may happen to lie right on the seam
    }
    // Each planet has its backdrops plus mountains and ground. Without this count, renamed tiles
    // would slip past the filter and the test would pass with nothing checked.
    EXPECT_EQ(tiles, content::ArtLibrary::kPlanets * (content::ArtLibrary::kStages + 2));
}

// Heroes tell apart from each other, and every form looks different from the others.
TEST(ArtLibrary, HeroesAndTheirFormsLookDifferent) {
    std::vector<Picture> normal;
    for (int hero = 0; hero < content::ArtLibrary::kHeroes; ++hero) {
        SCOPED_TRACE(hero);
        std::vector<Picture> forms;
        for (int form = 0; form < 3; ++form)
            forms.push_back(rasterise(library().sprite(cell("hero/<a>/<b>/full", hero, form)), 96));
        // The mean runs over the whole picture, including the empty background the forms share, so
        // even a plain change of figure gives a small number.
        EXPECT_GT(difference(forms[0], forms[1]), 4.0);
        EXPECT_GT(difference(forms[1], forms[2]), 4.0);
        // The first form stands for the hero in the comparison between heroes.
        normal.push_back(forms[0]);
    }
    // Starting b behind a compares each pair once and no hero with itself.
    for (std::size_t a = 0; a < normal.size(); ++a)
        for (std::size_t b = a + 1; b < normal.size(); ++b)
            EXPECT_GT(difference(normal[a], normal[b]), 3.0) << a << " vs " << b;
}
