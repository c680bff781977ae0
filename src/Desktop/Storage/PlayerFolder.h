#pragma once

#include <filesystem>
#include <stdexcept>

namespace Desktop {

/// The folder that holds one player's save and log, claimed for this process for as long as the object lives.
///
/// The claim is a lock on the folder itself, which the system drops when the process ends in any way. A folder that
/// can't be made is no error here: whatever tries to write into it will say so, and play goes on.
class PlayerFolder {
public:
    class AlreadyInUse : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// `$XDG_DATA_HOME/<appFolder>`, by default under ~/.local/share.
    static std::filesystem::path DefaultPath(std::string_view appFolder);

    /// Throws `AlreadyInUse`, having touched nothing, when another launch holds it.
    explicit PlayerFolder(std::filesystem::path path);
    ~PlayerFolder();
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

} // namespace Desktop
