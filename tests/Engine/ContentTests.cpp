/*
 * Checks how JSON content becomes live objects and goes back to text. The fixture registers two
 * component types and an asset type, then authors a style and a template; the tests load these
 * directly, place them through a scene or copy them with Instantiate. Door records where its first
 * leaf stood when OnCreate ran, which shows whether references and placement were ready by then.
 * The last tests author faulty files and check the message and what a failed load leaves behind.
 */
#include "Engine/Content/Sprite.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

// Pine is 3 and not 1, so a value's number differs from its place in the list; content gives the
// name, as in "wood": "Pine".
enum class Wood { Oak, Pine = 3 };

struct DoorStyle : Asset {
    static void DeclareFields(Fields<DoorStyle>& fields) {
        fields.Add("tint", &DoorStyle::tint)
            .Add("prices", &DoorStyle::prices)
            .Add("icon", &DoorStyle::icon)
            .Add("matches", &DoorStyle::matches);
    }

    Color tint;
    std::map<Wood, float> prices;
    Handle<Sprite> icon;
    Handle<DoorStyle> matches;
};

struct Door : Component {
    static void DeclareFields(Fields<Door>& fields) {
        fields.Add("leaves", &Door::leaves)
            .Add("style", &Door::style)
            .Add("twin", &Door::twin)
            .Add("wood", &Door::wood)
            .Add("seconds", &Door::seconds);
    }

    // Position() is in world space, so the result depends on the parents' placement as well as the
    // leaf's own. Without leaves it records zero; an unset handle in leaves[0] would throw.
    void OnCreate() override { leafAtCreation = leaves.empty() ? Vec3(0) : leaves[0]->Position(); }

    std::vector<Handle<Transform>> leaves;
    Handle<DoorStyle> style;
    Handle<Door> twin;
    Wood wood = Wood::Oak;
    int seconds = 2;
    // Not declared as a field, so content cannot set it.
    Vec3 leafAtCreation;
};

/// Declares no fields of its own.
struct TrapDoor : Door {};

class ContentTest : public EngineTest {
    // TrapDoor is registered beside Door and takes its fields from the static DeclareFields that
    // it inherits.
    TypeRegistry Types() override { return TypeRegistry().Add<Door, TrapDoor, DoorStyle>(); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        Author("Art/Door.svg", "");
        Author("Plain.json", R"({"$type": "DoorStyle", "tint": "#FF8000", "prices": {"Pine": 0.1},
                                 "icon": "Art/Door.svg", "matches": "Plain"})");
        Author("Door.json", R"({"$type": "Template", "name": "Door",
            "components": {"TrapDoor": {"leaves": ["@Leaf"], "style": "Plain", "seconds": 5}},
            "children": [{"name": "Leaf", "position": [1, 0, 0]}]})");
    }
};

TEST_F(ContentTest, AScenePlacesTemplatesWithOverridesAndEachCopyKeepsItsOwnReferences) {
    // Front's "@Back" points forward to an object listed after it. Back's leaves replace the
    // template's list and do not add to it, and "@Knob" exists only because the override gives
    // Leaf a child of that name.
    Author("Scenes/Hall.json", R"({"$type": "Scene", "objects": [
        {"template": "Door", "name": "Front", "position": [10, 0, 0], "components": {"TrapDoor": {"twin": "@Back"}}},
        {"template": "Door", "name": "Back", "rotation": [0, 90, 0], "scale": 2,
         "components": {"TrapDoor": {"wood": "Pine", "leaves": ["@Leaf", "@Front/Leaf", "@Knob"]}},
         "overrides": {"Leaf": {"position": [0, 0, 3], "children": [{"name": "Knob"}]}}}]})");
    LoadScene("Hall");

    // The template holds a TrapDoor, so a search for Door has to find derived types too.
    const auto doors = FindComponents<Door>();
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0]->twin, doors[1]);
    EXPECT_EQ(doors[0]->style, doors[1]->style);
    EXPECT_THAT(doors[0]->leafAtCreation, IsNear(Vec3(11, 0, 0)));
    // The override moves the leaf to (0, 0, 3), the scale of 2 makes that (0, 0, 6), and the yaw
    // of 90 turns it to (6, 0, 0).
    EXPECT_THAT(doors[1]->leafAtCreation, IsNear(Vec3(6, 0, 0)));
    EXPECT_EQ(doors[1]->leaves.at(1), doors[0]->leaves.at(0));
    EXPECT_EQ(doors[1]->wood, Wood::Pine);
    // The scene does not mention seconds, so the template's 5 must survive beside the overridden
    // wood.
    EXPECT_EQ(doors[1]->seconds, 5);
}

