# The installed libraries. scripts/packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# The library needs only the JNI headers; the Java VM is for the tests (tests/jvm).
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv1_cm)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(JSON REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(XML REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)

add_library(tidalune_dependencies INTERFACE)
target_link_libraries(tidalune_dependencies INTERFACE
    PkgConfig::SDL PkgConfig::GLES PkgConfig::CURL PkgConfig::JSON PkgConfig::XML PkgConfig::MD Threads::Threads)
target_include_directories(tidalune_dependencies SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})
