#include "platform/sdl/PictureDiskCache.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine::sdl {

namespace {

// Opens each file and also goes into the hash for the name, so a new value both renames and
// refuses the files written before. It has to change whenever Header or the order of what follows
// it does.
constexpr char magic[8] = {'L', 'S', 'P', 'I', 'C', 'T', '0', '1'};
constexpr std::string_view fileEnding = ".pict";
constexpr std::string_view partEnding = ".part";
constexpr int largestSide = 16384;
// A file half written by a copy of the game that stopped is left behind; after this long nobody is writing it.
constexpr auto abandoned = std::chrono::hours(1);

// These bits are stored in files, so they must keep their values. The first three come from the
// key. Whether a picture is opaque is known only once it has been made, so opaqueFlag stands in
// the header but is left out of the name and masked off when a key is compared.
enum Flags : std::uint32_t { exactFlag = 1, mirrorXFlag = 2, mirrorYFlag = 4, opaqueFlag = 8 };

// The start of a file; the SVG text follows, then the pixels, row after row without gaps. The picture may differ
// from the size asked for by a pixel where it keeps the art's proportions.
struct Header {
    char magic[8];
    std::uint32_t rasteriser;
    std::int32_t width, height;   // asked for
    std::uint32_t flags;
    std::uint32_t opaqueFormat, translucentFormat;
    std::uint32_t pixelFormat;
    std::int32_t pictureWidth, pictureHeight;
    // Fills the four bytes before the 8-byte fields, which start at offset 48; store zeroes it
    // with the rest, so no byte of the header is left undefined on disk.
    std::uint32_t unused;
    std::uint64_t svgBytes;
    std::uint64_t pixelSum;
};
// The struct is written and read as raw bytes in the machine's own byte order, so its size is part
// of the file format.
static_assert(sizeof(Header) == 64);

std::uint32_t keyFlags(const PictureDiskCache::Key& key) {
    return (key.exact ? exactFlag : 0u) | (key.mirrorX ? mirrorXFlag : 0u) | (key.mirrorY ? mirrorYFlag : 0u);
}

// 64-bit FNV-1a.
struct Fnv {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    void add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 0x100000001b3ull;
    }
    // Hashes the value's raw bytes, so T must have neither padding nor pointers. An array such as
    // magic is taken by reference and counts at its full size.
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }
};

// A check of the pixels, eight bytes a step on four lanes: damage from the disk shows, at a fraction of the
// time a read takes.
std::uint64_t pixelSum(const unsigned char* p, std::size_t bytes) {
    std::uint64_t lanes[4] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0x27d4eb2f165667c5ull};
    std::size_t i = 0;
    // Of 100 bytes, three steps take 96 and the last 4 go through Fnv below.
    for (; i + 32 <= bytes; i += 32)
        for (int k = 0; k < 4; ++k) {
            // Copied out rather than read in place, as p need not be aligned for an 8-byte word.
            std::uint64_t word;
            std::memcpy(&word, p + i + 8 * k, 8);
            lanes[k] = (lanes[k] ^ word) * 0x9e3779b97f4a7c15ull;
            lanes[k] ^= lanes[k] >> 29;
        }
    Fnv rest;
    rest.add(p + i, bytes - i);
    Fnv all;
    all.add(lanes);
    all.add(rest.hash);
    return all.hash;
}

// Each of these takes four bytes a pixel, which the row sizes in loadInto and store count on.
bool knownLayout(std::uint32_t format) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGBA8888:
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGRA8888:
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_BGR888: return true;
        default: return false;
    }
}

// pread may give fewer bytes than asked, so the loop goes on from where it stopped. A call broken
// off by a signal is repeated; reaching the end of the file too early is a failure.
bool readAt(int fd, void* into, std::size_t bytes, off_t at) {
    auto* p = static_cast<char*>(into);
    while (bytes > 0) {
        const ssize_t got = ::pread(fd, p, bytes, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        at += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

// A short write goes on with the rest. A write of zero bytes counts as a failure although it need
// not set errno, which is why store has EIO to fall back on.
bool writeAll(int fd, const void* from, std::size_t bytes) {
    const auto* p = static_cast<const char*>(from);
    while (bytes > 0) {
        const ssize_t put = ::write(fd, p, bytes);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        p += put;
        bytes -= static_cast<std::size_t>(put);
    }
    return true;
}

// Closes the file on every way out, which the many early returns of loadInto need. A negative
// descriptor, from a failed open, is left alone.
struct FileCloser {
    int fd;
    ~FileCloser() {
        if (fd >= 0) ::close(fd);
    }
};

bool endsWith(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}
}  // namespace

PictureDiskCache::PictureDiskCache(std::filesystem::path folder, std::uint64_t boundBytes)
    : folder_(std::move(folder)), bound_(boundBytes) {}

// The name is the hash as 16 hex digits with leading zeros; the 17th char is for the terminating
// zero. The SVG goes in last, after fields of fixed size, so its bytes cannot be mistaken for one
// of them.
std::filesystem::path PictureDiskCache::fileFor(const Key& key) const {
    Fnv fnv;
    fnv.add(magic);
    fnv.add(key.rasteriser);
    fnv.add(key.width);
    fnv.add(key.height);
    fnv.add(keyFlags(key));
    fnv.add(key.opaqueFormat);
    fnv.add(key.translucentFormat);
    fnv.add(key.svg.data(), key.svg.size());
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv.hash));
    return folder_ / (std::string(name) + std::string(fileEnding));
}

