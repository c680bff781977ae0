/*
 * Makes a uniquely named folder under the system's temporary path, and reads and writes whole
 * files in it as raw bytes.
 */
#include "Support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Testing {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "duskar-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder could be made");
    }
    // `mkdtemp` has filled in the X's in place, so this is the real name.
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A folder left without write permission could not be emptied.
    fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(_path, ignored);
}

void TempFolder::WriteFile(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << bytes;
}

std::string TempFolder::ReadFile(const fs::path& name) const {
    std::ifstream file(_path / name, std::ios::binary);
    // A file that can't be opened reads as empty.
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace Testing
