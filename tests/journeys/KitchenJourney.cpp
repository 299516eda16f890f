/*
 * Carries food, cups and tools about the summer kitchen and checks what each meeting of two things
 * makes, and that everything used comes back to its place. Put drops an item and waits for the
 * result, while CarryTo and Hold are used where a test must act sooner or keep the finger down.
 * Positions come from Near at the moment of use, since things move, and IsHome judges whether an
 * item has fully returned. The last test plays at random and then counts the stock.
 */
#include "house/kitchen/Cup.h"
#include "house/kitchen/StackFood.h"
#include "journeys/CarryingJourney.h"
#include "platform/render/SpriteRenderer.h"
#include "play/characters/Character.h"
#include "play/food/FoodCompose.h"
#include "play/food/Food_Cut.h"

#include <random>

namespace dewdrop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Longer than it takes anything to vanish and come back.
constexpr float kReturnSeconds = 3.5f;

/// Starts in the summer kitchen, where the panda sits at the table.
class KitchenJourney : public CarryingJourney {
protected:
    // Runs before each test body, so the tests begin with the kitchen found and in view. The
    // kitchen is taken as the parent of its drinks counter.
    KitchenJourney()
    {
        Play(Records::TutorialDone({}));
        Enter(SceneNameType::backyard);
        kitchen = Await("drinksCounter")->Parent();
        Player::PutCamera(Near(kitchen).x);
        Step();
    }

    Ref<Object> Part(std::string_view name) { return kitchen->FindDeep(name); }
    // Searches inside one named part of the kitchen, so an item of the same name elsewhere is not
    // picked by mistake.
    Ref<Goods> From(std::string_view place, std::string_view name)
    {
        return Item(name, Part(place));
    }
    Vec2 Mouth() { return Near(Await("xiongmao"), {0, 1.4f}); }

    // The 1.3 s let the drop take effect, so callers may look for the outcome straight away.
    void Put(ObjectOf item, Vec2 place)
    {
        CarryTo(item, place);
        Wait(1.3f);
    }

    /// At the side of the screen it might lie under the buttons.
    void TapFromNear(Ref<Object> thing)
    {
        Player::PutCamera(Near(thing).x);
        Step();
        Tap(thing);
    }

    // Can be called again at a later time: what already stands open is passed over, as a tap would
    // shut it.
    void OpenEverything()
    {
        for (const Ref<Object>& door : Player::FindAll("Closed")) {
            // The search covers the whole scene, so doors outside the kitchen are filtered out
            // here.
            if (door->IsWithin(kitchen))
                TapFromNear(door);
        }
        for (const Ref<Object>& drawer : Part("prepCounter")->Children()) {
            if (drawer->Name() == "drawer" && !drawer->Find("Drawer/Opened")->ActiveSelf())
                TapFromNear(drawer->Find("Drawer"));
        }
        Wait(0.5f);
    }

    // Being under the right parent is not enough: the item must also be active, touchable, at full
    // size and within 0.01 of its starting point, so one that is still growing back fails.
    static testing::AssertionResult IsHome(Ref<Goods> item)
    {
        const Object& thing = item->object();
        if (thing.ActiveSelf() && thing.Parent() == item->startParent && item->canTouch &&
            thing.LocalScale() == Vec2(1) &&
            Distance(thing.LocalPosition(), item->startPosL) < 0.01)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << thing.Path() << " is not back in its place";
    }

    Ref<Object> kitchen;
};

