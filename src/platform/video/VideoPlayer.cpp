/*
 * Plays a video against its own clock: Tick advances the time, and Draw picks the frame that
 * belongs to it, skipping frames if need be. The sound runs alongside in an AudioSource that is
 * started, paused and stopped together with the clock. Without a decoder the length is 0 and
 * nothing is drawn.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/app/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/video/VideoDecoder.h"

namespace dewdrop {

DEW_REGISTER(VideoPlayer)

namespace {

/// The middle part of a picture that has the shape of `area`, in fractions of the picture.
Rect CoveringPart(Vec2 picture, Vec2 area)
{
    // A picture of 1600 by 900 in a square of 900 gives scales 0.5625 and 1, so the middle 56% of
    // its width shows at full height.
    const Vec2 scales = area / picture;
    return Rect::Around(Vec2(0.5f), scales / std::max(scales.x, scales.y));
}

} // namespace

// Defined here because destroying the decoder needs its complete type, which the header only
// declares.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::PrepareVideo()
{
    // Marked before loading, so a failed video is not tried again.
    if (std::exchange(prepared, true))
        return;
    const auto bytes = Content::ReadText(video);
    if (!bytes)
        return;
    decoder = VideoDecoder::Open(*bytes);
    if (!decoder)
        return ReportError("the video \"{}\" is damaged", video);
    soundTrack = AudioClip::Load(video);
    speaker = object().Add<AudioSource>();
}

void VideoPlayer::Play()
{
    PrepareVideo();
    if (std::exchange(playing, true))
        return;
    if (time >= Length())
        time = 0;
    if (speaker && time == 0)
        speaker->Play(soundTrack);
    else if (speaker)
        speaker->SetPaused(false);
}

void VideoPlayer::Pause()
{
    playing = false;
    if (speaker)
        speaker->SetPaused(true);
}

void VideoPlayer::Stop()
{
    playing = false;
    time = 0;
    if (speaker)
        speaker->Stop();
}

float VideoPlayer::Length() const
{
    return decoder ? static_cast<float>(decoder->FrameCount()) / decoder->FrameRate() : 0;
}

void VideoPlayer::Tick()
{
    if (!playing)
        return;
    time = std::min(time + DeltaTime(), Length());
    if (time >= Length()) {
        playing = false;
        // Comes last, so that a handler may call Play and start over.
        onEnd();
    }
}

void VideoPlayer::Draw(Painter& painter)
{
    if (!decoder)
        return;
    if (!picture)
        picture = Texture::Create(decoder->Size().x, decoder->Size().y);
    // Frames are decoded only here, so a video that nobody draws costs nothing.
    const int frame =
        std::min(static_cast<int>(time * decoder->FrameRate()), decoder->FrameCount() - 1);
    // Starts at -1, so frame 0 counts as new.
    if (frame != std::exchange(shownFrame, frame)) {
        decoder->Decode(frame, picture->Bytes());
        picture->Apply();
    }

    Rect area = Rect::Around(Vec2(0), size);
    if (const Ref<Camera> camera = Camera::Main(); camera && size == Vec2(0)) {
        // The camera's rectangle is in world space, so the object's own transform must not apply.
        painter.SetTransform({});
        area = camera->WorldRect();
    }
    painter.DrawRect(picture.get(), area, CoveringPart(picture->Size(), area.Size()), color);
}

} // namespace dewdrop
