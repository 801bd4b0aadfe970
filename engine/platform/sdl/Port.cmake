# The desktop port: SDL2 with SDL_image, SDL_ttf and SDL_mixer, JSON and
# logging from the system's packages, and the POSIX file and network calls.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

file(GLOB PORT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/../posix/*.cpp)
# The browser's sound device is the web port's.
list(FILTER PORT_SOURCES EXCLUDE REGEX "/SdlPageAudioDevice\\.cpp$")
set(PORT_LIBRARIES PkgConfig::SDL2 nlohmann_json::nlohmann_json spdlog::spdlog Threads::Threads)

function(port_configure_app target)
endfunction()
