/*
 * Fills a content folder from an assets folder. One `Bakery` goes through all the steps: plain
 * files and fonts are copied as they are, then art, sounds and videos are baked. `Finish` comes
 * last, and its result decides the exit code.
 */
#include "Bakery.h"
#include "art/ArtBake.h"
#include "sound/SoundBake.h"
#include "video/VideoBake.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

/// The folders whose sources a step of their own turns into something else.
constexpr std::array kBakedFolders = {"art/", "sounds/", "video/"};

// A font taken from the system and not from the assets; `package` only serves the message when
// `installed` does not exist.
struct Font {
    const char* output;
    const char* installed;
    const char* package;
};

constexpr std::array kFonts = {
    Font{"fonts/Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
         "fonts-quicksand"},
    Font{"fonts/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
         "fonts-wqy-microhei"},
};

// The stamp is made from the bytes, so it follows the file's contents and not its time or place.
void Copy(Bakery& bakery, const fs::path& source, const std::string& output)
{
    const std::string bytes = ReadWholeFile(source);
    bakery.Make(output, Stamp().Add(bytes),
                [&](const fs::path& file) { WriteWholeFile(file, bytes); });
}

void CopyPlainFiles(Bakery& bakery)
{
    for (const std::string& source : bakery.Sources("", "")) {
        // The slash at the end of each folder matters: "art/" holds back "art/tree.svg" but not a
        // file named "artists.txt".
        const auto holdsSource = [&](const char* folder) { return source.starts_with(folder); };
        if (std::ranges::none_of(kBakedFolders, holdsSource))
            Copy(bakery, bakery.Assets() / source, source);
    }
}

void CopyFonts(Bakery& bakery)
{
    for (const Font& font : kFonts) {
        if (fs::exists(font.installed))
            Copy(bakery, font.installed, font.output);
        else
            bakery.Fail(fmt::format("{} is missing: install {}", font.installed, font.package));
    }
}

bool Bake(const fs::path& assets, const fs::path& content)
{
    Bakery bakery(assets, content);
    CopyPlainFiles(bakery);
    CopyFonts(bakery);
    BakeArt(bakery);
    BakeSounds(bakery);
    BakeVideos(bakery);
    return bakery.Finish();
}

} // namespace
} // namespace dewdrop

int main(int argc, char** argv)
{
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: dewdrop_bake ASSETS_DIR CONTENT_DIR\n");
        return 2;
    }
    // A thrown error and a false from `Bake` both end in 1, while 2 is kept for a wrong call.
    try {
        return dewdrop::Bake(argv[1], argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: error: {}\n", error.what());
        return 1;
    }
}
