/*
 * Puts chosen texts in place of the saved record and its backup, lets the game read them, and
 * checks what it goes on with, what it reports and what is then on disk. The helpers restart the
 * game first and write the files afterwards, because the end of a run saves and would overwrite
 * them. Reading happens at the first SavedRecord call after that, so a test can still alter the
 * folder in between. Reports are collected with Take, mostly expecting exactly one for each start.
 */
#include "foundation/record/SaveReadInfo.h"

#include "platform/storage/Preferences.h"
#include "platform/storage/Storage.h"
#include "support/AppTest.h"
#include "support/HeldToPermissions.h"
#include "support/PipeRelease.h"
#include "support/TimeZone.h"

#include <sys/stat.h>

#include <fstream>

namespace dewdrop {

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using enum FairyType;
using enum SceneNameType;

class SaveReadInfoTest : public AppTest {
protected:
    SaveReadInfoTest()
    {
        // The later entry for "wing" replaces the earlier one, and part type 1 is read as the hat:
        // the first record is expected to hold an empty wing list and one hat. Corn's 100 s are
        // what the plant test at the end counts with.
        UseContent(
            {{"tables/config/binary/ClothesConfig.json", R"([
            {"partType": "wing", "lockDetail": [{"clothesName": "old"}]},
            {"partType": 1, "lockDetail": [{"clothesName": "1", "lockType": "coin", "costCoin": 20}]},
            {"partType": "wing", "lockDetail": []}])"},
             {"tables/config/binary/PlantConfig.json", R"([{"foodType": "corn", "time": 100}])"}});
    }

    // A file that cannot be read gives an empty text, so a test that looks for something in it
    // fails instead of throwing.
    static std::string Stored() { return Storage::Read("prefs/data").value_or(""); }
    static std::string StoredBackup() { return Storage::Read("prefs/data.backup").value_or(""); }
    fs::path Prefs() const { return options.paths.data / "prefs"; }

    /// Starts again with this text in place of the record, and the last save as its backup.
    MyDataInfo& StartWith(std::string_view text)
    {
        // Restart has to come first: it saves the run that ends, which would replace the text. The
        // backup left by that save is what the reader can fall back on.
        Restart();
        Storage::Write("prefs/data", text);
        return SavedRecord();
    }

    /// Starts again with this text as the only copy of the record.
    MyDataInfo& StartAlone(std::string_view text)
    {
        Store(std::string(text), std::nullopt);
        return SavedRecord();
    }

    /// Starts again with these texts in place of the record and its backup, or without them; the
    /// record is not read yet.
    void Store(const std::optional<std::string>& record, const std::optional<std::string>& backup)
    {
        Restart();
        // Clears away kept damaged copies too, so their numbers begin at 1 again and KeptCount
        // counts those of the present case alone.
        fs::remove_all(Prefs());
        fs::create_directories(Prefs());
        if (record)
            std::ofstream(Prefs() / "data") << *record;
        if (backup)
            std::ofstream(Prefs() / "data.backup") << *backup;
    }

    /// The contents of every file in the preferences' folder.
    std::vector<std::string> AllStored() const
    {
        std::vector<std::string> texts;
        for (const auto& file : fs::directory_iterator(Prefs()))
            texts.push_back(Storage::Read("prefs/" + file.path().filename().string()).value_or(""));
        return texts;
    }

    /// The damaged copies that have been kept.
    std::size_t KeptCount() const
    {
        // Matches copies of the record and of the backup alike, as in data.damaged-1 and
        // data.backup.damaged-1.
        return std::ranges::count_if(fs::directory_iterator(Prefs()), [](const auto& file) {
            return file.path().filename().string().find(".damaged-") != std::string::npos;
        });
    }

    // Whole means that the text parses and that reading it notes no problem. The record that is
    // read is dropped; only the reader's findings count.
    static bool IsWhole(const std::string& text)
    {
        const auto json = Json::Parse(text);
        Reader reader;
        if (json)
            MyDataInfo::FromJson(*json, reader);
        return json && reader.Problems().empty();
    }

