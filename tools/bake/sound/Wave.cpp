/*
 * Does the sample arithmetic of the bake: measuring, mixing, trimming, looping and WAV encoding.
 * Samples are interleaved, so a change of length must keep whole frames, or the channels would
 * swap places. Mixing and scaling do not limit the level; samples may pass full scale until Encode
 * clamps them.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dewdrop {
namespace {

constexpr double kLoudnessWindow = 0.1;
constexpr float kBassFilterPole = 0.98f; // about 140 Hz
/// Low enough to keep a soft "s" or "th" at the start of a word.
constexpr double kInaudibleAtStart = -50;
constexpr double kInaudibleAtEnd = -42;
constexpr double kEndFade = 0.04;

void AppendLittleEndian(std::string& bytes, std::size_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

// Negative times count as 0 and others round to the nearest frame: 0.1 s is 4410.
std::size_t ToFrames(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

float FromDecibels(double decibels)
{
    return static_cast<float>(std::pow(10, decibels / 20));
}

float Wave::Peak() const
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Loudness() const
{
    std::vector<double> window(ToFrames(kLoudnessWindow));
    double energy = 0, loudest = 0;
    float previous = 0, filtered = 0;
    for (std::size_t frame = 0; frame < Frames(); ++frame) {
        const float middle = (samples[frame * channels] + samples[(frame + 1) * channels - 1]) / 2;
        // A one-pole high-pass: a steady level cancels out in middle - previous, and what remains
        // dies away.
        filtered = kBassFilterPole * (filtered + middle - previous);
        previous = middle;
        // The window is a ring of the latest squares. Replacing the oldest by the newest keeps
        // energy a running sum. A wave shorter than the window is still divided by the full
        // window, and so counts as quieter.
        double& oldest = window[frame % window.size()];
        energy += filtered * filtered - oldest;
        oldest = filtered * filtered;
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window.size())));
}

void Wave::Scale(float factor)
{
    for (float& sample : samples)
        sample *= factor;
}

void Wave::Add(const Wave& mono, double atSeconds, float gain, float pan)
{
    const std::size_t start = ToFrames(atSeconds);
    samples.resize(std::max(Frames(), start + mono.Frames()) * channels);
    // Equal-power panning: pan 0 gives both sides 0.707, pan -1 gives the left 1 and the right 0.
    // A single channel ignores pan.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    for (int channel = 0; channel < channels; ++channel) {
        const float share = channels == 1 ? 1 : channel == 0 ? std::cos(angle) : std::sin(angle);
        for (std::size_t frame = 0; frame < mono.samples.size(); ++frame)
            samples[(start + frame) * channels + channel] += mono.samples[frame] * gain * share;
    }
}

Wave Wave::Transposed(double semitones) const
{
    const double stride = std::exp2(semitones / 12);
    Wave result;
    // Twelve semitones give a stride of 2 and so half the length. The loop ends while index + 1
    // still exists.
    for (double at = 0; at + 1 < static_cast<double>(samples.size()); at += stride) {
        const auto index = static_cast<std::size_t>(at);
        const auto between = static_cast<float>(at - std::floor(at));
        result.samples.push_back(std::lerp(samples[index], samples[index + 1], between));
    }
    return result;
}

void Wave::TrimStart()
{
    const float floor = Peak() * FromDecibels(kInaudibleAtStart);
    const auto first = std::ranges::find_if(samples, [&](float s) { return std::abs(s) > floor; });
    // Stepping back to the start of the frame keeps the channels in place. In a silent wave
    // nothing exceeds the floor, and all of it goes.
    samples.erase(samples.begin(), first - (first - samples.begin()) % channels);
}

void Wave::TrimEnd()
{
    const float floor = Peak() * FromDecibels(kInaudibleAtEnd);
    std::size_t audible = samples.size();
    while (audible > 0 && std::abs(samples[audible - 1]) <= floor)
        --audible;
    const std::size_t fade = ToFrames(kEndFade) * channels;
    // The fade begins where the audible part ends, over the quiet rest or over added silence.
    samples.resize(audible / channels * channels + fade);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::FoldInto(double seconds)
{
    const std::size_t size = ToFrames(seconds) * channels;
    // The modulo wraps as often as needed, so a tail longer than the loop still lands inside it. A
    // wave that is too short is filled up with silence.
    for (std::size_t i = size; i < samples.size(); ++i)
        samples[i % size] += samples[i];
    samples.resize(size);
}

std::string Wave::Encode() const
{
    // The 36 bytes between the first size field and the samples are 4 for WAVE, 8 + 16 for the
    // format chunk and 8 for the head of the data chunk.
    constexpr std::size_t kSampleSize = 2, kFormatSize = 16, kHeaderRest = 36, kPcm = 1;
    const std::size_t dataSize = samples.size() * kSampleSize;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderRest + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleSize * kSampleRate * channels, 4);
    AppendLittleEndian(bytes, kSampleSize * channels, 2);
    AppendLittleEndian(bytes, kSampleSize * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Without the clamp, a value beyond 16 bits would wrap round to the other sign.
    for (float sample : samples)
        AppendLittleEndian(bytes, std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX), 2);
    return bytes;
}

} // namespace dewdrop
