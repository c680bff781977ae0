#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A folder of its own that is removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way.
    void WriteFile(const std::filesystem::path& name, std::string_view bytes) const;
    std::string ReadFile(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
