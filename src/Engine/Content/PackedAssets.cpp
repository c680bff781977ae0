/*
 * Serves assets from one folder of the running launch's content library, narrowed to the wanted
 * type by FindAspect. Load and LoadAll do their work at once, while LoadAsync launches a routine
 * that calls the same Load a frame later. That routine and the caller share one Request, through
 * which the result comes back.
 */
#include "Engine/Content/PackedAssets.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/ContentReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Routines/Task.h"
#include "Engine/Runtime.h"

namespace Engine::PackedAssets {
namespace {

const std::string Folder = "Packed/";

// The parameters are taken by value because the routine outlives the call that launched it;
// references would dangle after the first wait.
Task<> Fulfil(std::shared_ptr<Request> request, std::string path, ObjectType type) {
    co_await NextFrame();
    try {
        request->asset = Load(path, type);
    } catch (const JsonError& error) {
        Log::Error("[Engine]: {}", error.what());
    }
    // Set last, and after a logged JsonError too, so whoever waits for it finds `asset` settled.
    request->isDone = true;
}

} // namespace

Handle<Object> Load(const std::string& path, const ObjectType& type) {
    ContentLibrary& library = Runtime::Current().Content();
    return library.Has(Folder + path) ? FindAspect(library.Load(Folder + path), type) : nullptr;
}

std::vector<Handle<Object>> LoadAll(const std::string& folder, const ObjectType& type) {
    ContentLibrary& library = Runtime::Current().Content();
    std::vector<Handle<Object>> assets;
    for (const std::string& path : library.List(Folder + folder)) {
        // The listed paths already include the folder, so nothing is put in front of them here.
        if (Object* asset = FindAspect(library.Load(path), type)) {
            assets.emplace_back(asset);
        }
    }
    return assets;
}

std::shared_ptr<const Request> LoadAsync(const std::string& path, const ObjectType& type) {
    auto request = std::make_shared<Request>();
    Launch(Fulfil(request, path, type));
    return request;
}

} // namespace Engine::PackedAssets