    /// Well on in the game: coins, two fairies, 19 pieces of furniture, the tutorial over.
    static MyDataInfo Played()
    {
        MyDataInfo record = MyDataInfo::FirstRun();
        record.firstInGame = false;
        record.coinNum = 4321;
        record.finNoobGuide = EnumValues<NoobGuideEnum>();
        record.isUnlockYardDoor = true;
        record.ownedFairys = {{.fairyType = a1, .parSceneType = fairyRoom, .isGrowUp = true},
                              {.fairyType = c1, .parSceneType = fairyRoom, .isGrowUp = true}};
        // The pieces are the enumerators 0 to 18, each once, since a piece listed twice makes a
        // record damaged.
        for (int piece = 0; piece < kPlayedPieces; ++piece) {
            record.unlockFurnDic[fairyRoom].push_back(
                {static_cast<FurnBaseNameType>(piece), true, FurnGiftType::furnGiftBox1});
        }
        return record;
    }

    // Takes the record by a changeable reference because looking up a room with [] may add it. A
    // room that was lost then shows as an empty list and fails the size check.
    static void ExpectPlayed(MyDataInfo& record)
    {
        EXPECT_EQ(record.coinNum, 4321);
        EXPECT_TRUE(record.FindFairy(c1));
        EXPECT_THAT(record.unlockFurnDic[fairyRoom], SizeIs(kPlayedPieces));
        EXPECT_THAT(record.finNoobGuide, SizeIs(EnumValues<NoobGuideEnum>().size()));
    }

    static constexpr int kPlayedPieces = 19;
};

// Compares the text byte by byte, so the order of members, the spacing and the form of each value
// are all fixed: enumerators are numbers as values but names as keys. A deliberate change of the
// format has to be made here too.
TEST_F(SaveReadInfoTest, FirstRunIsStoredInItsExactForm)
{
    // No save is asked for: by the time the first record has been handed out, it is on disk.
    SavedRecord();
    const std::string field = R"({"fieldId":0,"plant":0,"ripeStamp":0})";
    EXPECT_EQ(
        Stored(),
        R"({"dataVersion":0,"storeVersion_ios":"0.0.1","firstInGame":true,"OpenGameTimes":0,)"
        R"("GetInRoom":0,"jumpGamePlayTimes":0,"coinNum":0,"paintPatternUnlockList":[],)"
        R"("paintingUnlockList":[],"jumpGame_maxScore":0,"catchThingGame_maxScore":0,)"
        R"("searchThingGame_maxScore":0,"ownSeedDic":{"carrot":0,"cabbage":0,"corn":0,"pumpkin":0,)"
        R"("cake":0,"watermelon":0,"taco":0},"foodCount":{"taco":-1},"ownedFairys":[{"fairyType":1,)"
        R"("parSceneType":3,"throughDoorName":null,"isGrowUp":false,"hatchDuration":"00:00:00",)"
        R"("growUpTime":"0001-01-01T00:00:00","wearClothesInfo":{"wearClothesDic":{}}}],)"
        R"("plantDatas":[)" +
            fmt::format("{0},{0},{0},{0},{0}", field) +
            R"(],"clothesLockDetails":{"wing":[],"hat":[{"clothesName":"1","lockType":3,)"
            R"("costCoin":20}]},"nowPaintFrameCount":0,"nowPaintIndex":0,"getWheelCoinDays":[],)"
            R"("sceneTrashes":{},"coinAdWatchTimes":0,"finNoobGuide":[],"unlockFurnDic":{"backyard":)"
            R"([{"furnBaseType":19,"isOpenGiftBox":false,"giftType":1,"isJustUnlock":false}]},)"
            R"("isUnlockYardDoor":false,"jumpGameWinTimes":0,"paintGameWinTimes":0,)"
            R"("catchThingWinTimes":0,"searchThingWinTimes":0,"dressUp_adUnlockTimes":0,)"
            R"("dressUp_coinUnlockTimes":0,"openGameTimes":0,"getInAppReviewList":[false,false]})");
}

