#include "content/art/ArtLibrary.h"

#include "content/art/ArtIndex.h"
#include "platform/engine/AssetFolder.h"

#include <iostream>

namespace content {
namespace {

// Magenta and black squares with a white cross: impossible to mistake for a picture of the game. Built in,
// so it shows even when the art folder is gone.
constexpr std::string_view kStandInSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect width="64" height="64" fill="#ff00ff"/>)"
    R"(<path d="M16,0h16v16h-16z M48,0h16v16h-16z M0,16h16v16h-16z M32,16h16v16h-16z M16,32h16v16h-16z )"
    R"(M48,32h16v16h-16z M0,48h16v16h-16z M32,48h16v16h-16z" fill="#1c1433"/>)"
    R"(<path d="M6,6 L58,58 M58,6 L6,58" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>)"
    R"(<rect x="2" y="2" width="60" height="60" fill="none" stroke="#ffffff" stroke-width="4"/></svg>)";

}  // namespace

ArtLibrary::ArtLibrary(Reporter report) : ArtLibrary(folder(), std::move(report)) {}

ArtLibrary::ArtLibrary(const std::filesystem::path& folder, Reporter report)
    : standIn_(engine::Sprite::make("missing", std::string(kStandInSvg), {1, 1})), report_(std::move(report)) {
    // Must come before the first report, because calling an empty std::function throws.
    if (!report_) report_ = [](std::string_view message) { std::cerr << message << '\n'; };
    // Registered like any other picture, so asking for "missing" by name finds it and reports
    // nothing.
    names_.push_back(standIn_.name());
    sprites_.emplace(standIn_.name(), standIn_);

    const std::filesystem::path indexFile = folder / ArtIndex::fileName;
    std::string text, error;
    if (!engine::readWholeFile(indexFile, text, error)) {
        report_("art: cannot read " + indexFile.string() + " (" + error + "); every picture shows the stand-in");
        return;
    }
    const ArtIndex::Parsed index = ArtIndex::parse(text);
    for (const std::string& problem : index.problems)
        report_("art: " + indexFile.string() + ": " + problem + "; left out");

    names_.reserve(index.entries.size() + 1);
    for (const ArtIndex::Entry& entry : index.entries) {
        if (entry.name == standIn_.name()) continue;   // the stand-in is the game's own
        const std::filesystem::path file = folder / (entry.name + ".svg");
        std::string svg;
        if (!engine::readWholeFile(file, svg, error)) {
            report_("art: cannot read " + file.string() + " (" + error + "); showing the stand-in");
            svg = kStandInSvg;
        } else if (svg.find("<svg") == std::string::npos) {
            // A light test for the opening tag only; the SVG is not parsed here.
            report_("art: " + file.string() + " is not an SVG picture; showing the stand-in");
            svg = kStandInSvg;
        }
        names_.push_back(entry.name);
        // The parser has already dropped repeated names, so names_ and sprites_ gain the same
        // entry together.
        sprites_.emplace(entry.name, engine::Sprite::make(entry.name, std::move(svg), entry.size));
    }
}

std::filesystem::path ArtLibrary::folder() { return engine::assetFolder("art"); }

engine::Sprite ArtLibrary::sprite(std::string_view name) const {
    if (const auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (reported_.insert(std::string(name)).second)
        report_("art: no picture named \"" + std::string(name) + "\"; showing the stand-in");
    return standIn_;
}

bool ArtLibrary::contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

}  // namespace content
