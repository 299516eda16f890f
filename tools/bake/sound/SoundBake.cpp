/*
 * Collects the clips of the recipe sources and then bakes them in parallel. An error while a
 * source is read or parsed goes to the bakery. The list is complete and sorted before the workers
 * start, and they only read it.
 */
#include "SoundBake.h"

#include "../Bakery.h"
#include "Mixdown.h"

#include <algorithm>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same recipe should bake differently.
constexpr std::uint64_t kSoundVersion = 3;

struct Clip {
    std::string output;
    Recipe recipe;
};

} // namespace

void BakeSounds(Bakery& bakery)
{
    std::vector<Clip> clips;
    for (const std::string& source : bakery.Sources("sounds", ".recipes")) {
        const fs::path file = bakery.Assets() / source;
        const std::string folder = fs::path(source).replace_extension().generic_string();
        try {
            // Parsing ends before the first clip is added, so a file with an error adds none.
            for (const Recipe& recipe : ParseRecipes(ReadWholeFile(file), file))
                clips.push_back({folder + '/' + recipe.name + ".wav", recipe});
        } catch (const std::exception& error) {
            bakery.Fail(error.what());
        }
    }
    // The tunes take longest, so they start first.
    std::ranges::sort(clips, std::greater(), [](const Clip& c) { return c.recipe.text.size(); });

    bakery.InParallel(clips.size(), [&](std::size_t i) {
        const Recipe& recipe = clips[i].recipe;
        // The stamp covers the version and the recipe's text, so a change to either alters it.
        bakery.Make(clips[i].output, Stamp().Add(kSoundVersion).Add(recipe.text),
                    [&](const fs::path& file) { WriteWholeFile(file, MixDown(recipe).Encode()); });
    });
}

} // namespace dewdrop