TEST_F(SaveReadInfoTest, PlayedRecordComesBackAsItWasStored)
{
    // POSIX zones count westward, so this is 5:30 ahead of UTC, the offset that the times below
    // carry.
    const TimeZone zone("IST-5:30");
    // Each value would show a loss on the way: the stamp is beyond 2^53 and would lose its last
    // digits as a double, the times have fractions of different lengths, and the dictionaries are
    // in an order that sorting would change.
    const std::vector<std::string> members{
        R"("foodCount":{"taco":-1,"corn":2,"carrot":0})",
        R"("ownedFairys":[{"fairyType":25,"parSceneType":5,"throughDoorName":"backyardDoor",)"
        R"("isGrowUp":true,"hatchDuration":"1.02:03:04.5000000",)"
        R"("growUpTime":"2026-03-01T10:00:00.25+05:30",)"
        R"("wearClothesInfo":{"wearClothesDic":{"wing":"2","hat":"1"}}}])",
        R"("plantDatas":[{"fieldId":0,"plant":3,"ripeStamp":639079560001234567},)"
        R"({"fieldId":0,"plant":0,"ripeStamp":0},{"fieldId":0,"plant":0,"ripeStamp":0},)"
        R"({"fieldId":0,"plant":0,"ripeStamp":0},{"fieldId":0,"plant":0,"ripeStamp":0}])",
        R"("sceneTrashes":{"backyard":{"lastCreatTime":"2026-02-28T23:59:59+05:30",)"
        R"("trashDatas":[{"pos":{"x":0.1,"y":-3.25,"z":-3.25},"trashType":5}]}})",
        R"("getInAppReviewList":[true,false])"};
    // Starts from a complete record and replaces single members, so that nothing is missing and
    // the reader has no cause to turn to the backup.
    Json stored = MyDataInfo::FirstRun().ToJson();
    stored.Set("storeVersion_ios", Json());
    for (const std::string& member : members) {
        const auto entry = Json::Parse("{" + member + "}");
        ASSERT_TRUE(entry) << member;
        stored.Set(entry->Entries().front().key, entry->Entries().front().value);
    }
    // What the game does not know of is no damage.
    stored.Set("unheardOf", 1);

    StartWith(stored.Dump());
    // Ends the run that read the text. The end of a run saves, so Stored then gives what the game
    // wrote and not the text put there above.
    Restart();

    for (const std::string& member : members)
        EXPECT_THAT(Stored(), HasSubstr(member));
    EXPECT_THAT(Stored(), HasSubstr(R"("storeVersion_ios":null)"));
}

TEST_F(SaveReadInfoTest, ChangesWaitForTheBackgroundOrTheEnd)
{
    SavedRecord().coinNum = 7;
    // A second of play must not write anything: the file still holds the 0 of the first run.
    Wait(1);
    EXPECT_THAT(Stored(), HasSubstr(R"("coinNum":0,)"));
    player->Background();
    EXPECT_THAT(Stored(), HasSubstr(R"("coinNum":7,)"));

    SavedRecord().coinNum = 8;
    // The run ends here without going to the background first, so the 8 can only come from the
    // save at the end.
    Restart();
    EXPECT_EQ(SavedRecord().coinNum, 8);
}

TEST_F(SaveReadInfoTest, FailedSaveIsReportedOnceAndMadeUpForAtTheNext)
{
    SavedRecord().coinNum = 5;
    // With a plain file where the folder was, every path below it fails with "Not a directory",
    // while the real files wait unharmed elsewhere.
    fs::rename(Prefs(), folder / "away");
    std::ofstream(Prefs()) << "a file where the folder should be";

    // Two failures in a row must give a single report.
    SaveReadInfo::Instance().CreateJson();
    SaveReadInfo::Instance().CreateJson();
    EXPECT_THAT(Take(Happening::Error), ElementsAre(HasSubstr("Not a directory")));

    // The file has to go first, as a folder cannot be renamed onto a file.
    fs::remove(Prefs());
    fs::rename(folder / "away", Prefs());
    // The record has not changed since the failed tries, yet this call must write it: a failure
    // may not count as saved.
    SaveReadInfo::Instance().CreateJson();
    EXPECT_THAT(Stored(), HasSubstr(R"("coinNum":5,)"));
}

