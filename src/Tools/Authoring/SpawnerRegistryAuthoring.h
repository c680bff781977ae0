#pragma once

#include "Scripts/Core/Combat/EnemyState.h"
#include "Tools/Authoring/SceneSources.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Duskar::Tools {

/// The authoring operations of the spawner registry: numbering the spawners of every scene, and collecting from them
/// the registry's first state of each enemy. Nothing here writes a file; the caller saves what changed.
class SpawnerRegistryAuthoring {
public:
    using Log = std::function<void(const std::string&)>;

    /// The spawners written in the scenes of `content`, by the classes of the game that derive from the spawner base.
    static SceneSources ReadSpawners(const std::filesystem::path& content);
    /// The gates written in the scenes of `content`.
    static SceneSources ReadGates(const std::filesystem::path& content);

    /// Gives every active component of `sources` a unique positive id, logging each one handed out between `begins`
    /// and `ends`. Does nothing but log when there is nothing to number.
    static void SetUniqueIds(SceneSources& sources, const std::string& begins, const std::string& ends, const Log& log);

    /// One template for each active spawner, in the order of the scenes' files and of their objects, with the ids
    /// that `spawners` holds now. Loads every scene; throws when one fails to load or holds a spawner that the game
    /// would build but the scene does not write out.
    static std::vector<Core::Combat::EnemyState> Collect(const std::filesystem::path& content, SceneSources& spawners);

    /// The registry file that the configuration master names.
    static std::filesystem::path RegistryPath(const std::filesystem::path& content);
    /// The registry as it is written: one template to a line.
    static std::string RegistryText(const std::vector<Core::Combat::EnemyState>& templates);
    /// The templates of the registry file. Throws when it is missing or broken.
    static std::vector<Core::Combat::EnemyState> ReadRegistry(const std::filesystem::path& content);
};

} // namespace Duskar::Tools