TEST_F(KitchenJourney, EveryRecipeCanBeMadeAndGivesItsIngredientsBackFromTheBin)
{
    Shot("kitchen-shut");
    OpenEverything();
    for (const int x : {-8, 0, 8}) {
        Player::PutCamera(Near(kitchen).x + static_cast<float>(x));
        Step();
        Shot(fmt::format("kitchen-open{}", x));
    }
    const FoodCompose& recipes = FoodCompose::Instance();
    const Vec2 freeFloor = Near(kitchen, {-1, -4.4f});
    for (const FoodInfo& row : recipes.ALLFOODINFO) {
        // Rows that are not dishes have no pair of ingredients to put together.
        if (!row.IsDish())
            continue;
        SCOPED_TRACE(row.id);
        Ref<Goods> first = Item(recipes.GetFoodInfo(row.cid1)->name, kitchen);
        Ref<Goods> second = Item(recipes.GetFoodInfo(row.cid2)->name, kitchen);
        // Rows with an even id start with the other ingredient, so both orders are tried across
        // the table without making a dish twice.
        if (row.id % 2 == 0)
            std::swap(first, second);
        Put(first, freeFloor);
        // Asks where the first one lies now, after its drop.
        Put(second, Near(first));
        // The short timeout is enough because Put has already waited for the dish to form.
        Put(Await(row.name, 0.1f), Near(Part("bin"), {0, 1.5f}));
        Wait(kReturnSeconds);
        EXPECT_FALSE(Player::Find(row.name));
        // An ingredient that belongs on the moving belt has no fixed place to return to, so being
        // on the belt is accepted instead.
        for (const Ref<Goods>& ingredient : {first, second})
            EXPECT_TRUE(IsHome(ingredient) || ingredient->GetInParent<Vessel>()->Name() == "belt");
    }
}

// Follows one burger from the grill to the mouth. The bun turns into a hamburger around the patty,
// the other foods join it as slices, and eating it must bring back the five whole foods, not the
// slices.
TEST_F(KitchenJourney, AHamburgerIsBuiltFromWholeAndCutFoodsAndEaten)
{
    const Ref<Goods> bun = From("prepCounter", "bun");
    const Ref<Goods> lettuce = From("prepCounter", "lettuce");
    const Ref<Goods> tomato = From("lowerShelf", "tomato");
    const Ref<Goods> cheese = From("lowerShelf", "cheese");
    const Ref<Goods> patty = From("leftTray", "patty");

    Put(patty, Near(Part("grate"), {0, 1}));
    EXPECT_THAT(Take(Happening::Sound), Contains("huasa"));
    EXPECT_TRUE(patty->Find("HotSmoke"));
    Shot("kitchen-grill");

    Put(bun, Near(patty));
    const Ref<Food_Cut> burger = Await("hamburger")->Get<Food_Cut>();
    // The burger takes the patty's place on the grate, from where it is carried to the counter.
    EXPECT_EQ(ObjectOf(burger->parentVessel), Part("grate"));
    Put(burger, Near(Part("prepCounter"), {-0.5f, 2}));
    Tap(lettuce);
    Wait(1);
    Put(cheese, Near(Await("lettuceSlice")));
    Shot("kitchen-slices");
    // One drag moves the lettuce slice together with the cheese laid on it; the list of layers
    // below shows that both arrive, and in that order.
    player->Drag(player->ToScreen(Near(Await("lettuceSlice"), {0, 0.05f})),
                 player->ToScreen(Near(burger, {0, 0.7f})));
    Wait(1);
    // The tomato is dropped whole and must turn into a slice by itself.
    Put(tomato, Near(burger, {0, 0.5f}));
    Shot("kitchen-burger");
    std::vector<std::string> layers;
    for (const Ref<Goods>& layer : burger->pileVessel->childGoodss())
        layers.push_back(layer->Name());
    EXPECT_THAT(layers, ElementsAre("patty", "lettuceSlice", "cheeseSlice", "tomatoSlice"));
    // An empty hamburger is 1 high and each layer adds 0.17, so four layers give 1.68.
    EXPECT_NEAR(burger->Bounds().Size().y, 1 + 4 * 0.17f, 0.01);

    Put(burger, Mouth());
    Shot("kitchen-eating");
    Wait(kReturnSeconds);
    for (const Ref<Goods>& ingredient : {bun, lettuce, tomato, cheese, patty})
        EXPECT_TRUE(IsHome(ingredient));
    // The patty comes back as it was before grilling, with its smoke turned off.
    EXPECT_FALSE(patty->Find("HotSmoke")->ActiveSelf());

    Tap(bun);
    Wait(1);
    EXPECT_NEAR(Item("hamburger")->Bounds().Size().y, 1, 0.01) << "the next bun starts empty";
}

