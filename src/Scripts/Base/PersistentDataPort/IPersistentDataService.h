#pragma once

#include "Engine/Json/Json.h"
#include "Scripts/Base/Services.h"

namespace Telvo::Modules::PersistentData {

/// Keeps one JSON record under each key and version. No operation throws: a failure is logged and changes nothing.
///
/// By convention an owner nests a class `PersistentData` whose declared fields hold their defaults, loads it once, and
/// saves the whole of it after each change.
class IPersistentDataService : public Service {
public:
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    void Save(const std::string& key, const T& data, int version = 1) {
        SaveText(key, version, [&] { return Engine::Json::Serialize(data); });
    }

    void Save(const std::string& key, const std::string& serializedData, int version = 1) {
        SaveText(key, version, [&] { return serializedData; });
    }

    /// Nothing when there is no record, or it can't be read.
    template <class T>
    std::optional<T> TryLoad(const std::string& key, int version = 1) {
        std::optional<T> data;
        LoadText(key, version, [&](std::string_view text) { data = Engine::Json::Deserialize<T>(text); });
        return data;
    }

    virtual void ClearData(const std::string& key, int version = 1) = 0;

protected:
    // The conversions are handed in, so that their errors are dealt with where the store's are.
    virtual void SaveText(const std::string& key, int version, const std::function<std::string()>& serialize) = 0;
    virtual void LoadText(const std::string& key, int version, const std::function<void(std::string_view)>& parse) = 0;
};

} // namespace Telvo::Modules::PersistentData
