/*
 * Reads an image file into 8-bit RGBA pixels so that a test can look at single pixels, count those
 * in a box that pass a test, or compare files by their bytes. A Picture that failed to load
 * converts to false and has size 0 by 0; test it before calling at or count, which use the surface
 * directly.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

// A PNG read back for checking what was drawn.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(Rgba, Rgba) = default;
    friend std::ostream& operator<<(std::ostream& out, Rgba c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

// Channels within `tolerance` of each other.
inline bool near(Rgba a, Rgba b, int tolerance = 10) {
    // Alpha is left out: two colours differing only in alpha are near.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // RGBA32 puts the bytes in the order r, g, b, a on any machine, which at relies on.
            // The conversion makes a new surface, so the loaded one is freed here.
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    Rgba at(int x, int y) const {
        // Rows are pitch bytes apart, which may be more than 4 * width. With a pitch of 48, pixel
        // (2, 1) starts at byte 48 + 8 = 56.
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // How many pixels of the box (left, top, width, height) satisfy the test.
    template <class Test>
    int count(int left, int top, int w, int h, Test&& test) const {
        int n = 0;
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x) n += test(at(x, y)) ? 1 : 0;
        return n;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

inline std::string fileBytes(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