TEST_F(SaveReadInfoTest, ARecordThatIsNotWholeGivesWayToItsWholeBackup)
{
    const std::string whole = Played().ToJson().Dump();
    // Replaces the first match only. A pattern that is not found fails the test, since the case
    // would otherwise run on an undamaged record and prove nothing.
    const auto changed = [&whole](std::string_view from, std::string_view to) {
        std::string text = whole;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Each case does one kind of damage and leaves valid JSON. 2147483648 is one more than an int
    // holds, while -2000000000 fits an int but not the range for coins. Turning piece 3 into 4
    // lists piece 4 twice.
    const struct {
        std::string text;
        std::string_view said;
    } cases[] = {
        {changed(R"("coinNum")", R"("coinNuM")"), "coinNum: missing"},
        {changed(R"("fairyType":13)", R"("fairyType":93)"), "fairyType: 93 is no member"},
        {changed(R"("coinNum":4321)", R"("coinNum":4321.0)"), "coinNum: expected a whole number"},
        {changed(R"("coinNum":4321)", R"("coinNum":2147483648)"), "coinNum: expected a whole"},
        {changed(R"("coinNum":4321)", R"("coinNum":-2000000000)"), "coinNum: -2000000000 is out"},
        {changed(R"("isGrowUp":true)", R"("isGrowUp":1)"), "isGrowUp: expected true or false"},
        {changed(R"("growUpTime":"0001-01-01T00:00:00")", R"("growUpTime":"0001-13-01T00:00:00")"),
         "growUpTime: expected a date"},
        {changed(R"("finNoobGuide":[0,1,2,3,4],)", ""), "finNoobGuide: missing"},
        {changed(R"("finNoobGuide":[0,1,2,3,4])", R"("finNoobGuide":{})"), "expected a list"},
        {changed(R"("furnBaseType":3,)", R"("furnBaseType":4,)"), "a piece is listed twice"},
        {"{}", "prefs/data > "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        Store(each.text, whole);

        ExpectPlayed(SavedRecord());
        EXPECT_THAT(Take(Happening::Error),
                    ElementsAre(AllOf(HasSubstr("The saved record is not whole"),
                                      HasSubstr(each.said), HasSubstr("going on from its backup"),
                                      HasSubstr("kept as prefs/data.damaged-1"))));
        // The backup's text is put back as the record and itself stays as it was, so both copies
        // are whole again after one start.
        EXPECT_EQ(Stored(), whole);
        EXPECT_EQ(StoredBackup(), whole);
        EXPECT_THAT(AllStored(), testing::Contains(each.text));
    }
}

TEST_F(SaveReadInfoTest, AFileThatIsNoRecordGivesWayToTheBackupAndHoldsNothingUp)
{
    const std::string whole = Played().ToJson().Dump();
    const fs::path file = Prefs() / "data";
    // Each make runs after Store has set up a folder with only the backup in it. Opening a pipe
    // for reading blocks until someone writes to it, so a reader that simply opened the path would
    // hang the game at its start.
    const struct {
        std::string_view what;
        std::function<void()> make;
        std::string_view said;
    } cases[] = {
        {"nothing", [] {}, "The saved record is missing; going on from its backup."},
        {"a link to nothing", [&] { fs::create_symlink("nowhere", file); }, "is missing"},
        {"a link to itself", [&] { fs::create_symlink("data", file); }, "symbolic links"},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }, "not a regular file"},
        {"a folder", [&] { fs::create_directories(file / "inner"); }, "not a regular file"},
        {"a file too large",
         [&] {
             // Valid JSON, padded with as many spaces as the limit has bytes. With the rest of the
             // text it is over the limit, so its size alone is the reason to refuse it.
             std::ofstream(file) << R"({"coinNum":1,"pad":")"
                                 << std::string(Preferences::kMostBytes, ' ') << R"("})";
         },
         "larger than"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Store(std::nullopt, whole);
        each.make();

        const PipeRelease release(file);
        ExpectPlayed(SavedRecord());
        EXPECT_THAT(
            Take(Happening::Error),
            ElementsAre(AllOf(HasSubstr(each.said), HasSubstr("going on from its backup"))));
        // Whatever stood at the path has made way for a regular file with the backup's text.
        EXPECT_EQ(Stored(), whole);
        EXPECT_EQ(StoredBackup(), whole);
    }
}

