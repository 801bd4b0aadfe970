# The desktop port: SDL2 with SDL_image, SDL_ttf and SDL_mixer from the
# system's packages, and the POSIX file and network calls.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
file(GLOB SDL_PORT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/../posix/*.cpp)
target_sources(engine PRIVATE ${SDL_PORT_SOURCES})
target_link_libraries(engine PUBLIC PkgConfig::SDL2)
