# Every library comes from a Debian package; scripts/packages lists them.

find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Libnotify REQUIRED IMPORTED_TARGET libnotify)
pkg_check_modules(Imgui REQUIRED IMPORTED_TARGET imgui)
# Only its collision queries: the engine moves everything itself.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
# Navigation meshes: Recast bakes them, Detour finds paths on them. The package has no CMake or pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(RecastDetour INTERFACE IMPORTED)
target_include_directories(RecastDetour SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(RecastDetour INTERFACE "${RECAST_LIBRARY}" "${DETOUR_LIBRARY}")

find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED)
