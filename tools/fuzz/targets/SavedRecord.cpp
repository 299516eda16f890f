#include "foundation/record/MyDataInfo.h"
#include "fuzz/Fuzz.h"

namespace dewdrop {

void Fuzz(std::string_view input)
{
    const auto stored = Json::Parse(input);
    if (!stored || !stored->IsObject())
        return;
    Reader reader;
    MyDataInfo record = MyDataInfo::FromJson(*stored, reader);
    Require(record.plantDatas.size() >= MyDataInfo::kPlantFieldCount, "every field has its entry");
    Require(record.getInAppReviewList.size() == MyDataInfo::kReviewFlagCount,
            "there are two review flags");

    const auto saved = Json::Parse(record.ToJson().Dump());
    Require(saved.has_value(), "what was read is saved as JSON");
    Reader rereader;
    MyDataInfo::FromJson(*saved, rereader);
    Require(rereader.Problems().empty(), "the game's own save is read without a problem");

    for (PlantData& field : record.plantDatas) {
        field.Init();
        Require(field.Progress() >= 0 && field.Progress() <= 1, "a plant's progress is a share");
    }
}

} // namespace dewdrop
