# The Debian libraries of the game (dewdrop_libraries) and of the bake (dewdrop_bake_libraries).
# scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(engine QUIET REQUIRED IMPORTED_TARGET
    egl fmt freetype2 glesv2 libcrypto libcurl libjpeg libpng libzstd pugixml sdl2 SDL2_mixer
    theoradec ogg zlib)
find_library(recast_library Recast REQUIRED)
find_library(detour_library Detour REQUIRED)
add_library(dewdrop_libraries INTERFACE)
target_link_libraries(dewdrop_libraries INTERFACE
    PkgConfig::engine ${recast_library} ${detour_library} Threads::Threads ${CMAKE_DL_LIBS})

pkg_check_modules(httplib QUIET REQUIRED cpp-httplib)

pkg_check_modules(bake QUIET REQUIRED IMPORTED_TARGET
    fluidsynth fmt librsvg-2.0 libzstd ogg pugixml theoraenc)
add_library(dewdrop_bake_libraries INTERFACE)
target_link_libraries(dewdrop_bake_libraries INTERFACE PkgConfig::bake Threads::Threads)
