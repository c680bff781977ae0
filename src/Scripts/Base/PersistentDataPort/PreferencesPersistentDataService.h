/*
 * Declares the store-backed form of the persistence interface, which callers reach through the
 * base class's Save and TryLoad.
 */
#pragma once

#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"

namespace Telvo::Modules::PersistentData {

/// Keeps the records in the device's preferences store.
class PreferencesPersistentDataService : public IPersistentDataService {
public:
    void ClearData(const std::string& key, int version = 1) override;

private:
    // Private on purpose of use: the base templates call both overrides virtually, with the
    // conversion already wrapped.
    void SaveText(const std::string& key, int version, const std::function<std::string()>& serialize) override;
    void LoadText(const std::string& key, int version, const std::function<void(std::string_view)>& parse) override;

    static std::string VersionedKey(const std::string& key, int version);
};

} // namespace Telvo::Modules::PersistentData
