#pragma once

#include "Engine/Core/Format.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/GameTypes.h"
#include "Support/ContentEdits.h"
#include "Support/EngineTest.h"

#include <fstream>

namespace Testing {

/// For the real game on a copy of the real content, to which a test may add. It is not launched yet.
class GameTest : public HarnessTest {
protected:
    GameTest() {
        std::filesystem::copy(Desktop::InstalledContent({}).folder, _content.Path(),
                              std::filesystem::copy_options::recursive);
        SetEntrancesShown(false);
    }

    /// As `LaunchGame`, with the classes of the test's own content.
    template <class... Types>
    void LaunchWith() {
        Engine::ContentSource content = Desktop::InstalledContent(Duskar::GameTypes().Add<Types...>());
        content.folder = _content.Path();
        LaunchGame(std::move(content));
    }

    void Author(const std::string& file, std::string_view text) { _content.WriteFile(file, text); }

    struct TestWeapon {
        int id;
        const char* category;
        const char* damageType;
    };
    /// Writes each as "Tables/Test/Weapon<id>", named "W<id>", and returns the list by which a weapon table names them.
    std::string AuthorWeapons(const std::vector<TestWeapon>& weapons) {
        std::string list;
        for (const auto& [id, category, damageType] : weapons) {
            Author(Engine::Format("Tables/Test/Weapon{0}.json", id),
                   Engine::Format(R"({{"$type": "WeaponConfig", "id": {0}, "weaponName": "W{0}", "category": "{1}",
                                     "damageType": "{2}", "icon": "Art/Icons/Weapons/Moonchip.svg"}})",
                                  id, category, damageType));
            list += Engine::Format(R"({0}"Tables/Test/Weapon{1}")", list.empty() ? "" : ", ", id);
        }
        return list;
    }
    /// Each launch names the area it starts in with a banner that stops the clock and holds the task executor for
    /// some seconds. Like the first minutes, it is left out unless a test asks for it.
    void WithEntrances() { SetEntrancesShown(true); }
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
    void SetEntrancesShown(bool shown) {
        const std::filesystem::path file = _content.Path() / "Templates/Interface/MiniMap.json";
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string on = R"({"name": "Entrances", "components")";
        const std::string off = R"({"name": "Entrances", "active": false, "components")";
        const std::size_t at = text.find(shown ? off : on);
        if (at == std::string::npos) {
            throw std::runtime_error("the mini-map's entrances are not where they were");
        }
        text.replace(at, (shown ? off : on).size(), shown ? on : off);
        _content.WriteFile("Templates/Interface/MiniMap.json", text);
    }

    TempFolder _content;
};

} // namespace Testing