TEST_F(ContentTest, ACopyIsWholeAndInPlaceBeforeItsCreationCallback) {
    Door& original = LoadContent<SceneObject>("Door").RequireComponent<Door>();
    Door& first = Instantiate(original, nullptr, Placement{{0, 7, 0}});
    // This twin lies outside first's own hierarchy, so a copy of first has no counterpart for it
    // and must keep the handle as it is.
    first.twin = Instantiate(original);
    first.seconds = 9;
    // Given a parent and no placement, the copy keeps first's local (0, 7, 0) beneath first
    // itself: 7 + 7 = 14.
    const Door& second = Instantiate(first, &first.GetObject());

    // The template's leaf sits at (1, 0, 0), so a zero here shows that OnCreate did not run on the
    // loaded template.
    EXPECT_EQ(original.leafAtCreation, Vec3(0));
    EXPECT_THAT(first.leafAtCreation, IsNear(Vec3(1, 7, 0)));
    EXPECT_THAT(second.leafAtCreation, IsNear(Vec3(1, 14, 0)));
    EXPECT_EQ(second.twin, first.twin);
    EXPECT_EQ(second.seconds, 9);
}

TEST_F(ContentTest, AnAssetIsSavedAsTextThatLoadsTheSame) {
    // Plain names itself in "matches", so the writer must put out the name and not follow the
    // reference, which would never end. It must also write 0.1 for a float whose exact value is
    // slightly more.
    const std::string text = App().Content().ToText(LoadContent<DoorStyle>("Plain"));
    EXPECT_EQ(
        JsonDocument::Parse(text).ToCompactText(),
        R"({"$type":"DoorStyle","tint":"#FF8000","prices":{"Pine":0.1},"icon":"Art/Door.svg","matches":"Plain"})");
}

TEST_F(ContentTest, EveryFaultIsReportedWithItsFileAndPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Door": {"second": 1}})", "components.Door.second: Door has no such field (it has: leaves,"},
        {R"("components": {"Door": {"seconds": "1"}})",
         "components.Door.seconds: expected a whole number, found \"1\""},
        {R"("components": {"Door": {"wood": "Ash"}})", "components.Door.wood: 'Ash' is none of: Oak, Pine"},
        {R"("components": {"Door": {"leaves": ["@", "@Lef"]}})", "components.Door.leaves[1]: no object is named 'Lef'"},
        {R"("components": {"Door": {"twin": "@"}, "Dor": {}})", "components.Dor: there is no such class of component"},
        {R"("components": {"Door": {"style": "Fancy"}})", "components.Door.style: 'Fancy' names no content file"},
        {R"("components": {"Door": {"style": "Art/../Plain"}})",
         "components.Door.style: 'Art/../Plain' names no content"},
        {R"("components": {"Door": {"style": "Door"}})", "components.Door.style: 'Door' is no DoorStyle and has none"},
        {R"("components": {"Door": {"twin": "@b"}}, "children": [{"name": "b"}, {"name": "b"}])",
         "components.Door.twin: more than one object is named 'b'"},
        {R"("children": [{"name": "b", "postion": [0, 0, 0]}])", "children[0].postion: an object has no such field"},
        {R"("position": [1, 2])", "position: expected 3 numbers, found 2"},
        {R"("children": [{"template": "Faulty"}])",
         "children[0].template: 'Faulty' is placed by something that it needs"},
        {R"("template": "Door", "overrides": {"Lef": {}})", "overrides.Lef: 'a' has no such child"},
        {R"("name": "b")", "the member 'name' is given twice"},
        {"\n\"active\": tru", "parse error at line 2"},
    };
    for (const auto& [members, message] : cases) {
        Author("Faulty.json", Format(R"({{"$type": "Template", "name": "a", {}}})", members));
        EXPECT_THAT([&] { App().Content().Load("Faulty"); }, FailsWith("Faulty.json: " + message));
    }
}

TEST_F(ContentTest, AFailedLoadLeavesNothingThatRefersToIt) {
    // A and B refer to each other, and B has no fault of its own. If the failed load of A kept B,
    // loading B would succeed with a reference to the failed A; instead it has to read A again and
    // meet the same error.
    Author("A.json", R"({"$type": "DoorStyle", "matches": "B", "tint": "red"})");
    Author("B.json", R"({"$type": "DoorStyle", "matches": "A"})");
    EXPECT_THAT([&] { App().Content().Load("A"); }, FailsWith("A.json: tint: expected a colour"));
    EXPECT_THAT([&] { App().Content().Load("B"); }, FailsWith("A.json: tint: expected a colour"));
}

} // namespace
} // namespace Testing
