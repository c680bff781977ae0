#include "Desktop/Storage/FileLog.h"
#include "Desktop/Storage/PlayerFolder.h"
#include "Desktop/Storage/SqlitePreferencesStore.h"

#include <iostream>

int main() {
    try {
        const Desktop::PlayerFolder folder(Desktop::PlayerFolder::DefaultPath("duskar"));
        Desktop::FileLog log(folder.Path() / "duskar.log");
        const Desktop::SqlitePreferencesStore preferences(folder.Path() / "preferences.db", log);
        log.Write(Engine::LogLevel::Info, "the save is open; there is no window yet");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "duskar: " << error.what() << '\n';
        return 1;
    }
}
