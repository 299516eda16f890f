#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/rooms/ScenePlayItem.h"

#include <optional>
#include <set>
#include <vector>

namespace dewdrop {

class Fairy;
class FurnGiftBox;
class RoomDoor;
class RoomLitter;
struct FurnUnlockDetail;
struct OwnedFairyDetail;

/// The controller of a room that fairies live in: it brings them in, shows the furniture that has
/// been unlocked, and keeps the fairy room just wide enough for it.
class CombinRoomBase : public ScenePlayItem {
public:
    DEW_COMPONENT(ScenePlayItem, allFurnsBase)

    /// The current room's controller; empty where no fairies live.
    static Ref<CombinRoomBase> Current() { return Instance().As<CombinRoomBase>(); }

    void Prepare() override;
    void Begin() override;

    // Furniture.

    /// Unlocks the next piece of the fixed order, which arrives in a gift box at the next visit to
    /// its room. Gives nothing once all are unlocked.
    static std::optional<FurnUnlockDetail> AddAUnlockFurn_sort();
    void UnlockAFurn_sort();
    /// Hides a base in a gift box and unlocks it. `FurnGiftType::none` stands for any type.
    Ref<FurnGiftBox> CreatFurnGiftBox(Ref<Object> tarFurnTf, FurnGiftType giftType);
    /// Empty when the piece belongs to another room.
    Ref<Object> FindFurnBase(FurnBaseNameType piece) const;

    // Width.

    /// Moves the side walls, and shows the dark edge beside each one moved.
    void SetRoomLRPos(std::optional<float> leftX, std::optional<float> rightX);
    /// Moves the sides of the rectangle in which fairies stroll.
    void SetRoomNavLRPos(std::optional<float> leftX, std::optional<float> rightX);
    void SetDefLRAndNavPos();
    bool IsBetweenWalls(float x) const;
    /// The camera x nearest to `x` from which nothing beyond the walls is seen.
    float ClampCameraX(float x) const;
    /// A point of the strolling rectangle, walkable or not.
    Vec2 RandomFloorPoint() const;
    /// A walkable point, with its depth.
    Vec3 RandomNavPos() const;

    // Fairies.

    /// Those of the current room. A snapshot, since stopping or starting one can change the list.
    static std::vector<Ref<Fairy>> FairiesHere();
    static Ref<Fairy> FindFairyHere(FairyType fairyType);
    /// Leaves every fairy of the current room idle.
    static void StopAllFairies();
    /// Brings a fairy into the current room, which becomes its home.
    static Ref<Fairy> CreateFairy(FairyType fairyType, Ref<Object> parent = {}, Vec3 pos = {});
    /// Takes a fairy out of whatever it is doing, and out of the scene. Its record stays.
    static void DeleFairy(Ref<Fairy> fairy);
    /// Releases every finger without dropping any held fairy into a holder.
    void ForceUpAllFinger();

    /// Each is named like a `FurnBaseNameType` member, and has the piece itself below it.
    std::vector<Ref<Object>> allFurnsBase;
    SceneNameType nowSceneType = SceneNameType::None;

protected:
    /// Lays out the room's saved fairies and eggs, once a run.
    virtual void InitRoomFairyAndFurn(SceneNameType sceneType);
    virtual void InitCreatEgg(const OwnedFairyDetail& /*fairyDetail*/) {}
    /// Called for an arrival in any room.
    virtual void OnCloseLoading(SceneNameType sceneType);
    /// Called when any room is left.
    virtual void OnStartLoading();

private:
    /// One end of the room, and where it stands when the room has its full width.
    struct Side {
        float outwards = 0;
        Ref<Object> wall{}, dark{}, navPoint{};
        float defWallX = 0, defNavX = 0;

        void MoveWall(float x) const;
        void OpenFully() const;
        void FitAround(float outermostX) const;
    };

    Side FindSide(float outwards, const char* wall, const char* dark, const char* navPoint) const;
    void OnLoadSceneDone(SceneNameType sceneType);

    void CountFurnitureVisits();
    FurnUnlockDetail* UnlockOf(const Object& base) const;
    void ShowUnlockedFurniture();
    void FitWallsToFurniture();
    void LookAtNewFurniture();
    /// The first piece just unlocked that stands in this room, which the camera is to look at.
    FurnUnlockDetail* FreshUnlock() const;
    float CameraXFor(const FurnUnlockDetail& unlock) const;

    void LetTravellersIn();
    void LetInThrough(Ref<RoomDoor> door, FairyType fairyType);
    /// The door that a travelling fairy comes in through, if the room has it.
    Ref<RoomDoor> DoorOf(const OwnedFairyDetail& traveller) const;
    /// Where the camera is to look as the loading screen lifts, when that is not where it is put:
    /// at a piece just unlocked, or at the door of a fairy who comes in.
    std::optional<float> OpeningCameraX() const;

    Side left, right;
    Ref<RoomLitter> litter;
    std::vector<Ref<RoomDoor>> roomDoors;
    /// The pieces that have had their gift box in this run.
    std::set<FurnBaseNameType> wasUnlockedFurns;
    int creatFurnGiftAudioId = -1;
};

/// The garden behind the cottage.
class BackyardRoom final : public CombinRoomBase {
public:
    DEW_COMPONENT(CombinRoomBase)
};

} // namespace dewdrop
