#pragma once

#include <string>

namespace Engine {

/// Texts under keys, kept across launches. A write is whole or does not happen; one that fails throws.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    /// The empty text when the key is absent.
    virtual std::string Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
};

/// The store of the running launch.
PreferencesStore& Preferences();

} // namespace Engine
