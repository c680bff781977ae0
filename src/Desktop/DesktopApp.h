#pragma once

#include "Engine/Content/ContentLibrary.h"

namespace Desktop {

struct AppDescription {
    /// Of the window.
    std::string title;
    /// Of the player's folder and the log, and at the start of a fatal error.
    std::string name;
    std::string version;
    Engine::TypeRegistry types;
    std::string firstScene;
    /// The folder beside the game's content that holds this app's, when it has a root of its own.
    std::string contentRoot;
};

/// The content that the build has put beside the folder of the running program: the game's, or that of the root of
/// that name, whose generated files lie in a folder of the same name below the generated folder.
Engine::ContentSource InstalledContent(Engine::TypeRegistry types, const std::string& root = {});

/// Plays the app in a window until that is closed, and gives the exit status.
/// What keeps it from starting is said in one line on the standard error stream.
int RunApp(const AppDescription& app);

} // namespace Desktop
