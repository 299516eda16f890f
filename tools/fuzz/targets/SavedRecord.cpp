/*
 * Reads an arbitrary JSON object as a saved record and checks that it comes out within its limits.
 * The record is then saved and reread, gathered from two copies and reread again, and finally its
 * plants are started.
 */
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
    Require(record.plantDatas.size() == MyDataInfo::kPlantFieldCount, "every field has one entry");
    Require(record.getInAppReviewList.size() == MyDataInfo::kReviewFlagCount,
            "there are two review flags");
    for (const auto& [room, litter] : record.sceneTrashes) {
        Require(litter.trashDatas.size() <= MyDataInfo::kMostLitterPerRoom,
                "a room holds no more litter than it drops");
    }

    // The input may be damaged, so the first reader's problems are ignored. From here on the text
    // is the record's own, and rereading it must raise none.
    const std::string text = record.ToJson().Dump();
    const auto saved = Json::Parse(text);
    Require(saved.has_value(), "what was read is saved as JSON");
    Reader rereader;
    const MyDataInfo reread = MyDataInfo::FromJson(*saved, rereader);
    Require(rereader.Problems().empty(), "the game's own save is whole");
    Require(reread.ToJson().Dump() == text, "the game's own save reads back as it was");

    // Gathered member by member with the game's own save, as beside a backup.
    const std::array copies{&*stored, &*saved};
    // The copies are the raw input and the save made from it, so damaged and whole members meet in
    // one record.
    Reader gatherer;
    const std::string gathered = MyDataInfo::FromCopies(copies, gatherer).ToJson().Dump();
    Reader regatherer;
    MyDataInfo::FromJson(Json::Parse(gathered).value_or(Json()), regatherer);
    Require(regatherer.Problems().empty(), "what is gathered from two copies is saved whole");

    // Comes after the comparisons, so that nothing Init changes in a field can affect them.
    for (PlantData& field : record.plantDatas) {
        field.Init();
        Require(field.Progress() >= 0 && field.Progress() <= 1, "a plant's progress is a share");
    }
}

} // namespace dewdrop
