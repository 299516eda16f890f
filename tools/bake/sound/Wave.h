#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dewdrop {

constexpr int kSampleRate = 44100;

std::size_t ToFrames(double seconds);
float FromDecibels(double decibels);

/// Sound being worked on: interleaved samples, full scale at 1.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    /// The RMS of the loudest tenth of a second, leaving out the bass, which the ear discounts.
    float Loudness() const;

    void Scale(float factor);
    /// Mixes a mono wave in, growing as needed. `pan` runs from -1 (left) to 1 (right).
    void Add(const Wave& mono, double atSeconds, float gain, float pan = 0);
    /// A mono wave played faster, and so higher.
    Wave Transposed(double semitones) const;

    void TrimStart();
    /// Fades the end out where it has become inaudible.
    void TrimEnd();
    /// Cuts to a length and lays what rings on over the start, so that the wave loops seamlessly.
    void FoldInto(double seconds);

    /// The bytes of a 16-bit WAV file.
    std::string Encode() const;
};

} // namespace dewdrop
