/*
 * Writes a set of broken sound recipes and videos, bakes them in one run and checks the log for
 * the file, line and complaint of each. A bake that stopped at the first fault would fail the
 * test, since every case has to appear in the same log.
 */
#include "support/AppTest.h"

#include <cstdlib>
#include <fstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

using SoundAndVideoBakeTest = AppTest;

TEST_F(SoundAndVideoBakeTest, BrokenSourcesFailTheBakeWithFileAndLine)
{
    struct Case {
        std::string file, text, complaint;
    };
    const std::string svg = R"(<svg width="16" height="16" data-seconds="0.1">)";
    const Case cases[] = {
        {"sounds/note.recipes", "sound a\n notes harp C4\n | H4", ":3: H4: is neither a note"},
        {"sounds/bar.recipes", "tune a bar=2\n notes harp\n | C4 - |\n | C4 |",
         ":4: |: a bar of 1"},
        {"sounds/kazoo.recipes", "sound a\n notes kazoo C4", ":2: kazoo: unknown instrument"},
        {"sounds/typo.recipes", "sound a\n tone length=1 pitch=9 gian=3", ":2: tone: has no use"},
        {"sounds/effect.recipes", "sound a\n tone length=1 pitch=9\n fx reverb lots",
         ":2: tone: sox fail"},
        {"sounds/twice.recipes", "sound a\nsound a", ":2: sound: a second recipe"},
        {"video/key.svg", svg + "\n<g data-x='1 0, 0 5'/></svg>", ":2: data-x: bad key"},
        {"video/sprite.svg", svg + "\n<use href='no/such/sprite'/></svg>", ":2: no sprite"},
    };
    for (const Case& broken : cases) {
        fs::create_directories((folder / "assets" / broken.file).parent_path());
        std::ofstream(folder / "assets" / broken.file) << broken.text;
    }

    const fs::path bake = fs::read_symlink("/proc/self/exe").replace_filename("dewdrop_bake");
    const std::string command =
        fmt::format("cd '{}' && '{}' assets baked 2> log", folder.string(), bake.string());
    EXPECT_NE(std::system(command.c_str()), 0);
    std::string log;
    // A text log holds no null character, so with that as the delimiter getline reads the whole
    // file.
    std::getline(std::ifstream(folder / "log"), log, '\0');
    for (const Case& broken : cases)
        EXPECT_THAT(log, testing::HasSubstr(broken.file + broken.complaint));
}

} // namespace
} // namespace dewdrop