// Uses the same cup and jug for three fruits in a row, so each round has to leave both ready for
// the next.
TEST_F(KitchenJourney, EachFruitMakesItsJuiceWhichIsPouredAndDrunk)
{
    const Ref<Cup> cup = From("cupShelf", "cup").As<Cup>();
    const Ref<Goods> jug = From("juicer", "jug");
    for (const auto& [name, drink] : {std::pair{"grapes", "water_grape_Purple"},
                                      {"mango", "water_mango_green"},
                                      {"orange", "water_orange"}}) {
        const Ref<Goods> fruit = From("fruitTree", name);
        Put(fruit, Near(Part("funnel")));
        // The fruit already counts as used up here; the carrying of the cup below takes long
        // enough for it to be back home.
        EXPECT_FALSE(fruit->canTouch) << "it is still growing";
        Shot(std::string("kitchen-juicing-") + name);
        Put(cup, Near(Part("prepCounter"), {-0.3f, 2}));
        EXPECT_TRUE(IsHome(fruit));

        // The jug is kept in the hand beside and above the cup, since it pours while it is held
        // there.
        Hold(jug, Near(cup, {0.8f, 1.9f}));
        Wait(1.1f);
        Shot(std::string("kitchen-pouring-") + name);
        // Goes back to its stand before the finger lifts, so that the next round finds it there.
        player->Slide(player->ToScreen(Near(Part("jugStand"), {0, 1})));
        LetGo();
        EXPECT_TRUE(cup->Find(drink)->ActiveSelf()) << drink;

        Put(cup, Mouth());
        EXPECT_TRUE(cup->isEmpty);
        EXPECT_THAT(Take(Happening::Sound), IsSupersetOf({"addCoffee", "drink"}));
        Wait(kReturnSeconds);
    }
}

// The first try takes the cup away after 0.6 s, before the milk counts, and the second leaves it
// for 0.95 s, which is enough. CarryTo is used for both because Put would wait 1.3 s and miss the
// difference.
TEST_F(KitchenJourney, TheCowFillsOnlyAnEmptyCupThatStays)
{
    const Ref<Cup> cup = From("cupShelf", "cup").As<Cup>();
    Tap(Part("cow"));
    EXPECT_THAT(Take(Happening::Sound), Contains("niu"));
    const Vec2 tap = Near(Part("tap"), {0, 0.2f});
    CarryTo(cup, tap);
    Wait(0.6f);
    Put(cup, Near(Part("prepCounter"), {-0.3f, 2}));
    EXPECT_TRUE(cup->isEmpty);
    // The stream must have shrunk to nothing once the cup is gone.
    EXPECT_EQ(Part("milk")->LocalScale().y, 0);

    CarryTo(cup, tap);
    Wait(0.95f);
    Shot("kitchen-milk");
    EXPECT_TRUE(cup->Find("water_milk")->ActiveSelf());

    // The first cup has left the shelf, so this finds another one.
    const Ref<Cup> other = From("cupShelf", "cup").As<Cup>();
    const Ref<Goods> teapot = From("drinksCounter", "teapot");
    Hold(teapot, Near(cup, {0.8f, 1.9f}));
    Wait(1.1f);
    // Milk is already in this cup, so the tea must not go in. The same hold then moves on to the
    // empty cup, which shows that the teapot does pour.
    EXPECT_FALSE(cup->Find("water_tea")->ActiveSelf());
    player->Slide(player->ToScreen(Near(other, {0.7f, 1.9f})));
    Wait(1.1f);
    Shot("kitchen-tea");
    LetGo();
    EXPECT_TRUE(other->Find("water_tea")->ActiveSelf());

    // Aimed beside the panda and below the mouth, so the cup ends up held and is not drunk from.
    Put(other, Near(Await("xiongmao"), {-0.7f, 0.3f}));
    EXPECT_EQ(ObjectOf(other->GetInParent<Character>()), Await("xiongmao"));
    Shot("kitchen-holding");
    Put(cup, Near(Part("bin"), {0, 1.5f}));
    Wait(kReturnSeconds);
    EXPECT_TRUE(IsHome(cup));
    // The bin returns the cup without the milk.
    EXPECT_TRUE(cup->isEmpty);
}

