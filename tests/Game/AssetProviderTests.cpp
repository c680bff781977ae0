/*
 * Checks how assets are found by class or by id: in a folder, in a table, and through a chain that
 * asks one after the other. SetUp writes the content and the configurations, and MakeService
 * builds the service whose chains ask the folder before the table. The extensions then copy what
 * was found into the scene, at once or as an awaitable task. The last test covers the wait on a
 * worker thread.
 */
#include "Engine/Content/Sprite.h"
#include "Foundation/AssetProviding/Data/BasicAssetProviderServiceConfig.h"
#include "Foundation/AssetProviding/Foundation/AssetProviderExtensions.h"
#include "Foundation/AssetProviding/Foundation/ResourcesAssetProvider.h"
#include "Foundation/AssetProviding/Utility/TaskUtilities.h"
#include "Scripts/GameTypes.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane::AssetProviding::Foundation;
using Orvane::AssetProviding::Data::BasicAssetProviderServiceConfig;
using Orvane::AssetProviding::Utility::TaskUtilities;

struct Page : Component {};
// Deriving from Page lets the tests tell a search for the exact class from one that accepts
// derived classes.
struct Cover : Page {};

class AssetProviders : public EngineTest {
    TypeRegistry Types() override { return Duskar::GameTypes().Add<Page, Cover>(); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The Cover comes before the Page in this folder, so a search for Page that accepted
        // derived classes would find the wrong one.
        Author("Packed/Book/A.json", R"({"$type": "Template", "name": "cover", "components": {"Cover": {}}})");
        Author("Packed/Book/B.json", R"({"$type": "Template", "name": "page", "components": {"Page": {}}})");
        Author("Packed/Covers/A.json", R"({"$type": "Template", "template": "Packed/Book/A", "name": "spare"})");
        Author("Icon.svg", "");
        Author("Folder.json", R"({"$type": "ResourcesAssetProviderConfig", "resourcesPathPrefix": "Covers"})");
        // The entry for "icon" with a null asset neither answers for the id nor counts as a
        // repetition of it.
        Author("Table.json", R"({"$type": "TableBasedAssetProviderConfig", "assets": [
            {"id": "icon", "asset": null}, {"id": "icon", "asset": "Icon.svg"}, {"id": "B", "asset": "Packed/Book/B"}]})");
        Author("Service.json", R"({"$type": "BasicAssetProviderServiceConfig",
                                   "syncProviders": ["Folder", "Table"], "asyncProviders": ["Folder", "Table"]})");
    }

    std::unique_ptr<AssetProviderService> MakeService() {
        return LoadContent<BasicAssetProviderServiceConfig>("Service").CreateAssetProviderService();
    }

    /// The worker thread runs on the real clock.
    template <class T>
    T Finish(const Task<T>& task) {
        StepUntil([&] {
            // Gives the worker real time to get on between the simulated frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return task.IsDone();
        });
        // Throws here if the task failed, which lets callers test for the worker's errors.
        return task.Result();
    }
};

TEST_F(AssetProviders, TheFolderProviderWantsTheExactClassByTypeButNotById) {
    for (const char* prefix : {"Book/", "Book"}) {
        ResourcesAssetProvider provider(prefix);
        EXPECT_EQ(provider.LoadAssetByType<Page>()->GetObject().Name(), "page");
        EXPECT_EQ(provider.LoadAssetById<Page>("A")->GetObject().Name(), "cover");
        EXPECT_FALSE(provider.LoadAssetById<Cover>("B"));
        EXPECT_FALSE(provider.LoadAssetById<Page>("C"));
        // From Packed/Book this path would lead to the Icon.svg that SetUp writes, yet it finds
        // nothing.
        EXPECT_FALSE(provider.LoadAssetById<Sprite>("../../Icon.svg"));
    }
    // The folder holds only a Cover, which doesn't answer a search for Page by type.
    EXPECT_FALSE(ResourcesAssetProvider("Covers").LoadAssetByType<Page>());
    EXPECT_FALSE(ResourcesAssetProvider("Nowhere").LoadAssetByType<Page>());
    EXPECT_TRUE(ResourcesAssetProvider("").LoadAssetById<Page>("Book/B"));
}

TEST_F(AssetProviders, AChainTakesTheFirstAnswer) {
    const auto service = MakeService();
    SyncAssetProvider& chain = service->SyncAssetProvider();
    EXPECT_EQ(chain.LoadAssetByType<Cover>()->GetObject().Name(), "spare");
    // The folder has no exact Page, so the answer comes from the table's "B".
    EXPECT_EQ(chain.LoadAssetByType<Page>()->GetObject().Name(), "page");
    EXPECT_EQ(chain.LoadAssetById<Sprite>("icon")->Path(), "Icon.svg");
    // The id exists, but it names a template and not a sprite.
    EXPECT_FALSE(chain.LoadAssetById<Sprite>("B"));
    EXPECT_FALSE(ChainedSyncAssetProvider().LoadAssetByType<Page>());

    EXPECT_THAT([&] { AssetProviderExtensions::InstantiateById<Page>(chain, "C", nullptr); }, FailsWith("No template"));
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("no asset with the id 'C'")));
}

TEST_F(AssetProviders, AnAwaitableChainCopiesUnderTheParentEvenWhenItsServiceIsGone) {
    SceneObject& parent = SceneObject::Create("parent");
    // Each service is a temporary that is gone after its statement, so a task still under way
    // can't rely on it.
    const auto byType =
        AssetProviderExtensions::InstantiateByTypeAsync<Cover>(MakeService()->AsyncAssetProvider(), nullptr);
    const auto byId = AssetProviderExtensions::InstantiateByIdAsync<Page>(MakeService()->AsyncAssetProvider(), "B",
                                                                          parent.GetTransform());

    EXPECT_TRUE(byType.Result()->IsLive());
    // The folder answered the search for Cover at once. "B" is only in the table, so this task is
    // still waiting and finishes over later frames.
    EXPECT_FALSE(byId.IsDone());
    EXPECT_EQ(Finish(byId)->GetObject().Parent(), &parent);
}

TEST_F(AssetProviders, ARepeatedIdIsAFaultOfTheContent) {
    Author("Table.json", R"({"$type": "TableBasedAssetProviderConfig",
                             "assets": [{"id": "x", "asset": "Icon.svg"}, {"id": "x", "asset": "Folder"}]})");
    // The repetition is found when the service is built, before anything is asked of it.
    EXPECT_THAT([&] { MakeService(); }, FailsWith("Table.json: the id 'x' is given to two assets"));
}

TEST_F(AssetProviders, WaitUntilTestsOnAWorkerFailsWithItsConditionAndDoesNotHoldUpQuitting) {
    const auto here = std::this_thread::get_id();
    // The condition holds only on another thread, so being done shows that it was tested there.
    EXPECT_TRUE(TaskUtilities::WaitUntil([here] { return std::this_thread::get_id() != here; }).IsDone());

    // The first test gives false and the second throws, so the error arises while the wait is
    // already under way.
    const Task<> failing = TaskUtilities::WaitUntil(
        [tests = 0]() mutable -> bool { return ++tests < 2 ? false : throw std::runtime_error("it broke"); });
    EXPECT_THAT([&] { Finish(failing); }, FailsWith("it broke"));

    const Task<> endless = TaskUtilities::WaitUntil([] { return false; });
    Quit();
    // The condition never holds, so only quitting can have ended this wait.
    EXPECT_TRUE(endless.IsDone());
}

} // namespace
} // namespace Testing
