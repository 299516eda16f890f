#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace dewdrop {

class VideoDecoder;

/// Plays a baked video with its sound, and is its picture too: `color` tints and hides it. The
/// picture covers its rectangle, and what juts out is cut off.
class VideoPlayer final : public Renderer {
public:
    DEW_COMPONENT(Renderer, video, size)

    VideoPlayer();
    ~VideoPlayer() override;

    /// Gets the video ready. One that is missing or damaged is reported and has no length, so
    /// that it ends as soon as it is played.
    void PrepareVideo();
    bool IsPrepared() const { return prepared; }

    /// Goes on from where it was paused, or else from the start. Prepares if need be.
    void Play();
    void Pause();
    /// Back to time 0.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// Seconds; the length is known once it is prepared.
    float Time() const { return time; }
    float Length() const;

    /// Raised when the last frame has been shown.
    Event<> onEnd;

    std::string video; ///< Its resource path, "video/logo". Its sound has the same one.
    Vec2 size{0};      ///< Around the object, in the object's units; zero is the whole screen.

    void Tick() override;
    void Deactivate() override { Stop(); }
    void Draw(Painter& painter) override;

private:
    std::unique_ptr<VideoDecoder> decoder;
    TexturePtr picture;
    AudioClip soundTrack;
    Ref<AudioSource> speaker;
    float time = 0;
    int shownFrame = -1;
    bool prepared = false;
    bool playing = false;
};

} // namespace dewdrop