TEST_F(SaveReadInfoTest, ADamagedBackupIsKeptBeforeItIsReplacedAndSaidForWhatItIs)
{
    const std::string whole = Played().ToJson().Dump();
    // A whole record wins over any backup. Without one, a value is still taken from a copy that
    // parses but is not whole, as the 7 and the 8 show. Only when neither copy can be read does
    // the game begin at 0.
    const struct {
        std::optional<std::string> record, backup;
        std::string_view said;
        int coins;
    } cases[] = {
        {whole, "scribble", "The backup of the saved record is not JSON", 4321},
        {whole, R"({"coinNum":6})", "The backup of the saved record is not whole", 4321},
        {"scribble", R"({"coinNum":7})", "and its backup is not whole (prefs/data.backup > ", 7},
        {R"({"coinNum":8})", "[]",
         "and its backup is not a JSON object; going on with what can be "
         "read of the record. The damaged copies are kept as "
         "prefs/data.damaged-1 and prefs/data.backup.damaged-1.",
         8},
        {"scribble", "scribble too", "starting a new game", 0},
        {std::nullopt, "scribble", "The saved record is missing, and its backup is not JSON", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.said);
        Store(each.record, each.backup);

        EXPECT_EQ(SavedRecord().coinNum, each.coins);
        // One more save, which must neither repeat the report nor lose the damaged texts now that
        // the backup is replaced.
        SaveReadInfo::Instance().CreateJson();
        EXPECT_THAT(Take(Happening::Error), ElementsAre(HasSubstr(each.said)));
        for (const auto& copy : {each.record, each.backup}) {
            if (copy && *copy != whole)
                EXPECT_THAT(AllStored(), testing::Contains(*copy));
        }
        // Counts one copy for each damaged text. A missing record also differs from the whole
        // text, hence the second test: there was nothing to keep. With {"coinNum":8} and "[]" the
        // sum is 2, with no record and "scribble" it is 1.
        EXPECT_EQ(KeptCount(), (each.record != whole && each.record) + (each.backup != whole));
        EXPECT_TRUE(IsWhole(Stored()));
        EXPECT_EQ(StoredBackup(), Stored());
    }
}

TEST_F(SaveReadInfoTest, DamagedCopiesAreKeptOnceAndOnlyTheNewestFiveOfEach)
{
    // Does not use Store, which empties the folder and with it the kept copies that have to pile
    // up here.
    const auto start = [&](const std::string& record, const std::string& backup) {
        Restart();
        fs::create_directories(Prefs());
        std::ofstream(Prefs() / "data") << record;
        std::ofstream(Prefs() / "data.backup") << backup;
        SavedRecord();
        return Take(Happening::Error);
    };
    // The same damage in both, as a save that its reader refuses would leave.
    const std::string same = R"({"coinNum":1000000001})";
    // The same text in both files is kept a single time, under the record's name.
    EXPECT_THAT(start(same, same),
                ElementsAre(HasSubstr("The damaged copy is kept as prefs/data.damaged-1.")));
    // Seven kinds of damage, then three of them again.
    for (const int coins : {0, 1, 2, 3, 4, 5, 6, 6, 5, 4})
        start(fmt::format(R"({{"coinNum":{}}})", coins), "scribble");

    // The record's damaged texts came as 1000000001, then 0 to 6, and the newest five are 2 to 6.
    // Keeping the repeated 6, 5 and 4 again would have pushed out 2 and 3. The backup's "scribble"
    // came ten times and has one copy, outside the record's five.
    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(Prefs())) {
        if (file.path().filename().string().find(".damaged-") != std::string::npos)
            kept.push_back(Storage::Read("prefs/" + file.path().filename().string()).value_or(""));
    }
    EXPECT_THAT(kept,
                UnorderedElementsAre(R"({"coinNum":2})", R"({"coinNum":3})", R"({"coinNum":4})",
                                     R"({"coinNum":5})", R"({"coinNum":6})", "scribble"));
    EXPECT_TRUE(IsWhole(Stored()));
}

