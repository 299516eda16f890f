#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace dewdrop {

/// What a `Tween` handle points to: one motion, or a chain of other tweens.
struct TweenState {
    struct Link {
        float at;
        std::shared_ptr<TweenState> tween;
    };
    enum class Callbacks { Run, Skip };

    /// Moves on by one frame.
    void Advance(float seconds);
    /// Shows the tween as it is `time` into its passes.
    void Seek(double time, Callbacks callbacks);
    /// Goes back to before the start, and pauses.
    void Rewind();
    /// All passes together; infinite for an endless loop.
    double Length() const;
    bool IsAlive() const { return !killed && target; }
    /// Adds a link to this chain.
    void Insert(float at, const std::shared_ptr<TweenState>& tween);

    Owner target;
    std::function<Tween::Motion()> start; ///< Empty for a chain.
    std::vector<Link> links;              ///< By starting time.
    float lastAppendAt = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool autoKill = true;
    CallBack<> onStart, onUpdate, onStepComplete, onComplete;

    bool linked = false; ///< Driven by a chain, not by the frame.
    bool playing = true;
    bool backwards = false;
    bool killed = false;
    bool completed = false;
    float waited = 0;
    double elapsed = 0;

private:
    static constexpr float kBeforeStart = -1;

    void Start(Callbacks callbacks);
    void ShowPass(std::int64_t index, float share, Callbacks callbacks);
    void MoveLinksTo(float time, Callbacks callbacks);

    bool started = false;
    std::int64_t pass = 0;
    float linkTime = kBeforeStart;
    Tween::Motion motion;
};

} // namespace dewdrop
