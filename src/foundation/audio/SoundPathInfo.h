#pragma once

#include "platform/scene/Fields.h"

#include <map>
#include <string>

namespace dewdrop {

/// The sound table: the resource path of each sound name's clip, for wordless sounds (`_n`) and
/// for each language.
struct SoundPathInfo {
    OrderedMap<std::string, std::string> soundsPathDic_n;
    OrderedMap<std::string, std::string> soundsPathDic_zh;
    OrderedMap<std::string, std::string> soundsPathDic_en;

    DEW_RECORD(soundsPathDic_n, soundsPathDic_zh, soundsPathDic_en)

    /// Whatever is wrong with the table is reported.
    static SoundPathInfo Load();
    /// The wordless sounds and the English ones.
    std::map<std::string, std::string, std::less<>> InUse() const;
};

} // namespace dewdrop
