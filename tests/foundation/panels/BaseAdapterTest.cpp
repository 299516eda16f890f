/*
 * Feeds lists of letters to a BaseAdapter and checks which views it makes, binds again or removes
 * for each reload type. The fixture builds an adapter with two templates and records every binding
 * in bound. Since the callback also marks the view with its letter, Shown can tell from the
 * children alone what the list looks like. Init starts a reload, and steps let a spread-out one
 * finish.
 */
#include "foundation/panels/BaseAdapter.h"

#include "support/AppTest.h"

namespace dewdrop {

namespace {

using enum AdapterReloadType;

struct BaseAdapterTest : AppTest {
    BaseAdapterTest()
    {
        const Ref<Object> list = Build(R"({"children": [
            {"name": "plain"}, {"name": "fancy", "layer": 3},
            {"name": "content", "components": {"BaseAdapter": {"adaptView": "../plain",
                "adapterKeys": ["p", "f"], "adapterValues": ["../plain", "../fancy"]}}}]})");
        adapter = list->GetInChildren<BaseAdapter>();
        BaseAdapter::RoutineFactory() = adapter;
        adapter->callback = {adapter, [this](Ref<Object> view, const AdapterItem& item, int) {
                                 bound += item.As<char>();
                                 // The letter's code is stored as the view's rotation, a harmless
                                 // place from which Shown reads it back.
                                 view->SetLocalRotation(item.As<char>());
                             }};
        adapter->CreateInstanceFinishHandle = {adapter, [this] { ++finishes; }};
    }

    static BaseAdapter::Items Letters(std::string_view text)
    {
        return AdapterItem::ListOf(std::vector(text.begin(), text.end()));
    }

    /// The letter that each child was last bound to.
    std::string Shown() const
    {
        std::string letters;
        for (const Ref<Object>& view : adapter->object().Children()) {
            // Names must follow the order of the children: the letters gathered so far give the
            // index, so the first view is item_0.
            EXPECT_EQ(view->Name(), fmt::format("item_{}", letters.size()));
            letters += static_cast<char>(view->LocalRotation());
        }
        return letters;
    }

    Ref<BaseAdapter> adapter;
    std::string bound;
    int finishes = 0;
};

TEST_F(BaseAdapterTest, ReloadBindsOnlyWhatItsTypeAsksFor)
{
    // Each step starts from the list that the one before left. From AB to AXBY just X and Y are
    // bound; cutting down to XY binds nothing. Modify from XY to XZQR leaves X alone, binds Z to
    // the second view and makes Q and R.
    const std::tuple<AdapterReloadType, const char*, const char*> steps[] = {
        {Clear, "AB", "AB"},     {Add, "AXBY", "XY"}, {Remove, "XY", ""},
        {Modify, "XZQR", "ZQR"}, {Remove, "R", ""},   {Clear, "", ""}};
    for (const auto& [type, list, expectedBindings] : steps) {
        bound.clear();
        adapter->Init(Letters(list), type);
        EXPECT_EQ(Shown(), list);
        EXPECT_EQ(bound, expectedBindings);
        Step();
    }
    // Every reload reports its end once, including the last, which has nothing to show.
    EXPECT_EQ(finishes, std::ssize(steps));
}

TEST_F(BaseAdapterTest, ConstantlySpreadsViewsOverFrames)
{
    adapter->type = CreateType::Constantly;
    adapter->Init(Letters("abcdefghijklmnopqrstuvwxy"), Clear);
    // Of 25 views nine are made within Init and ten more in the next step; the last six follow in
    // the step after. The end is reported only then.
    for (const std::size_t made : {9, 19}) {
        EXPECT_EQ(bound.size(), made);
        EXPECT_EQ(finishes, 0);
        Step();
    }
    EXPECT_EQ(Shown().size(), 25u);
    EXPECT_EQ(finishes, 1);

    adapter->Init(Letters("abcdefghijkl"), Clear);
    // Comes before a step has passed, so it overtakes the reload above. Views still made for the
    // older list would turn up as extra letters in Shown.
    adapter->Init(Letters("al"), Remove);
    Step(2);
    EXPECT_EQ(Shown(), "al");
}

TEST_F(BaseAdapterTest, KeysChooseTemplatesAndAnUnknownOneMakesNothing)
{
    std::vector<std::string> made;
    adapter->multiCallback = {
        adapter, [&](const std::string& key, Ref<Object> view, const AdapterItem&, int position) {
            made.push_back(fmt::format("{}{} layer {}", key, position, view->Layer()));
        }};
    adapter->Init(Letters("ABC"), {"f", "?", "p"}, Clear);
    // Keys go with items by index. "?" has no template and is passed over, yet C still gets
    // position 2, its place in the list and not among the views. Layer 3 comes from the fancy
    // template.
    EXPECT_THAT(made, testing::ElementsAre("f0 layer 3", "p2 layer 0"));
}

} // namespace

} // namespace dewdrop