// The second food shows that the colour changes with what is dropped in and does not stay at that
// of the first.
TEST_F(KitchenJourney, SoupTakesTheColourOfWhatSinksInIt)
{
    for (const auto& [place, name] :
         {std::pair{"berryPot", "strawberry"}, {"carrotCrate", "carrot"}}) {
        const Ref<Goods> food = From(place, name);
        CarryTo(food, Near(Part("inPot"), {0, 1}));
        Wait(0.5f);
        // Taken half a second after the drop, while the food is on its way down.
        Shot(std::string("kitchen-soup-") + name);
        Wait(kReturnSeconds);
        EXPECT_EQ(Part("soup")->Get<SpriteRenderer>()->color, food->Get<FoodTitle>()->FoodColor());
        EXPECT_TRUE(IsHome(food));
    }
}

TEST_F(KitchenJourney, WhatIsInTheFridgeIsOutOfReachWhileItIsShut)
{
    const Ref<Object> fridge = Part("fridge");
    const Ref<Goods> egg = Item("egg", fridge);
    // Reports whether the egg has left the fridge. CarryTo would not do here, as it throws when
    // nothing is picked up, and that is the expected result while the door is shut.
    const auto tryToTakeEgg = [&] {
        Player::PutCamera(Near(fridge).x);
        Step();
        Carry(egg, Near(fridge, {1, -1}));
        return !egg->object().IsWithin(fridge);
    };
    EXPECT_FALSE(tryToTakeEgg());
    Tap(fridge->Find("Closed"));
    EXPECT_TRUE(tryToTakeEgg());
    // Shuts the fridge by a tap on its open door while the egg is outside. The bin then sends the
    // egg home behind the shut door, where it must be out of reach again.
    player->Tap(player->ToScreen(Near(fridge, {2.4f, 3})));
    Put(egg, Near(Part("bin"), {0, 1.5f}));
    Wait(kReturnSeconds);
    EXPECT_FALSE(tryToTakeEgg());
    Tap(fridge->Find("Closed"));
    EXPECT_TRUE(tryToTakeEgg());
    EXPECT_THAT(Take(Happening::Sound), IsSupersetOf({"openShelf", "closeShelf"}));
}

// What lies in a drawer is active while the drawer is open and inactive once it is shut, so the
// banana tells which state the drawer has ended in.
TEST_F(KitchenJourney, ADrawerKeepsWhatIsPutInAndTurnsBackWhileItShuts)
{
    const Ref<Object> drawer = Part("drawer")->Find("Drawer");
    const Ref<Goods> banana = From("upperShelf", "banana");
    const Ref<Goods> biscuit = Item("biscuit", drawer);
    const auto tapFront = [&] { player->Tap(player->ToScreen(Near(drawer, {0, -0.5f}))); };
    tapFront();
    Wait(0.5f);
    Put(biscuit, Near(Part("table"), {0, 2}));
    Put(banana, Near(drawer, {0.6f, 0.2f}));
    // The first tap starts to shut the drawer and the second, with no wait between, must turn it
    // back, so the banana stays visible.
    tapFront();
    tapFront();
    Wait(0.5f);
    EXPECT_TRUE(banana->object().ActiveInTree());
    tapFront();
    Wait(0.5f);
    EXPECT_FALSE(banana->object().ActiveInTree());
    EXPECT_THAT(Take(Happening::Sound), IsSupersetOf({"openChouTi", "closeChouTi"}));
}

