#pragma once

#include "Engine/Core/EnumNames.h"

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// One member of the testers' options object, as a panel shows it: a field to edit or a button to press, under a
/// category. Fields are read and written as numbers; a choice's number is its value, and its names are by value.
struct DebugMember {
    enum class Kind { Button, Int, Float, Choice };

    std::string category;
    std::string name;
    Kind kind = Kind::Button;
    /// For a choice: the names by value, empty where a value has none.
    std::vector<std::string> choices;
    std::function<double()> get;
    std::function<void(double)> set;
    std::function<void()> press;
};

/// What an options class declares of itself, in order, for `DebugOptions::Show`:
///
///     static void DeclareDebugMembers(Engine::DebugMembers<Options>& members) {
///         members.Field("Weapon", "WeaponToCollect", &Options::WeaponToCollect).Button("Weapon", "Collect", ...);
///     }
template <class T>
class DebugMembers {
public:
    explicit DebugMembers(T& target) : _target(target) {}

    DebugMembers& Field(const std::string& category, const std::string& name, int T::* field) {
        return Add(category, name, DebugMember::Kind::Int, {}, field, [](double value) {
            // A number from outside may be anything; an int holds what it can of it.
            if (std::isnan(value)) {
                return 0;
            }
            return static_cast<int>(
                std::clamp(value, double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()}));
        });
    }
    DebugMembers& Field(const std::string& category, const std::string& name, float T::* field) {
        return Add(category, name, DebugMember::Kind::Float, {}, field,
                   [](double value) { return static_cast<float>(value); });
    }
    template <NamedEnum E>
    DebugMembers& Field(const std::string& category, const std::string& name, E T::* field) {
        std::vector<std::string> names;
        for (const std::string_view each : EnumNames<E>()) {
            names.emplace_back(each);
        }
        // Values beyond the names are kept: the object decides what they mean.
        return Add(category, name, DebugMember::Kind::Choice, std::move(names), field, [](double value) {
            return static_cast<E>(std::isfinite(value) ? std::clamp(value, 0.0, 255.0) : 0.0);
        });
    }
    DebugMembers& Button(const std::string& category, const std::string& name, void (T::*operation)()) {
        _members.push_back({.category = category,
                            .name = name,
                            .kind = DebugMember::Kind::Button,
                            .press = [&target = _target, operation] { (target.*operation)(); }});
        return *this;
    }

    std::vector<DebugMember> Take() { return std::move(_members); }

private:
    template <class V, class Convert>
    DebugMembers& Add(const std::string& category, const std::string& name, DebugMember::Kind kind,
                      std::vector<std::string> choices, V T::* field, Convert convert) {
        T& target = _target;
        _members.push_back({.category = category,
                            .name = name,
                            .kind = kind,
                            .choices = std::move(choices),
                            .get = [&target, field] { return static_cast<double>(target.*field); },
                            .set = [&target, field, convert](double value) { target.*field = convert(value); }});
        return *this;
    }

    T& _target;
    std::vector<DebugMember> _members;
};

/// The options object that a testers' panel shows, if the program has one. The engine knows only its members; the
/// panel that shows them belongs to the platform, and calls them on the main thread between frames.
class DebugOptions {
public:
    struct Category {
        std::string name;
        /// Of `Members()`, in their order.
        std::vector<const DebugMember*> members;
    };

    /// The object must outlive the launch.
    template <class T>
    static void Show(T& options) {
        DebugMembers<T> members(options);
        T::DeclareDebugMembers(members);
        Set(members.Take());
    }
    static void Set(std::vector<DebugMember> members);
    static std::span<const DebugMember> Members();
    /// In the order in which each is first named.
    static std::vector<Category> Categories();
};

} // namespace Engine
