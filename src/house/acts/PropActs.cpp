/*
 * Gives the fairy something to hold during an act and takes it back in Rest. A book becomes a
 * child of her body, while cups and cakes keep their parent and follow a bone of her hand. Begin
 * finds the props and hides them, so that they show only during an act.
 */
#include "house/acts/PropActs.h"

#include "fairies/pet/Fairy.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

constexpr const char* kHandBone = "velu_zuoshou4";
/// Where a fairy holds a book; the name means "body".
constexpr std::string_view kBookHolder = "shenti";

// From the start of a snack.
constexpr float kFirstBite = 0.5f, kAllGone = 1.3f, kSnackOver = 2;

constexpr float kCupUpright = -90, kCupTipped = 0;
constexpr float kTiltSeconds = 0.3f, kLastDropSeconds = 0.2f;

void PutInHand(BoneFollower& prop, const Fairy& fairy)
{
    prop.SetEnabled(true);
    prop.SetActive(true);
    prop.Follow(fairy.skAnim, kHandBone);
}

void PutAway(BoneFollower& prop)
{
    // Drops the tie to her skeleton, so that a hidden prop does not hold on to a fairy who has
    // left.
    prop.skeleton = {};
    prop.SetEnabled(false);
    prop.SetActive(false);
}

} // namespace

DEW_REGISTER(ReadingAct)
DEW_REGISTER(Furn_BookCase)
DEW_REGISTER(Furn_ReadSofa)
DEW_REGISTER(Furn_DrinkSofa)
DEW_REGISTER(Furn_DessertCase)
DEW_REGISTER(Furn_WaterDispenser)

void ReadingAct::Begin()
{
    Base::Begin();
    bookTf = object().FindDeep("book");
    bookTf->SetActive(false);
}

void ReadingAct::Stir(Ref<Fairy> fairy)
{
    bookTf->SetParent(fairy->object().FindDeep(kBookHolder), Keep::Local);
    // The local values survive the change of parent, so they are set anew to fit her body.
    bookTf->SetLocalPosition(Vec3(0));
    bookTf->SetLocalScale(1);
    bookTf->SetActive(true);
}

void ReadingAct::Rest(Ref<Goods> /*outGoods*/)
{
    // Left as her child, the book would go wherever she goes and be missing for the next reader.
    bookTf->SetParent(&object(), Keep::Local);
    bookTf->SetActive(false);
}

void Furn_DrinkSofa::Begin()
{
    Base::Begin();
    cup = Find("cup")->Get<BoneFollower>();
    PutAway(*cup);
}

void Furn_DrinkSofa::Stir(Ref<Fairy> fairy)
{
    PutInHand(*cup, *fairy);
}

void Furn_DrinkSofa::Rest(Ref<Goods> /*outGoods*/)
{
    PutAway(*cup);
}

void Furn_DessertCase::Begin()
{
    Base::Begin();
    cakes = Find("food");
    cake = Find("cake")->Get<BoneFollower>();
    cakeSpr = cake->object().Child(0)->Get<SpriteRenderer>();
    PutAway(*cake);
}

Routine Furn_DessertCase::DoAction(Ref<Fairy> fairy)
{
    // With four cakes this draws 0 to 3. There has to be at least one.
    const Ref<Object> chosen = cakes->Child(Random::Range(0, cakes->ChildCount()));
    cakeSpr->sprite = chosen->Get<SpriteRenderer>()->sprite;
    PutInHand(*cake, *fairy);
    PlaySound(SoundType::eatFood, kFirstBite);
    fairy->PlayAnimation("chi3", false);
    co_await Seconds(kAllGone);
    PutAway(*cake);
    // The cake is gone at 1.3 seconds, and the remaining 0.7 let her finish the animation's
    // two-second slot.
    co_await Seconds(kSnackOver - kAllGone);
}

void Furn_DessertCase::Rest(Ref<Goods> /*outGoods*/)
{
    PutAway(*cake);
}

void Furn_WaterDispenser::Begin()
{
    Base::Begin();
    cup = Find("cup")->Get<BoneFollower>();
    cupWater = cup->object().FindDeep("water");
    cupBaseTf = cup->object().FindDeep("cupBase");
    PutAway(*cup);
}

Routine Furn_WaterDispenser::DoAction(Ref<Fairy> fairy)
{
    PutInHand(*cup, *fairy);
    cupWater->SetActive(true);
    fairy->PlayAnimation("chi3", false);
    // An act cut short may have left the cup tipped, so it is set upright before the tween tips
    // it.
    cupBaseTf->SetLocalRotation(kCupUpright);
    TiltCup(kCupTipped);
    co_await Seconds(kAllGone);
    cupWater->SetActive(false);
    // Starts 0.2 seconds after the water is gone and takes 0.3, so the cup is upright at 1.8
    // seconds, before the act ends at 2.
    TiltCup(kCupUpright).SetDelay(kLastDropSeconds).SetEase(Ease::InQuad);
    co_await Seconds(kSnackOver - kAllGone);
}

void Furn_WaterDispenser::Rest(Ref<Goods> /*outGoods*/)
{
    PutAway(*cup);
    cupBaseRotateTween.Kill();
}

Tween Furn_WaterDispenser::TiltCup(float degrees)
{
    // Two tweens must not turn the cup at once, so a new tilt ends the one before and goes on from
    // the angle it reached.
    cupBaseRotateTween.Kill();
    return cupBaseRotateTween = Tween::LocalRotateZ(cupBaseTf, degrees, kTiltSeconds);
}

} // namespace dewdrop