TEST_F(SaveReadInfoTest, WithoutAWholeCopyEachMemberComesFromTheFirstCopyThatHoldsItWhole)
{
    // A list of every fairy differs in length from the two that Played has, so the number of
    // fairies tells which copy they were taken from.
    Json allFairies = Json::Array{};
    for (const FairyType type : EnumValues<FairyType>()) {
        if (type != FairyType::none)
            allFairies.Push(WriteValue(
                OwnedFairyDetail{.fairyType = type, .parSceneType = fairyRoom, .isGrowUp = true}));
    }
    const std::size_t fairyCount = allFairies.Items().size();
    // Played's record with one member replaced, which leaves every other member whole.
    const auto played = [](std::string_view member, Json value) {
        Json text = Played().ToJson();
        return text.Set(member, std::move(value)).Dump();
    };
    const auto withFairies = [&](std::string_view member, Json value) {
        Json text = Played().ToJson();
        return text.Set("ownedFairys", allFairies).Set(member, std::move(value)).Dump();
    };
    const auto unknownPiece = *Json::Parse(R"({"fairyRoom": [{"furnBaseType": 777}]})");
    const auto unknownFairy = *Json::Parse(R"([{"fairyType": 99}])");
    // More problems than a reader notes, the damaged fairies among those that it only counts.
    const std::string scrawled = [&] {
        Json text = Played().ToJson();
        text.Set("paintingUnlockList", Json::Array(Reader::kMostNoted + 50, Json("x")));
        return text.Set("ownedFairys", unknownFairy).Dump();
    }();
    // In the first case the record's fairies are damaged and the backup's coins are, so the
    // fairies come from the backup and the 4321 coins from the record. The third case is the
    // reverse. Choosing one copy for everything would fail both.
    const struct {
        std::string_view what;
        std::string record, backup;
        std::size_t fairies, pieces;
        int coins;
    } cases[] = {
        {"fairies damaged in the record", played("ownedFairys", unknownFairy),
         withFairies("coinNum", "many"), fairyCount, kPlayedPieces, 4321},
        {"furniture damaged in the record", played("unlockFurnDic", unknownPiece),
         played("finNoobGuide", "lost"), 2, kPlayedPieces, 4321},
        {"coins whole only in the backup", withFairies("coinNum", "many"),
         played("ownedFairys", unknownFairy), fairyCount, kPlayedPieces, 4321},
        // What neither holds whole is what can be read of it, the record's first.
        {"fairies damaged in both",
         played("ownedFairys", *Json::Parse(R"([{"fairyType": 1, "isGrowUp": true,
             "parSceneType": 3}, {"fairyType": 99}])")),
         withFairies("ownedFairys", unknownFairy), 1, kPlayedPieces, 4321},
        {"more problems in the record than are noted", scrawled, withFairies("coinNum", "many"),
         fairyCount, kPlayedPieces, 4321},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Store(each.record, each.backup);

        MyDataInfo& record = SavedRecord();
        EXPECT_THAT(record.ownedFairys, SizeIs(each.fairies));
        EXPECT_THAT(record.unlockFurnDic[fairyRoom], SizeIs(each.pieces));
        EXPECT_EQ(record.coinNum, each.coins);
        EXPECT_THAT(record.finNoobGuide, SizeIs(EnumValues<NoobGuideEnum>().size()));
        EXPECT_THAT(Take(Happening::Error),
                    ElementsAre(HasSubstr("going on with what can be read of both")));
        // What was put together from two damaged copies is itself stored as a whole record.
        EXPECT_TRUE(IsWhole(Stored()));
    }
}

