# The web port: the game as WebAssembly for browsers, built with Debian's
# emscripten (the `web` preset; tools/web/build.sh). SDL2, SDL_image,
# SDL_ttf (FreeType) and SDL_mixer come built for the browser from Debian's
# source packages (tools/web/build_libraries.sh gives their prefix as
# WEB_LIBS); the header-only JSON, logging and formatting libraries come from
# the system's packages, their headers copied so that no other system header
# is seen.
set(WEB_LIBS "" CACHE PATH "Prefix of the libraries built for the browser (tools/web/build_libraries.sh)")
if(NOT EXISTS "${WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "WEB_LIBS (${WEB_LIBS}) holds no browser build of SDL2: run tools/web/build.sh")
endif()

set(WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(folder nlohmann spdlog fmt)
  file(COPY /usr/include/${folder} DESTINATION ${WEB_HOST_HEADERS})
endforeach()
add_library(web_header_libraries INTERFACE)
target_include_directories(web_header_libraries SYSTEM INTERFACE ${WEB_HOST_HEADERS} ${WEB_LIBS}/include ${WEB_LIBS}/include/SDL2)
target_compile_definitions(web_header_libraries INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)

# Threads (the background worker, the sound device's opener, the simulated
# ads' deliveries) need a cross-origin isolated page: the service worker
# adds the headers (app/web/sw.js). Exceptions are the engine's error
# channel; coroutines need WebAssembly tail calls.
set(WEB_FLAGS -pthread -fexceptions -mtail-call)
add_compile_options(${WEB_FLAGS} -Wno-deprecated-experimental-coroutine)
add_link_options(${WEB_FLAGS})

set(SDL_SHARED_WITH_DESKTOP SdlDialogs SdlEvents SdlFont SdlGraphics SdlHeadless SdlImage SdlMixerBackend SdlPageAudioDevice
  SdlRuntime)
set(PORT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../posix/DurableFiles.cpp)
foreach(name ${SDL_SHARED_WITH_DESKTOP})
  list(APPEND PORT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../sdl/${name}.cpp)
endforeach()
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(APPEND PORT_SOURCES ${WEB_SOURCES})
# By path: a -l name would be taken for one of emscripten's own ports,
# which Debian's frozen emscripten cannot build.
set(PORT_LIBRARIES web_header_libraries
  ${WEB_LIBS}/lib/libSDL2_mixer.a ${WEB_LIBS}/lib/libSDL2_ttf.a ${WEB_LIBS}/lib/libfreetype.a
  ${WEB_LIBS}/lib/libSDL2_image.a ${WEB_LIBS}/lib/libSDL2.a)

# The page's script, its WebAssembly and the content packed beside them,
# but for the files fetched when first read (WEB_FETCHED/list.txt): their
# heads (WEB_FETCHED/heads) are packed in their place.
set(WEB_FETCHED "" CACHE PATH "The files fetched on demand: list.txt and heads/ (tools/web/build.sh)")
file(WRITE ${CMAKE_BINARY_DIR}/web-library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
function(port_configure_app target)
  # ("SHELL:": CMake would merge the repeated option names.)
  set(WEB_PACK_OPTIONS "SHELL:--preload-file ${CONTENT_DIR}@/content")
  if(WEB_FETCHED)
    file(STRINGS ${WEB_FETCHED}/list.txt fetched)
    foreach(path ${fetched})
      list(APPEND WEB_PACK_OPTIONS "SHELL:--exclude-file ${CONTENT_DIR}/${path}")
    endforeach()
    list(APPEND WEB_PACK_OPTIONS "SHELL:--preload-file ${WEB_FETCHED}/heads@/content"
      "SHELL:--preload-file ${WEB_FETCHED}/list.txt@/fetched.txt")
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sUSE_PTHREADS=1 -sPTHREAD_POOL_SIZE=4 -sINITIAL_MEMORY=134217728 -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency']"
    # Debian's SDL2 is newer than this emscripten: its audio needs these
    # (from a file: the names start with "$", which no shell may see).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json
    ${WEB_PACK_OPTIONS})
  # The content is packed at link time: a changed content file links again.
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CONTENT_DIR}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${content_files})
endfunction()
