#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine {

class JsonReader;
class JsonWriter;

class JsonConverterBase {
public:
    virtual ~JsonConverterBase() = default;
    virtual const std::type_info& Type() const = 0;
};

/// Gives the values of one type another JSON shape than their usual one.
template <class T>
class JsonConverter : public JsonConverterBase {
public:
    virtual void WriteJson(const JsonWriter& writer, const T& value) const = 0;
    virtual T ReadJson(const JsonReader& reader) const = 0;

private:
    const std::type_info& Type() const final { return typeid(T); }
};

/// How values turn into JSON and back. As made, these are the conventions of stored records.
struct JsonSettings {
    /// Content is strict, so that a misspelt field is noticed; a record may come from another version of the game.
    bool rejectsUnknownMembers = false;
    /// As opposed to by number. The keys of maps always go by name.
    bool writesEnumsByName = false;
    std::vector<std::shared_ptr<const JsonConverterBase>> converters;

    template <class T>
    const JsonConverter<T>* FindConverter() const {
        return static_cast<const JsonConverter<T>*>(FindConverter(typeid(T)));
    }
    const JsonConverterBase* FindConverter(const std::type_info& type) const;

    /// What the launch's factory makes; without one, settings as made.
    static JsonSettings Default();
    static void SetDefault(std::function<JsonSettings()> factory);
};

} // namespace Engine