TEST_F(SaveReadInfoTest, CopiesOutOfReachAreNotTakenForANewGameNorOverwritten)
{
    const std::string whole = Played().ToJson().Dump();
    const struct {
        std::string_view what;
        // undo must reverse make fully, as the checks after it read the same folder.
        std::function<void()> make, undo;
        std::string_view said;
    } cases[] = {
        {"a folder that cannot be searched", [&] { chmod(Prefs().c_str(), 0); },
         [&] { chmod(Prefs().c_str(), 0700); }, "Permission denied"},
        {"a file in place of the folder",
         [&] {
             fs::rename(Prefs(), folder / "away");
             std::ofstream(Prefs()) << "not a folder";
         },
         [&] {
             fs::remove(Prefs());
             fs::rename(folder / "away", Prefs());
         },
         "Not a directory"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Both copies are whole, so any loss below would come from treating files that cannot be
        // reached as files that are not there.
        Store(whole, whole);
        each.make();
        {
            // Root is not bound by permission bits, so chmod alone would not shut the folder to
            // tests run as root. The block covers the reading and both attempts to save, and ends
            // before the folder is restored.
            const HeldToPermissions held;
            EXPECT_TRUE(SavedRecord().firstInGame);
            // Neither an explicit save nor the background may write in this run, or the new game
            // would replace the player's record once the folder is back.
            SaveReadInfo::Instance().CreateJson();
            player->Background();
        }
        // Has to come before the checks: Stored would give an empty text while the folder is out
        // of reach.
        each.undo();

        EXPECT_THAT(Take(Happening::Error),
                    ElementsAre(AllOf(HasSubstr(each.said), HasSubstr("starting a new game"),
                                      HasSubstr("Nothing is saved in this run"))));
        EXPECT_EQ(Stored(), whole);
        EXPECT_EQ(StoredBackup(), whole);
        EXPECT_EQ(KeptCount(), 0u);
    }
}

TEST_F(SaveReadInfoTest, ListsLongerThanTheGameMakesAreCutShortWhenRead)
{
    constexpr std::size_t kLitter = 30'000;
    MyDataInfo record = Played();
    auto& litter = record.sceneTrashes[fairyRoom].trashDatas;
    for (std::size_t i = 0; i < kLitter; ++i)
        litter.push_back({Vec3(static_cast<float>(i % 40), -3, -3), TrashType::rock});
    // Four fields too many, so that two lists of different kinds are overlong in the same record.
    record.plantDatas.resize(MyDataInfo::kPlantFieldCount + 4);

    MyDataInfo& read = StartAlone(record.ToJson().Dump());
    EXPECT_THAT(read.sceneTrashes[fairyRoom].trashDatas, SizeIs(MyDataInfo::kMostLitterPerRoom));
    // The last piece left is the one at that place in the long list, so the list is cut at its end
    // and not at its front.
    EXPECT_EQ(read.sceneTrashes[fairyRoom].trashDatas.back(),
              litter[MyDataInfo::kMostLitterPerRoom - 1]);
    EXPECT_THAT(read.plantDatas, SizeIs(MyDataInfo::kPlantFieldCount));
    // Both cuts together give one report: an overlong list counts as damage, though the rest of
    // the record is used.
    EXPECT_THAT(Take(Happening::Error), ElementsAre(HasSubstr("going on with what can be read")));
}

TEST_F(SaveReadInfoTest, UnreadableTextsAreKeptAndTheLastGoodSaveGoesOn)
{
    SavedRecord().coinNum = 42;
    // JSON that breaks off, an empty file, valid JSON that is no object, and bytes that are not
    // UTF-8. There are five because only the newest five copies are kept; a sixth would push out
    // the first and fail the last check.
    const std::vector<std::string> damaged{R"({"coinNum":4)", "", "[1]", "null", "\xff\xfe"};
    for (const std::string& text : damaged) {
        // Each start first ends the run before it, which saves the 42 again, so every damaged text
        // meets a good backup.
        EXPECT_EQ(StartWith(text).coinNum, 42) << text;
        EXPECT_THAT(Take(Happening::Error), Not(IsEmpty()));
    }
    Restart();
    EXPECT_THAT(AllStored(), testing::IsSupersetOf(damaged));
}

TEST_F(SaveReadInfoTest, UnreadableTextWithoutABackupStartsANewGame)
{
    // With no backup to turn to, the text is still kept before the new game's record takes its
    // place.
    EXPECT_TRUE(StartAlone("scribble").firstInGame);
    EXPECT_THAT(Take(Happening::Error), Not(IsEmpty()));
    EXPECT_THAT(AllStored(), testing::Contains("scribble"));
}

TEST_F(SaveReadInfoTest, WithoutAWholeCopyUnusableValuesCostNothingButThemselves)
{
    MyDataInfo& record = StartAlone(R"({
        "coinNum": 12, "GetInRoom": 2147483647, "openGameTimes": 1e30, "nowPaintIndex": -4,
        "jumpGameWinTimes": "many", "getInAppReviewList": [true], "getWheelCoinDays": ["soon"],
        "finNoobGuide": [0, 99, 1, 1], "foodCount": {"soup": 1, "corn": 2},
        "plantDatas": [null, {"plant": 3, "ripeStamp": -9223372036854775807}],
        "ownedFairys": [null, {"fairyType": 99}, {"fairyType": 2, "isGrowUp": true, "growUpTime": 3,
                        "wearClothesInfo": null}, {"fairyType": 2},
                        {"fairyType": 3, "parSceneType": 99}],
        "unlockFurnDic": {"attic": [], "fairyRoom": [{"furnBaseType": 77}, {"furnBaseType": 4, "giftType": 9}]},
        "sceneTrashes": {"fairyRoom": {"trashDatas": [{"trashType": 8}, {"trashType": 1}]}}})");

    EXPECT_EQ(record.coinNum, 12);
    // The largest int is not taken as it stands, which leaves room to count one more visit without
    // overflow.
    EXPECT_LT(record.GetInRoom, std::numeric_limits<int>::max());
    EXPECT_EQ(record.nowPaintIndex, 0);
    // The list was one entry short: what it had stays, and the rest is filled up with false.
    EXPECT_THAT(record.getInAppReviewList, ElementsAre(true, false));
    // Its furniture comes from the jump game, which opens after the tutorial.
    EXPECT_EQ(record.finNoobGuide, EnumValues<NoobGuideEnum>());
    // The unknown "soup" is dropped. The first run's "taco" is not mixed in, since a dictionary
    // that can be read replaces the default one.
    EXPECT_EQ(WriteValue(record.foodCount).Dump(), R"({"corn":2})");
    // The null entry becomes an empty field and keeps its place, so the corn stays in field 1.
    // Three more fields are added to make five.
    ASSERT_THAT(record.plantDatas, SizeIs(5));
    EXPECT_EQ(record.plantDatas[1].plant, FairyFoodType::corn);
    EXPECT_EQ(record.plantDatas[1].ripeStamp, 0);
    // Of six entries two are left: null and the unknown 99 are dropped, and so is the second entry
    // for fairy 2. The last has an unknown room and is put in the fairy room instead.
    ASSERT_THAT(record.ownedFairys, SizeIs(2));
    EXPECT_TRUE(record.ownedFairys[0].isGrowUp);
    EXPECT_EQ(record.ownedFairys[1].parSceneType, SceneNameType::fairyRoom);
    const auto& pieces = record.unlockFurnDic[SceneNameType::fairyRoom];
    ASSERT_THAT(pieces, SizeIs(1));
    EXPECT_EQ(pieces[0].furnBaseType, FurnBaseNameType::furn_wardrobe);
    // The unknown gift type 9 costs the piece only that value, whereas the unknown piece 77 is
    // dropped altogether.
    EXPECT_EQ(pieces[0].giftType, FurnGiftType::furnGiftBox1);
    EXPECT_THAT(record.sceneTrashes[SceneNameType::fairyRoom].trashDatas, SizeIs(1));
    EXPECT_THAT(Take(Happening::Error),
                ElementsAre(HasSubstr("going on with what can be read of the record")));
}

