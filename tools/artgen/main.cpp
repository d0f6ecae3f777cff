// Re-makes the game's pictures from their designs: writes every picture the generators draw as
// ART_FOLDER/<name>.svg and lists it, with its size, in ART_FOLDER/sizes.txt.
//
//   lanestrike-artgen ART_FOLDER [NAME_PREFIX]...
//
// The files in assets/art are the pictures the game ships, and they may be edited by hand. With name
// prefixes only the pictures whose names start with one of them are written (for example "hero/3/" for every
// form of the fourth hero after a change to its design); the list keeps every other entry as it was, so
// pictures drawn by hand stay listed.
#include "artgen/EffectArt.h"
#include "artgen/FoeArt.h"
#include "artgen/HeroArt.h"
#include "artgen/UiArt.h"
#include "artgen/WorldArt.h"
#include "content/art/ArtIndex.h"
#include "platform/engine/AssetFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool write(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    std::cerr << "lanestrike-artgen: cannot write " << file.string() << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: lanestrike-artgen ART_FOLDER [NAME_PREFIX]...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string> prefixes(argv + 2, argv + argc);
    const auto wanted = [&prefixes](const std::string& name) {
        return prefixes.empty() ||
               std::any_of(prefixes.begin(), prefixes.end(), [&name](const std::string& p) { return name.starts_with(p); });
    };

    std::vector<engine::Sprite> made;
    artgen::HeroArt::addTo(made);
    artgen::WorldArt::addTo(made);
    artgen::FoeArt::addTo(made);
    artgen::EffectArt::addTo(made);
    artgen::UiArt::addTo(made);

    // The list as it is, with what is made now put in place of the old entries or added at the end.
    std::vector<content::ArtIndex::Entry> entries;
    const std::filesystem::path indexFile = folder / content::ArtIndex::fileName;
    if (std::string text, error; std::filesystem::exists(indexFile)) {
        if (!engine::readWholeFile(indexFile, text, error)) {
            std::cerr << "lanestrike-artgen: cannot read " << indexFile.string() << " (" << error << ")\n";
            return 1;
        }
        content::ArtIndex::Parsed parsed = content::ArtIndex::parse(text);
        for (const std::string& problem : parsed.problems)
            std::cerr << "lanestrike-artgen: " << indexFile.string() << ": " << problem << "; left out\n";
        entries = std::move(parsed.entries);
    }
    int written = 0;
    for (const engine::Sprite& sprite : made) {
        if (!wanted(sprite.name())) continue;
        if (!write(folder / (sprite.name() + ".svg"), sprite.art()->svg)) return 1;
        ++written;
        const auto listed = std::find_if(entries.begin(), entries.end(),
                                         [&sprite](const auto& e) { return e.name == sprite.name(); });
        if (listed != entries.end()) listed->size = sprite.size();
        else entries.push_back({sprite.name(), sprite.size()});
    }
    if (!write(indexFile, content::ArtIndex::format(entries))) return 1;
    std::cout << "lanestrike-artgen: wrote " << written << " pictures to " << folder.string() << '\n';
    return 0;
}
