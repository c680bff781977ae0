#pragma once

namespace Orvane::AssetProviding::Data {

/// Where the authoring tool lists the descriptions that it can create; each of them has a `MenuPath`.
struct ContextMenuConsts {
    // NOLINTBEGIN(readability-identifier-naming)
    static constexpr const char* ROOT_CATEGORY = "Orvane/AssetProviding/";
    static constexpr const char* PROVIDER_CATEGORY = "Orvane/AssetProviding/Providers/";
    // NOLINTEND(readability-identifier-naming)
};

} // namespace Orvane::AssetProviding::Data
