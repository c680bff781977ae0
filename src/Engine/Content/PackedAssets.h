#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/ObjectType.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

/// The content's "Packed" folder: assets and templates that code asks for by path rather than through a field.
/// For a template, asking for a class of component gives that component of its root.
namespace Engine::PackedAssets {

/// Empty when there is no such file, or it is not of that type. A faulty file throws.
Handle<Object> Load(const std::string& path, const ObjectType& type);
/// Everything of that type in a folder and below it, sorted by path.
std::vector<Handle<Object>> LoadAll(const std::string& folder, const ObjectType& type);

/// A load that finishes in a later frame.
struct Request {
    /// The one member that another thread may read.
    std::atomic<bool> isDone = false;
    /// Empty when nothing was found, or the file is faulty, which is logged.
    Handle<Object> asset;
};

std::shared_ptr<const Request> LoadAsync(const std::string& path, const ObjectType& type);

} // namespace Engine::PackedAssets
