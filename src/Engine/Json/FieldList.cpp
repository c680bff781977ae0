/*
 * Loads, saves and copies an object through its list of fields, each of which finds its value by a
 * locator and handles it by a codec. Copying runs the hooks of a save and a load, without any text
 * in between. A derived class takes over its base's entries wrapped in a cast to that base.
 */
#include "Engine/Json/FieldList.h"

#include "Engine/Core/Format.h"

#include <algorithm>

namespace Engine {
namespace {

const void* Locate(const FieldList::Field& field, const void* object) {
    // Locators take a mutable pointer. The result is made const again, so Write and Copy can only
    // read the source through it.
    return field.locate(const_cast<void*>(object));
}

std::string ListNames(const std::vector<FieldList::Field>& fields) {
    std::string names;
    for (const FieldList::Field& field : fields) {
        names += Format("{}{}", names.empty() ? "" : ", ", field.name);
    }
    return names.empty() ? "none" : names;
}

} // namespace

void FieldList::Read(const JsonReader& reader, void* object, std::string_view reservedMember) const {
    for (const auto& [name, member] : reader.Members()) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field != fields.end()) {
            field->codec->read(member, field->locate(object));
        } else if (reader.Settings().rejectsUnknownMembers && (name.empty() || name != reservedMember)) {
            // A member with an empty name is refused as well, although it equals the default
            // reservedMember.
            member.Fail(Format("{} has no such field (it has: {})", typeName, ListNames(fields)));
        }
    }
    if (afterLoad == nullptr) {
        return;
    }
    try {
        // Runs once all members are read, so its error is reported at the whole object and not at
        // one member.
        afterLoad(object);
    } catch (const std::exception& error) {
        reader.Fail(error.what());
    }
}

void FieldList::Write(const JsonWriter& writer, const void* object) const {
    if (beforeSave != nullptr) {
        beforeSave(object);
    }
    writer.BeginObject();
    for (const Field& field : fields) {
        field.codec->write(writer.AddMember(field.name), Locate(field, object));
    }
}

void FieldList::Copy(const void* from, void* to, const Counterparts& counterparts) const {
    if (beforeSave != nullptr) {
        beforeSave(from);
    }
    for (const Field& field : fields) {
        field.codec->copy(Locate(field, from), field.locate(to), counterparts);
    }
    if (afterLoad != nullptr) {
        afterLoad(to);
    }
}

void FieldList::Inherit(const FieldList& base, void* (*toBase)(void*)) {
    // The new entries refer to those of the base, so its list must outlive this one and stay
    // unchanged, as the static lists of FieldsOf do.
    for (const Field& field : base.fields) {
        fields.push_back(
            {field.name, [&field, toBase](void* object) { return field.locate(toBase(object)); }, field.codec});
    }
    for (const Operation& operation : base.operations) {
        operations.push_back(
            {operation.name, operation.takesArgument,
             [&operation, toBase](void* object, int argument) { operation.invoke(toBase(object), argument); }});
    }
}

} // namespace Engine