TEST_F(KitchenJourney, TheCarouselKeepsEverythingGoingRound)
{
    OpenEverything();
    const Ref<Vessel> belt = Part("belt")->Get<Vessel>();
    Put(From("upperShelf", "cone"), Near(belt, {0, 1}));
    const Ref<Goods> doughnut = Item("doughnut", belt->object());
    Hold(From("prepCounter", "chocolate"), Near(belt));
    // The doughnut travels with the belt, so the finger goes to where it is now, just before
    // letting go.
    player->Move(player->PointOn(doughnut));
    Step(2);
    LetGo();
    ASSERT_TRUE(belt->Holds(Item("chocolateDoughnut")));
    Shot("kitchen-carousel");

    // Gives the belt time to carry its load around, so a rider that is dropped or gets stuck on
    // the way shows up in the count or in the distances below.
    Wait(25);
    ASSERT_EQ(belt->childGoodss().size(), 5u);
    for (const Ref<Goods>& rider : belt->childGoodss()) {
        const Vec2 before = Near(rider);
        Wait(0.5f);
        EXPECT_GT(Distance(Near(rider), before), 0.15f) << rider->Name();
    }
}

// Makes 500 hurried moves and then checks that each item of the opening stock can still be reached
// exactly once, either by itself or as part of a dish.
TEST_F(KitchenJourney, NothingIsLostInHastyPlay)
{
    OpenEverything();
    const std::vector<Ref<Goods>> stock = kitchen->GetAllInChildren<Goods>();
    const std::vector<Ref<Vessel>> holders = kitchen->GetAllInChildren<Vessel>();
    // The fixed seed gives the same draws in each run, so a failure can be played again.
    std::mt19937 dice(7);
    // The list must not be empty, as the remainder is taken by its size.
    const auto anyOf = [&](const auto& things) { return things[dice() % things.size()]; };
    const auto lookAt = [&](Vec2 place) {
        Player::PutCamera(place.x);
        Step();
        return player->ToScreen(place);
    };

    for (int turn = 0; turn < 500; ++turn) {
        // Gathered anew each turn, because dishes are made and used up along the way.
        std::vector<Ref<FoodTitle>> foods = FindAllInScene<FoodTitle>();
        std::erase_if(foods, [](const Ref<FoodTitle>& food) { return !food->IsLive(); });
        player->Down(lookAt(anyOf(foods)->FoodGoods()->Bounds().Center()));
        Step(2);
        // Of eight equal chances, 0 lets go on the spot, 1 goes to the mouth, 2 to the pot, 3 to 5
        // onto another food and 6 or 7 to a holder.
        if (const auto choice = dice() % 8; choice > 0) {
            const Vec2 goal = choice == 1   ? Mouth()
                              : choice == 2 ? Near(Part("inPot"))
                              : choice < 6  ? Near(anyOf(foods))
                                            : Near(anyOf(holders));
            player->Slide(lookAt(goal + Vec2(0, 0.4f)), 0.05f);
        }
        player->Up();
        // A pause of 1 to 30 steps often starts the next move before the last one has played out.
        Step(1 + static_cast<int>(dice() % 30));
    }
    Wait(kReturnSeconds);
    // The random taps may have shut doors and drawers, and what lies behind them would be missing
    // from the count.
    OpenEverything();
    Shot("kitchen-mess");

    std::vector<Ref<Goods>> withinReach;
    // Goes down into what a dish was made of: a dish of two plain foods adds three entries, itself
    // and both foods.
    const std::function<void(Ref<Goods>)> count = [&](Ref<Goods> item) {
        withinReach.push_back(item);
        if (const Ref<FoodTitle> title = item->Get<FoodTitle>()) {
            for (const Ref<FoodTitle>& ingredient : title->foodElem)
                count(ingredient->FoodGoods());
        }
    };
    for (const Ref<Goods>& item : FindAllInScene<Goods>()) {
        // Layers inside a hamburger count even when they cannot be touched themselves. Things
        // shrunk to 0.4 or less are left out.
        const bool inHamburger = item->parentVessel.As<PileVessel_Ham>() != nullptr;
        if ((item->canTouch || inHamburger) && item->object().WorldScale().x > 0.4f)
            count(item);
    }
    for (const Ref<Goods>& item : stock)
        EXPECT_EQ(std::ranges::count(withinReach, item), 1) << item->object().Path();
}

} // namespace
} // namespace dewdrop
