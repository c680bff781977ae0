/*
 * Picks the player's folder from the environment and claims it with a lock on an open descriptor.
 * The constructor makes the folder, opens it and locks it, in that order, and the destructor lets
 * go by closing the descriptor. If the folder can't be opened, the object lives on with its path
 * and no claim.
 */
#include "Desktop/Storage/PlayerFolder.h"

#include "Engine/Core/Format.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Desktop {
namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

fs::path HomeFolder() {
    if (fs::path home = PathFromEnvironment("HOME"); !home.empty()) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

} // namespace

fs::path PlayerFolder::DefaultPath(std::string_view appFolder) {
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data, "game" gives /data/game; with it unset and HOME=/home/me,
    // /home/me/.local/share/game.
    return (dataHome.empty() ? HomeFolder() / ".local/share" : dataHome) / appFolder;
}

PlayerFolder::PlayerFolder(fs::path path) : _path(std::move(path)) {
    std::error_code reportedByTheWriters;
    fs::create_directories(_path, reportedByTheWriters);
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A lock held elsewhere stops the launch; a file system that can't lock lets it go on
    // unclaimed.
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(_descriptor);
        throw AlreadyInUse(Engine::Format("the game is already running with the save in {}", _path.native()));
    }
}

PlayerFolder::~PlayerFolder() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

} // namespace Desktop
