#pragma once

#include "platform/scene/Fields.h"

#include <vector>

namespace dewdrop {

/// How a value goes from one key to the next.
DEW_ENUM(KeyCurve, smooth, linear, in, out, step)

/// Written `[seconds, value]` or `[seconds, value, curve]`.
template <class T>
struct Key {
    float time = 0;
    T value{};
    KeyCurve curve = KeyCurve::smooth;
};

/// One value over time. Before its first key and after its last, those hold.
template <class T>
struct Keys {
    explicit operator bool() const { return !keys.empty(); }

    /// The key in force at `time`. There must be one.
    const Key<T>& KeyAt(float time) const
    {
        auto key = keys.begin();
        while (key + 1 != keys.end() && (key + 1)->time <= time)
            ++key;
        return *key;
    }

    std::vector<Key<T>> keys;
};

/// The value between the keys; `rest` when there are none.
float Sample(const Keys<float>& track, float time, float rest);

/// A place, a turn and a size.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    Affine ToAffine() const { return Affine::From(position, rotation, scale); }
};

Pose Lerp(const Pose& from, const Pose& to, float t);

/// The keyed departure of a bone or an object from its rest pose.
struct PoseKeys {
    DEW_RECORD(x, y, rotation, scale, scaleX, scaleY)

    /// Sets those parts of `pose` that are keyed.
    void Apply(float time, const Pose& rest, Pose& pose) const;

    Keys<float> x, y, rotation, scale, scaleX, scaleY;
};

template <class T>
struct Codec<Keys<T>> {
    static bool Read(const Json& json, Keys<T>& track, Reader& reader)
    {
        if (!json.IsArray())
            return reader.Fail("expected a list of keys");
        for (const Json& item : json.Items()) {
            Key<T> key;
            if (!ReadValue(item[0], key.time, reader) || !ReadValue(item[1], key.value, reader) ||
                (!item[2].IsNull() && !ReadValue(item[2], key.curve, reader)))
                return false;
            if (track && key.time < track.keys.back().time)
                return reader.Fail("the keys are not in the order of their times");
            track.keys.push_back(std::move(key));
        }
        return true;
    }
};

} // namespace dewdrop