TEST_F(SaveReadInfoTest, NullInPlaceOfWhatEveryPlayerHasGivesItAnew)
{
    // A null is treated like a damaged value: the member is given as in a first run, and the five
    // of them make a single report.
    MyDataInfo& record = StartAlone(R"({"coinNum": 3, "ownedFairys": null, "plantDatas": null,
        "unlockFurnDic": null, "clothesLockDetails": null, "getInAppReviewList": null})");

    EXPECT_EQ(record.coinNum, 3);
    EXPECT_TRUE(record.FindFairy(FairyType::a1));
    EXPECT_TRUE(record.FindFurniture(SceneNameType::backyard, FurnBaseNameType::furn_plantField));
    EXPECT_TRUE(record.clothesLockDetails.contains(ClothesPartType::hat));
    EXPECT_THAT(record.plantDatas, SizeIs(5));
    EXPECT_THAT(record.getInAppReviewList, ElementsAre(false, false));
    EXPECT_THAT(Take(Happening::Error), SizeIs(1));
}

TEST_F(SaveReadInfoTest, PlantGrowsByTheWallClockAcrossRuns)
{
    SavedRecord().plantDatas[2].DoPlant(FairyFoodType::corn);
    // Planting saves at once, without waiting for the background as a change of coins does.
    EXPECT_THAT(Stored(), HasSubstr(R"("plant":3)"));

    player->GetHost().MoveClock(std::chrono::seconds(59));
    Restart();
    PlantData& field = SavedRecord().plantDatas[2];
    field.Init();
    EXPECT_EQ(field.Phase(), PlantData::kHalfGrown);
    // The 59 s and the restart leave 40 of corn's 100 s. Progress is the share still to wait,
    // 40/100, and not the share grown.
    EXPECT_EQ(field.ProgressValue(), "00:00:40");
    EXPECT_FLOAT_EQ(field.Progress(), 0.4f);

    // 59 s and 41 s make up the full 100. No frame is stepped and Init is not called again, so the
    // field has to go by the clock when it is asked.
    player->GetHost().MoveClock(std::chrono::seconds(41));
    EXPECT_EQ(field.ProgressValue(), "00:00:00");
    EXPECT_EQ(field.Status(), PlantFieldStatus::RIPE);
}

} // namespace

} // namespace dewdrop
