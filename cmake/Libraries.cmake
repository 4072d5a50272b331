# Finds the libraries that the game and its tools are built on.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

foreach(library sdl2 SDL2_mixer alsa pangocairo pixman-1 libpng libwebp libzip libcurl pugixml tomlplusplus CLI11
                librsvg-2.0 cpp-httplib)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
