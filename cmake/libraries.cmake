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
