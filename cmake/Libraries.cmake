# Every library comes from a Debian package; scripts/packages lists them.

find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)

find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED)
