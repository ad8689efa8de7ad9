find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Each becomes the target PkgConfig::<module>.
foreach(module IN ITEMS
    sdl2 egl glesv2
    freetype2 harfbuzz libunibreak
    stb ogg vorbis vorbisfile vorbisenc samplerate kissfft-float
    fmt spdlog
    libcurl libenet zlib snappy
    sqlite3 libpq libsodium libsecret-1
    fluidsynth)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

# The speech recogniser that the tests and benchmarks hear the voices with. Debian's pocketsphinx.pc names a
# folder that is not there, so its target is made here.
if(VELMO_TESTS OR VELMO_BENCH)
  pkg_check_modules(sphinxbase REQUIRED QUIET IMPORTED_TARGET sphinxbase)
  pkg_get_variable(pocketsphinx_includes pocketsphinx includedir)
  pkg_get_variable(pocketsphinx_models pocketsphinx modeldir)
  find_library(pocketsphinx_library pocketsphinx REQUIRED)
  add_library(velmo_recogniser INTERFACE)
  target_include_directories(velmo_recogniser INTERFACE ${pocketsphinx_includes}/pocketsphinx)
  target_link_libraries(velmo_recogniser INTERFACE ${pocketsphinx_library} PkgConfig::sphinxbase)
  target_compile_definitions(velmo_recogniser INTERFACE VELMO_RECOGNISER_MODEL="${pocketsphinx_models}/en-us")
endif()
