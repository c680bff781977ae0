#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/AuthoredType.h"
#include "Engine/Scene/Component.h"

#include <map>

namespace Engine {

/// The classes that content may name, each by its name without the namespace.
class TypeRegistry {
public:
    /// Starts out with the engine's own.
    TypeRegistry();

    template <class... Types>
    TypeRegistry& Add() {
        (AddOne<Types>(), ...);
        return *this;
    }

    /// Null when there is none.
    const AuthoredType* FindComponent(std::string_view name) const { return Find(_components, name); }
    const AuthoredType* FindAsset(std::string_view name) const { return Find(_assets, name); }
    /// The class of the assets that files with this extension stand for.
    const AuthoredType* FindFileAsset(std::string_view extension) const { return Find(_fileAssets, extension); }

private:
    using Table = std::map<std::string_view, const AuthoredType*>;

    template <class T>
    void AddOne() {
        static_assert(std::is_default_constructible_v<T>);
        static_assert(std::derived_from<T, Component> || std::derived_from<T, Asset>);
        Insert(std::derived_from<T, Component> ? _components : _assets, AuthoredType::Of<T>());
    }

    static void Insert(Table& table, const AuthoredType& type);
    static const AuthoredType* Find(const Table& table, std::string_view name);

    Table _components;
    Table _assets;
    Table _fileAssets;
};

} // namespace Engine
