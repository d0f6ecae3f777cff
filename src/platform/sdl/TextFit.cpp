/*
 * Measures texts in the face they are drawn in and judges from that whether a label fits its box
 * and how small a too wide one must be drawn. measure does the font work and keeps its results by
 * text, size and weight; the other methods build on it. The pixel size is state of the shared
 * TTF_Font, so it has to be set before a line skip is read from it.
 */
#include "platform/sdl/TextFit.h"

#include "platform/sdl/Fonts.h"
#include "platform/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine::sdl {

namespace {
constexpr float slack = 1;   // pixels: rounding never makes a label not fit
// The whole map is dropped when it is this full, just before the next entry goes in, so it never
// holds more than 4096 results.
constexpr std::size_t remembered = 4096;
}

Vec2 TextFit::measure(std::string_view text, int pixelSize, bool bold) const {
    TTF_Font* font = fonts_->face(bold);
    if (!font || pixelSize < 1) return {0, 0};
    // The key takes its own copy of the text now, because the loop below eats the view away from
    // the front.
    auto key = std::tuple{std::string(text), pixelSize, bold};
    if (const auto it = measured_.find(key); it != measured_.end()) return it->second;
    if (measured_.size() >= remembered) measured_.clear();
    TTF_SetFontSize(font, pixelSize);
    float widest = 0;
    int lines = 0;
    while (true) {
        const auto end = text.find('\n');
        const std::string line(text.substr(0, end));
        int w = 0, h = 0;
        // An empty line adds height but no width, and so does a line the font cannot measure.
        // "a\n" therefore counts as two lines, and an empty text as one.
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, static_cast<float>(w));
        ++lines;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    const Vec2 size{widest, static_cast<float>(lines * TTF_FontLineSkip(font))};
    measured_.emplace(std::move(key), size);
    return size;
}

int TextFit::lineCount(std::string_view text, int pixelSize, bool bold, float width) const {
    // Breaks at spaces as the drawing does: a line takes words while they fit.
    int lines = 0;
    std::string_view rest = text;
    while (true) {
        const auto end = rest.find('\n');
        std::string_view paragraph = rest.substr(0, end);
        std::string line;
        ++lines;
        while (!paragraph.empty()) {
            const auto space = paragraph.find(' ');
            const std::string_view word = paragraph.substr(0, space);
            const std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
            // The first word of a line is taken even when it is too wide, so no line is left
            // without a word. At a width of 100, words measuring 101 together stay on the line,
            // and at 102 the last one moves down.
            if (!line.empty() && measure(tried, pixelSize, bold).x > width + slack) {
                ++lines;
                line = std::string(word);
            } else {
                line = tried;
            }
            paragraph = space == std::string_view::npos ? std::string_view{} : paragraph.substr(space + 1);
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

bool TextFit::fits(const ui::Text& text, int pixelSize, Vec2 box) const {
    if (text.text.empty()) return true;
    TTF_Font* font = fonts_->face(text.bold);
    if (!font || pixelSize < 1) return true;
    if (!text.wrap) {
        const Vec2 size = measure(text.text, pixelSize, text.bold);
        return size.x <= box.x + slack && size.y <= box.y + slack;
    }
    // Every word must fit a line, and the lines the box's height.
    std::string_view words = text.text;
    // lineCount lets a too wide word stand, so such words have to be refused here first.
    while (!words.empty()) {
        const auto cut = words.find_first_of(" \n");
        if (measure(words.substr(0, cut), pixelSize, text.bold).x > box.x + slack) return false;
        words = cut == std::string_view::npos ? std::string_view{} : words.substr(cut + 1);
    }
    // measure may have answered from its map and left the font at another size. lineCount measures
    // at this same size, so the line skip read after it still holds.
    TTF_SetFontSize(font, pixelSize);
    const int lines = lineCount(text.text, pixelSize, text.bold, box.x);
    return static_cast<float>(lines * TTF_FontLineSkip(font)) <= box.y + slack;
}

int TextFit::drawnSize(const ui::Text& text, int pixelSize, Vec2 box) const {
    if (text.wrap || text.text.empty() || box.x <= 0) return pixelSize;
    const float width = measure(text.text, pixelSize, text.bold).x;
    if (width <= box.x + slack) return pixelSize;
    // Takes the width as proportional to the size and cuts the fraction off: size 48 with a width
    // of 400 in a box of 300 gives 36.
    return std::max(1, static_cast<int>(static_cast<float>(pixelSize) * box.x / width));
}

}  // namespace engine::sdl
