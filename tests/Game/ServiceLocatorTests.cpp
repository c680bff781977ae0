/*
 * Checks how the service locator orders, replaces and drops entries, and what survives Clear, Init
 * and a relaunch. The services are locals of each test, so only their addresses matter, compared
 * to tell which entry a lookup picked.
 */
#include "Scripts/Base/Services.h"
#include "Support/EngineTest.h"

namespace Testing {

struct Painter {
    virtual ~Painter() = default;
};
struct Brush : Service, Painter {};
struct WideBrush : Brush {};

using Locator = EngineTest;

TEST_F(Locator, FindsTheFirstRegisteredByClassBaseOrInterface) {
    WideBrush wide;
    Brush brush;
    ServiceLocator::Init();
    ServiceLocator::Register(nullptr);
    ServiceLocator::Register(&wide);
    ServiceLocator::Init();
    ServiceLocator::Register(&brush);
    ServiceLocator::Register(&wide);
    EXPECT_EQ(&ServiceLocator::Find<Painter>(), &wide);

    Brush replacement;
    // The entries run wide, brush, wide. Replacing drops the first match, wide, and puts the
    // replacement last, so brush now leads.
    ServiceLocator::Replace<Brush>(&replacement);
    EXPECT_EQ(&ServiceLocator::Find<Brush>(), &brush);
    EXPECT_EQ(&ServiceLocator::Find<WideBrush>(), &wide);

    ServiceLocator::UnRegister<Painter>();
    ServiceLocator::UnRegister<Painter>();
    EXPECT_EQ(&ServiceLocator::Find<Painter>(), &replacement);
}

TEST_F(Locator, NamesWhatIsMissingAndStartsEmptyAfterClearOrARelaunch) {
    Brush brush;
    ServiceLocator::Init();
    EXPECT_THAT([&] { ServiceLocator::Replace(&brush); },
                FailsWith("Service of type 'Testing::Brush' could not be found."));
    // The failed Replace must not leave its argument registered.
    EXPECT_FALSE(ServiceLocator::Has<Brush>());

    ServiceLocator::Register(&brush);
    ServiceLocator::Clear();
    EXPECT_THAT([] { ServiceLocator::Find<Brush>(); }, FailsWith("before Init"));
    ServiceLocator::Init();
    EXPECT_FALSE(ServiceLocator::Has<Brush>());
    Relaunch();
    EXPECT_FALSE(ServiceLocator::IsInited());
}

} // namespace Testing
