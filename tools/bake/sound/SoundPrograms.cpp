/*
 * Runs SoX and Flite as child processes and brings their output back as a Wave. Samples pass to
 * and from SoX as headerless 32-bit floats in scratch files, so rate and channel count must be
 * spelt out on its command line. Run waits for the child to end, so an output file is complete
 * before it is read.
 */
#include "SoundPrograms.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace dewdrop {
namespace {

using Arguments = std::vector<std::string>;

/// SoX clips at full scale, and its effects may add gain.
constexpr float kHeadroom = 0.2f;
constexpr double kRoomForEchoes = 2.5;

/// A file for another program to read or write, removed with this object.
class ScratchFile {
public:
    ScratchFile() : path((std::filesystem::temp_directory_path() / "dewdrop-XXXXXX").string())
    {
        // mkstemp creates the file and writes its real name over the X letters in path. The
        // descriptor is closed at once, as the file is later opened by name.
        const int descriptor = mkstemp(path.data());
        if (descriptor < 0)
            throw std::runtime_error("cannot create " + path);
        close(descriptor);
    }
    // A copy would remove the file while the other object still names it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { unlink(path.c_str()); }

    std::string path;
};

void Run(Arguments arguments, const RecipeLine& line)
{
    // The pointers lead into the strings of arguments, which must stay unchanged until the child
    // has started. No shell is involved, so words need no quoting.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) != 0)
        line.verb.Fail(fmt::format("cannot start {}; run scripts/setup", arguments.front()));
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || status != 0)
        line.verb.Fail(fmt::format("{} failed", arguments.front()));
}

Arguments RawFile(const ScratchFile& file, int channels)
{
    return {"-t",     "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels),
            file.path};
}

Wave RunSox(const Arguments& input, int channels, const Arguments& effects, const RecipeLine& line)
{
    const ScratchFile output;
    // SoX reads its command line by position: general options, input, output, then effects. -R
    // makes its random numbers repeat from run to run.
    Arguments arguments = {"sox", "-R", "-V1"};
    for (const Arguments& more : {input, RawFile(output, channels), effects})
        arguments.insert(arguments.end(), more.begin(), more.end());
    Run(std::move(arguments), line);

    const auto size = std::filesystem::file_size(output.path);
    Wave wave{channels, std::vector<float>(size / sizeof(float))};
    std::ifstream(output.path, std::ios::binary)
        .read(reinterpret_cast<char*>(wave.samples.data()), static_cast<std::streamsize>(size));
    return wave;
}

} // namespace

Wave ApplyEffects(Wave wave, const RecipeLine& line)
{
    // Silence returns early, since the scaling below divides by the peak.
    if (line.effects.empty() || wave.Peak() == 0)
        return wave;
    // With the peak at 0.2, effects may raise the level fivefold before it clips. The old level is
    // not restored afterwards.
    wave.Scale(kHeadroom / wave.Peak());
    wave.samples.resize(wave.samples.size() + ToFrames(kRoomForEchoes) * wave.channels);

    const ScratchFile input;
    std::ofstream stream(input.path, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(wave.samples.data()),
                 static_cast<std::streamsize>(wave.samples.size() * sizeof(float)));
    // The stream is still open while SoX runs, so the samples must be flushed first.
    if (!stream.flush())
        line.verb.Fail("cannot write " + input.path);
    return RunSox(RawFile(input, wave.channels), wave.channels, line.effects, line);
}

Wave RenderSpeech(const RecipeLine& layer)
{
    std::string text;
    for (const RecipeWord& word : layer.words)
        text += word.text + ' ';

    const auto setting = [&](const char* feature, const char* option, double fallback) {
        return fmt::format("{}={}", feature, layer.Positive(option, fallback));
    };
    const ScratchFile speech;
    Run({"flite", "-voice", "slt", "--setf", setting("int_f0_target_mean", "pitch", 200), "--setf",
         setting("int_f0_target_stddev", "lilt", 25), "--setf",
         setting("duration_stretch", "stretch", 1.1), "-t", text, "-o", speech.path},
        layer);
    // SoX halves the volume and converts the speech to kSampleRate. The layer's own effects are
    // not applied here.
    Wave wave = RunSox({"-v", "0.5", "-t", "wav", speech.path}, 1, {}, layer);
    wave.TrimStart();
    return wave;
}

} // namespace dewdrop
