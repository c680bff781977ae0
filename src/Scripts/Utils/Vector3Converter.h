/*
 * Converts a vector to and from JSON by way of a small struct, whose declared field names become
 * the keys.
 */
#pragma once

#include "Engine/Json/Codec.h"

namespace Telvo::Ui::Utils {

/// Stores a 3-vector as {"x":…,"y":…,"z":…}.
class Vector3Converter : public Engine::JsonConverter<Engine::Vec3> {
public:
    // The members must stay in the order x, y, z, because WriteJson fills them by position.
    struct Vector3Dto {
        static void DeclareFields(Engine::Fields<Vector3Dto>& fields) {
            fields.Add("x", &Vector3Dto::x).Add("y", &Vector3Dto::y).Add("z", &Vector3Dto::z);
        }

        float x = 0;
        float y = 0;
        float z = 0;
    };

    void WriteJson(const Engine::JsonWriter& writer, const Engine::Vec3& value) const override {
        writer.Write(Vector3Dto{value.x, value.y, value.z});
    }

    Engine::Vec3 ReadJson(const Engine::JsonReader& reader) const override {
        const auto dto = reader.As<Vector3Dto>();
        return {dto.x, dto.y, dto.z};
    }
};

} // namespace Telvo::Ui::Utils
