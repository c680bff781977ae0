#pragma once

#include "Tools/Authoring/JsonText.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Duskar::Tools {

/// The scene files of a content folder as text, and the numbered components written in them: the spawners with their
/// `id` and the gates with their `gateId`.
///
/// A component counts where a scene object names its class among its `components`; one that an object gets only from
/// its template cannot be numbered here, since its number would have to be written into the template.
class SceneSources {
public:
    struct Numbered {
        std::size_t file = 0;
        std::string scene;
        /// Each step is the object's name and which of the same-named siblings it is, as "Name#0".
        std::vector<std::string> path;
        std::string objectName;
        std::string typeName;
        /// The component's object in its file, and its id member (-1 when it has none, which reads as 0).
        int component = -1;
        int idMember = -1;
        int id = 0;
        /// False when the object or one of its parents says `"active": false`.
        bool active = true;
    };

    /// Reads every scene in `content/Scenes`, in the order of the file names. Throws for a file that is not JSON.
    SceneSources(const std::filesystem::path& content, const std::function<bool(const std::string&)>& isNumbered,
                 const std::string& idMember);

    std::vector<Numbered>& Components() { return _numbered; }
    JsonText& File(std::size_t index) { return _files.at(index); }
    const std::filesystem::path& FilePath(std::size_t index) const { return _paths.at(index); }
    std::size_t FileCount() const { return _files.size(); }

    /// Gives each component its id where it differs, writing the member if it has none.
    void SetId(Numbered& numbered, int id);

    /// The step of the path that names `name` as the `nth` of its siblings of that name.
    static std::string Step(const std::string& name, int nth) { return name + "#" + std::to_string(nth); }

private:
    void Scan(std::size_t file, int list, std::vector<std::string>& path, bool active,
              const std::function<bool(const std::string&)>& isNumbered, const std::string& idMember);

    std::vector<std::filesystem::path> _paths;
    std::vector<JsonText> _files;
    std::vector<Numbered> _numbered;
    std::string _idMember;
};

} // namespace Duskar::Tools
