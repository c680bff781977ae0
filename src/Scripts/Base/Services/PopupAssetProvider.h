#pragma once

#include "Foundation/AssetProviding/Foundation/ResourcesAssetProvider.h"
#include "Scripts/Base/Services.h"

namespace Telvo::Base {

/// Finds the popups' templates among the packed assets.
class PopupAssetProvider : public Orvane::AssetProviding::Foundation::ResourcesAssetProvider, public Service {
public:
    using ResourcesAssetProvider::ResourcesAssetProvider;
};

} // namespace Telvo::Base
