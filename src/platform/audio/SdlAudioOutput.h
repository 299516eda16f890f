#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace dewdrop {

/// The system's sound device. Without one, a line on stderr says so and the output is silent.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput();

} // namespace dewdrop
