# A build for another processor with Debian's cross compiler, whose libraries are the target's multiarch packages
# (scripts/packages.txt names them). The including file sets `triplet`, the compiler's prefix, and `multiarch`, the
# folder under /usr/lib that holds the target's libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})

# pkg-config describes the build machine's libraries unless it is told to read the target's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${multiarch}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
