/*
 * Checks how a spawner shows floating texts by copying a template label, moves and colours them
 * over their life, and takes them back for reuse. The fixture hides the template label and makes
 * the spawner; Show returns whether a request was accepted, and Step then advances the texts. The
 * copies are children of the spawner's object, which is how the tests find them.
 */
#include "Engine/UI/FloatingTextSpawner.h"
#include "Support/EngineTest.h"

#include <chrono>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

class FloatingTexts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Label& original = Spawn<Label>();
        original.GetObject().SetActive(false);
        spawner = &Spawn<FloatingTextSpawner>();
        spawner->templateLabel = original;
        spawner->riseDistance = 2;
    }

    static FloatingText Request(std::string text, float lifetime = 1) {
        return {.text = std::move(text),
                .position = {5, 1, 0},
                .direction = {0, 3, 0},
                .intensity = 1,
                .lifetime = lifetime,
                .gradient = Gradient::Between(Color(1, 0, 0, 1), Color(0, 0, 1, 0))};
    }

    // Takes children whether active or not, so a text that has gone back to the pool still counts
    // here, unlike in ShownCount().
    std::vector<Handle<Label>> Texts() const {
        std::vector<Handle<Label>> texts;
        for (const auto& child : spawner->GetObject().Children()) {
            texts.emplace_back(*child->GetComponent<Label>());
        }
        return texts;
    }

    FloatingTextSpawner* spawner = nullptr;
};

TEST_F(FloatingTexts, RiseEasedToAStopInTheirGradientsColoursAndGoBackToThePool) {
    ASSERT_TRUE(spawner->Show(Request("up")));
    ASSERT_EQ(Texts().size(), 1U);
    const Handle<Label> text = Texts().front();
    EXPECT_EQ(text->text, "up");
    EXPECT_THAT(text->GetTransform().Position(), IsNear(Vec3(5, 1, 0)));

    // Half of a life of 1 s. The request does not force its lifetime, so the spawner's own default
    // sets that second. The rise eases out: 1 - 0.5 * 0.5 = 0.75 of the distance of 2, so y goes
    // from 1 to 2.5.
    Step(5, 100ms);
    // Three quarters of the way at half its life, however long its direction.
    EXPECT_THAT(text->GetTransform().Position(), IsNear(Vec3(5, 2.5f, 0)));
    EXPECT_THAT(Vec4(text->color.r, text->color.g, text->color.b, text->color.a), IsNear(Vec4(0.5f, 0, 0.5f, 0.5f)));
    EXPECT_EQ(spawner->ShownCount(), 1U);

    Step(5, 100ms);
    EXPECT_EQ(spawner->ShownCount(), 0U);
    EXPECT_FALSE(text->GetObject().IsActiveSelf());

    // The next one is the same object, from the start again.
    spawner->Show(Request("again"));
    EXPECT_THAT(Texts(), ElementsAre(text));
    EXPECT_TRUE(text->GetObject().IsActiveSelf());
    EXPECT_EQ(text->text, "again");
    // "again" is still showing, so the pool has nothing to give and a second label is made.
    spawner->Show(Request("beside"));
    EXPECT_EQ(Texts().size(), 2U);
}

TEST_F(FloatingTexts, TheSpawnersLifetimeHoldsUnlessARequestForcesItsOwn) {
    spawner->lifetime = 0.3f;
    spawner->Show(Request("short", 2));
    FloatingText forced = Request("forced", 2);
    forced.forceLifetime = true;
    spawner->Show(forced);
    // After 0.4 s the text held to 0.3 s is gone and the forced one remains; 17 more steps make
    // 2.1 s, past its 2 s.
    Step(4, 100ms);
    ASSERT_EQ(spawner->ShownCount(), 1U);
    Step(17, 100ms);
    EXPECT_EQ(spawner->ShownCount(), 0U);
}

TEST_F(FloatingTexts, ARequestOnAnotherChannelOrWithoutATemplateShowsNothing) {
    FloatingText elsewhere = Request("no");
    // The name differs here and the index in the next request, and either one is enough to refuse.
    elsewhere.channel = {.channel = {"Other"}, .index = 0};
    EXPECT_FALSE(spawner->Show(elsewhere));
    elsewhere.channel = {.channel = {}, .index = 1};
    EXPECT_FALSE(spawner->Show(elsewhere));
    spawner->templateLabel = nullptr;
    EXPECT_FALSE(spawner->Show(Request("no")));
    EXPECT_TRUE(Texts().empty());
    // A frame must also pass without trouble while the spawner has no template.
    Step();
}

} // namespace
} // namespace Testing
