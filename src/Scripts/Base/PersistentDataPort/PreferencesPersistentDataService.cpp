/*
 * Stores each record as text under a name made of its key and version. The three operations follow
 * one pattern: the store call and any conversion run inside the same try block, so a standard
 * exception from either ends as a log line.
 */
#include "Scripts/Base/PersistentDataPort/PreferencesPersistentDataService.h"

#include "Engine/Core/Log.h"
#include "Engine/Device/PreferencesStore.h"

namespace Telvo::Modules::PersistentData {

void PreferencesPersistentDataService::SaveText(const std::string& key, int version,
                                                const std::function<std::string()>& serialize) {
    try {
        // The text is complete before Write is entered, so a failed conversion leaves the old
        // record in place.
        Engine::Preferences().Write(VersionedKey(key, version), serialize());
    } catch (const std::exception& error) {
        Engine::Log::Error("[PreferencesPersistentDataPort]: error saving data with key: {0} | {1}", key, error.what());
    }
}

void PreferencesPersistentDataService::LoadText(const std::string& key, int version,
                                                const std::function<void(std::string_view)>& parse) {
    try {
        // If parsing throws, the optional in TryLoad is never assigned and stays empty.
        parse(Engine::Preferences().Read(VersionedKey(key, version)));
    } catch (const std::exception& error) {
        Engine::Log::Error("[PreferencesPersistentDataPort]: error loading data with key: {0} | {1}", key,
                           error.what());
    }
}

void PreferencesPersistentDataService::ClearData(const std::string& key, int version) {
    try {
        Engine::Preferences().Delete(VersionedKey(key, version));
    } catch (const std::exception& error) {
        Engine::Log::Error("[PreferencesPersistentDataPort]: error clearing data with key: {0} | {1}", key,
                           error.what());
    }
}

std::string PreferencesPersistentDataService::VersionedKey(const std::string& key, int version) {
    // Key "Stats" at version 2 becomes "Stats_v2", apart from "Stats_v1", so raising a version
    // starts without a record.
    return Engine::Format("{0}_v{1}", key, version);
}

} // namespace Telvo::Modules::PersistentData
