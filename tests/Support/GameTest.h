#pragma once

#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/GameTypes.h"
#include "Support/ContentEdits.h"
#include "Support/EngineTest.h"

namespace Testing {

/// For the real game on a copy of the real content, to which a test may add. It is not launched yet.
class GameTest : public HarnessTest {
protected:
    GameTest() {
        std::filesystem::copy(Desktop::InstalledContent({}).folder, _content.Path(),
                              std::filesystem::copy_options::recursive);
    }

    /// As `LaunchGame`, with the classes of the test's own content.
    template <class... Types>
    void LaunchWith() {
        Engine::ContentSource content = Desktop::InstalledContent(Duskar::GameTypes().Add<Types...>());
        content.folder = _content.Path();
        LaunchGame(std::move(content));
    }

    void Author(const std::string& file, std::string_view text) { _content.WriteFile(file, text); }
    /// The world as authored, but with none of its areas' enemies: for tests that bring their own.
    void WithoutEnemies() {
        for (const char* area : {"Scene_1", "Scene_2", "Scene_3"}) {
            DropSceneObject(_content.Path() / "Scenes" / (std::string(area) + ".json"), "Enemies");
        }
    }

    static Telvo::Gameplay::DayNightCycleService& Clock() {
        return ServiceLocator::Find<Telvo::Gameplay::DayNightCycleService>();
    }

    /// Takes two seconds to find out.
    bool ClockRuns() {
        const int before = Clock().Timer().Value();
        StepSeconds(2);
        return Clock().Timer().Value() != before;
    }

private:
    TempFolder _content;
};

} // namespace Testing
