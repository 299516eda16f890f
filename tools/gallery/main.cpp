/*
 * Reads the command line into a Request, has the picture for the chosen kind drawn, and writes it
 * as a PNG. Picture sets up a scratch data folder and a Player for the run, and hands back encoded
 * bytes that need neither. Failures below are thrown and end in main as one line on stderr and a
 * failing exit code.
 */
#include "Exhibit.h"
#include "platform/host/SizeOption.h"
#include "playtest/Player.h"

#include <CLI/CLI.hpp>

#include <fstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExamples = R"(Examples:
  gallery sheet ui/buttons house          sheets, or folders of them; a cross marks each pivot
  gallery template toys/ball toys/bear    whole, at one texel a pixel; UI on a canvas
  gallery template SceneObjs/fairyRoom --camera 7 --size 1440x1080
  gallery template SceneObjs/backyard --camera -40 --span 60
  gallery template Effect/bigSmoke --frames 8 --seconds 1.5
  gallery rig fairy/fairy zou pao --slot hair=hair_a1     all animations, if none is named
  gallery rig fairy/fairy shui --fairy b4   dressed as one type
  gallery rig furniture/furn_slide        the first skeleton of a template, in its place
  gallery clip egg/sway fairyEgg/fairyEgg_ --on shell
  gallery family moren --seconds 0.5      all fairies, dressed, in one pose, with their eggs
  gallery treat leg black1 --seconds 2    the first-aid game, which no room offers)";

/// A data folder for whatever the pictured game code saves.
struct ScratchFolder {
    ScratchFolder()
    {
        std::string pattern = fs::temp_directory_path() / "dewdrop-gallery-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // buffer.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~ScratchFolder()
    {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

std::string Picture(const std::string& kind, const Request& request, IVec2 size)
{
    // Declared before the player and so destroyed after it: the folder is still there while the
    // app shuts down.
    const ScratchFolder data;
    Player player({.paths = {.data = data.path}, .size = size});
    if (!player.GetHost().AcquireGraphics())
        throw std::runtime_error("there is no OpenGL ES to draw with; run scripts/setup");
    // Whatever is not named here is taken for a clip, so this relies on main's check of the kind.
    // A new kind has to be added in both places.
    const TexturePtr picture = kind == "sheet"      ? PictureSheets(request)
                               : kind == "template" ? PictureTemplate(request, player)
                               : kind == "rig"      ? PictureRig(request, player)
                               : kind == "treat"    ? PictureTreatGame(request, player)
                               : kind == "family"   ? PictureFamily(request, player)
                                                    : PictureClip(request, player);
    // Encoded here, while the player and its graphics still exist.
    return picture->EncodePng();
}

} // namespace
} // namespace dewdrop

int main(int argc, char** argv)
{
    using namespace dewdrop;
    Request request;
    std::string kind, output = "gallery.png", size = "1920x1080", background = "#f3e9fb";
    CLI::App flags("Renders art to a PNG, so that it can be judged without playing to it.",
                   "gallery");
    flags.footer(kExamples);
    flags.add_option("kind", kind)
        ->required()
        ->check(CLI::IsMember({"sheet", "template", "rig", "clip", "treat", "family"}));
    // Also takes what follows a path, like the animation names in the rig example.
    flags.add_option("paths", request.paths, "Resource paths")->required();
    flags.add_option("-o,--output", output, "The PNG to write")->capture_default_str();
    flags.add_option("--size", size, "The screen")->capture_default_str();
    flags.add_option("--background", background)->capture_default_str();
    flags.add_option("--camera", request.camera, "X[,Y]: show the screen as seen from there")
        ->delimiter(',');
    // Stage divides by the span, so zero must not get through.
    flags.add_option("--span", request.span, "Zoom out to this many units across")
        ->check(CLI::PositiveNumber);
    flags.add_option("--show", request.show, "Objects to switch on, by path or name");
    flags.add_option("--hide", request.hide, "Objects to switch off");
    flags.add_flag("--live", request.live, "Run the template's game code too");
    flags.add_option("--seconds", request.seconds, "Time to let pass, or to film");
    // The lower limit matters to Stage::Film, which divides the time by this count and needs one
    // frame to measure.
    flags.add_option("--frames", request.frames, "Frames in a strip")->check(CLI::Range(1, 64));
    flags.add_option("--slot", request.slots, "SLOT=ATTACHMENT, or SLOT= for none");
    flags.add_option("--fairy", request.fairy, "Dress a rig of fairies as this type");
    flags.add_option("--on", request.on, "The object that plays the clip; the root if not given");
    // Returns from main by itself on bad flags or a call for help, with the exit code that CLI11
    // chooses.
    CLI11_PARSE(flags, argc, argv);

    try {
        const auto screen = ParseScreenSize(size);
        const auto color = Color::Parse(background);
        if (!screen || !color)
            throw std::runtime_error("a size is written 1920x1080, and a colour #rrggbb");
        request.background = *color;
        // The picture is complete before the output is opened, so a failed drawing leaves an
        // earlier file as it was.
        const std::string png = Picture(kind, request, *screen);
        // Flushing inside the test brings a late write error out here; the stream's destructor
        // would swallow it.
        if (!(std::ofstream(output, std::ios::binary) << png << std::flush))
            throw std::runtime_error("cannot write " + output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