std::optional<PictureDiskCache::Found> PictureDiskCache::load(const Key& key, std::string& note) const {
    SurfacePtr surface;
    const auto opaque = loadInto(
        key,
        [&](int w, int h, std::uint32_t format) {
            surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
            return surface.get();
        },
        note);
    if (!opaque) return std::nullopt;
    return Found{std::move(surface), *opaque};
}

std::optional<bool> PictureDiskCache::loadInto(const Key& key, const Place& place, std::string& note) const {
    const std::filesystem::path path = fileFor(key);
    const FileCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;   // not made yet
    // Sets the note and gives the empty result in one return. A file that is not there and a
    // surface that could not be had return without a note, as neither says anything against the
    // file.
    const auto ignored = [&](const char* why) -> std::optional<bool> {
        note = "picture cache: ignoring \"" + path.string() + "\" (" + why + "); the picture is rasterised again";
        return std::nullopt;
    };
    struct stat status{};
    Header header{};
    if (::fstat(file.fd, &status) != 0 || status.st_size < static_cast<off_t>(sizeof header) ||
        !readAt(file.fd, &header, sizeof header, 0))
        return ignored("it is cut short");
    if (std::memcmp(header.magic, magic, sizeof magic) != 0) return ignored("it is not one of the game's picture files");
    if (header.rasteriser != key.rasteriser) return ignored("it was made by another version of the rasteriser");
    // The name's hash covers these fields too, so a difference means that two keys share a hash or
    // that the file has the wrong name.
    if (header.width != key.width || header.height != key.height || (header.flags & ~opaqueFlag) != keyFlags(key) ||
        header.opaqueFormat != key.opaqueFormat || header.translucentFormat != key.translucentFormat ||
        header.svgBytes != key.svg.size())
        return ignored("it was made for another picture");
    const bool opaque = (header.flags & opaqueFlag) != 0;
    // A 0 here accepts any known layout; otherwise the stored layout must be the one asked for
    // pictures of this opacity.
    const std::uint32_t asked = opaque ? key.opaqueFormat : key.translucentFormat;
    const int w = header.pictureWidth, h = header.pictureHeight;
    if (w < 1 || h < 1 || w > largestSide || h > largestSide || !knownLayout(header.pixelFormat) ||
        (asked && header.pixelFormat != asked))
        return ignored("its picture's size or layout is not one the game makes");
    // The limit on the sides keeps these products in range: at most 16384 * 4 = 65536 bytes a row
    // and 2^30 bytes in all.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(h);
    // With 300 bytes of SVG, a 100 by 50 picture needs 64 + 300 + 20000 = 20364 bytes, and the
    // file must have exactly that many.
    const std::uint64_t expected = sizeof header + header.svgBytes + pixelBytes;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size < expected) return ignored("it is cut short");
    if (size > expected) return ignored("it is longer than its picture");

    std::string svg(key.svg.size(), '\0');
    if (!readAt(file.fd, svg.data(), svg.size(), sizeof header)) return ignored("it is cut short");
    if (svg != key.svg) return ignored("it was made for another picture");
    // Asked for only after the header, the length and the text have matched, so a damaged header
    // cannot demand a huge surface.
    SDL_Surface* surface = place(w, h, header.pixelFormat);
    if (!surface || surface->w != w || surface->h != h || surface->pitch < static_cast<int>(rowBytes))
        return std::nullopt;   // no memory for it now: rasterised instead
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    const auto at = static_cast<off_t>(sizeof header + header.svgBytes);
    // Rows without gaps are read straight into the surface and summed there, so a failed sum
    // leaves bad pixels in it. With a wider pitch they go through a buffer, and the surface is
    // written only once the sum is right.
    if (static_cast<std::size_t>(surface->pitch) == rowBytes) {
        if (!readAt(file.fd, pixels, pixelBytes, at)) return ignored("it is cut short");
        if (pixelSum(pixels, pixelBytes) != header.pixelSum) return ignored("its pixels are damaged");
    } else {
        std::vector<unsigned char> rows(pixelBytes);
        if (!readAt(file.fd, rows.data(), pixelBytes, at)) return ignored("it is cut short");
        if (pixelSum(rows.data(), pixelBytes) != header.pixelSum) return ignored("its pixels are damaged");
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                        rows.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    // Marks the file as used now: the bound lets the files used least lately go first.
    ::futimens(file.fd, nullptr);
    return opaque;
}

