/*
 * Reads the sound table from JSON and merges its wordless and English paths into one lookup; if no
 * JSON is obtained, the table stays empty.
 */
#include "foundation/audio/SoundPathInfo.h"

#include "platform/app/Content.h"

namespace dewdrop {

SoundPathInfo SoundPathInfo::Load()
{
    constexpr const char* kTable = "tables/Sounds/SoundsPath";
    SoundPathInfo table;
    if (const auto json = Content::ReadJson(kTable)) {
        Reader reader(kTable);
        ReadValue(*json, table, reader);
        reader.ReportProblems();
    }
    return table;
}

std::map<std::string, std::string, std::less<>> SoundPathInfo::InUse() const
{
    std::map<std::string, std::string, std::less<>> paths(soundsPathDic_n.begin(),
                                                          soundsPathDic_n.end());
    // Inserting keeps an existing key, so a name in both lists gets its wordless path.
    paths.insert(soundsPathDic_en.begin(), soundsPathDic_en.end());
    return paths;
}

} // namespace dewdrop