bool PictureDiskCache::store(const Key& key, const SDL_Surface& picture, bool opaque, std::string& note) {
    if (picture.format->BytesPerPixel != 4 || !knownLayout(picture.format->format) || picture.w < 1 || picture.h < 1 ||
        picture.w > largestSide || picture.h > largestSide)
        return false;
    // A picture left in another layout (its conversion failed) would only be refused at every start.
    const std::uint32_t asked = opaque ? key.opaqueFormat : key.translucentFormat;
    if (asked && picture.format->format != asked) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.w) * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(picture.h);
    std::vector<unsigned char> packed;
    const auto* pixels = static_cast<const unsigned char*>(picture.pixels);
    if (static_cast<std::size_t>(picture.pitch) != rowBytes) {
        packed.resize(pixelBytes);
        for (int y = 0; y < picture.h; ++y)
            std::memcpy(packed.data() + static_cast<std::size_t>(y) * rowBytes,
                        pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.pitch), rowBytes);
        pixels = packed.data();
    }
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.rasteriser = key.rasteriser;
    header.width = key.width;
    header.height = key.height;
    header.flags = keyFlags(key) | (opaque ? opaqueFlag : 0u);
    header.opaqueFormat = key.opaqueFormat;
    header.translucentFormat = key.translucentFormat;
    header.pixelFormat = picture.format->format;
    header.pictureWidth = picture.w;
    header.pictureHeight = picture.h;
    header.svgBytes = key.svg.size();
    header.pixelSum = pixelSum(pixels, pixelBytes);
    const std::uint64_t bytes = sizeof header + key.svg.size() + pixelBytes;
    if (bytes > bound_ / 4) return false;   // one picture would push out most of the others

    const std::filesystem::path path = fileFor(key);
    std::filesystem::path partial;
    {
        std::lock_guard guard(lock_);
        if (writeFailed_) return false;
        makeRoom(bytes);
        partial = path;
        partial += "." + std::to_string(::getpid()) + "-" + std::to_string(parts_++) + std::string(partEnding);
    }
    int failure = 0;
    errno = 0;
    {
        const FileCloser file{::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
        if (file.fd < 0 || !writeAll(file.fd, &header, sizeof header) ||
            !writeAll(file.fd, key.svg.data(), key.svg.size()) || !writeAll(file.fd, pixels, pixelBytes))
            failure = errno ? errno : EIO;
    }
    if (!failure && ::rename(partial.c_str(), path.c_str()) != 0) failure = errno;
    std::lock_guard guard(lock_);
    if (failure) {
        ::unlink(partial.c_str());
        if (!writeFailed_)
            note = "picture cache: cannot write pictures into \"" + folder_.string() + "\" (" + std::strerror(failure) +
                   "); they are rasterised at every start";
        writeFailed_ = true;
        return false;
    }
    *held_ += bytes;
    return true;
}

// Expects the caller to hold lock_. It leaves held_ set on every path, which store relies on when
// it adds the new file's bytes.
void PictureDiskCache::makeRoom(std::uint64_t adding) {
    std::error_code error;
    struct File {
        std::filesystem::file_time_type used;
        std::filesystem::path path;
        std::uint64_t bytes;
    };
    // Also creates the folder, so the first write has somewhere to go. An error ends the listing
    // early and gives the files found so far, perhaps none.
    const auto scan = [&] {
        std::vector<File> files;
        std::filesystem::create_directories(folder_, error);
        const auto now = std::filesystem::file_time_type::clock::now();
        for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
            std::error_code quiet;
            const std::string name = it->path().filename().string();
            const auto used = it->last_write_time(quiet);
            if (endsWith(name, partEnding) && !quiet && now - used > abandoned) std::filesystem::remove(it->path(), quiet);
            if (!endsWith(name, fileEnding) || !it->is_regular_file(quiet)) continue;
            const std::uint64_t bytes = it->file_size(quiet);
            if (!quiet) files.push_back({used, it->path(), bytes});
        }
        return files;
    };
    // Later calls go by the running count, which does not see what other copies of the game write;
    // the new scan past the bound takes that in.
    if (!held_) {
        std::uint64_t total = 0;
        for (const File& f : scan()) total += f.bytes;
        held_ = total;
    }
    if (*held_ + adding <= bound_) return;
    // Over the bound: down to three quarters of it, so that this is not done again at the next write.
    std::vector<File> files = scan();
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
    std::uint64_t total = 0;
    for (const File& f : files) total += f.bytes;
    for (const File& f : files) {
        // At a bound of 64 MiB, with 63 held and 2 to add, files go until at most 46 are left, as
        // 46 + 2 = 48.
        if (total + adding <= bound_ / 4 * 3) break;
        std::error_code quiet;
        // Only a file this call removed lowers the total, so one that cannot be deleted makes more
        // of the others go.
        if (std::filesystem::remove(f.path, quiet)) total -= f.bytes;
    }
    held_ = total;
}

}  // namespace engine::sdl
