# Language, warnings and build speed: the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 reports overlapping copies inside std::string's own operator+.
add_compile_options(-Wno-restrict)
# GCC 12 at -O2 takes the members of a moved std::variant for uninitialised.
add_compile_options(-Wno-maybe-uninitialized)

if(ZEB_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The JPEG library has a thread-local, and Qt opens it at run time with its JPEG plugin (to read a JPEG
    # picture, and when a PDF page compresses one). A library opened at run time gets its thread-local
    # block from the sanitizer's malloc, and GCC 12's sanitizer runtime takes a block that starts 16 bytes
    # into a page for one with an older C library's header in front of it: it reads its own chunk header
    # as the block's bounds, and the leak check at exit faults scanning that range. Whether a block lands
    # there depends on the allocations before it, so any program and any test could meet it. Linked from
    # the start, the library's thread-locals are in each thread's static block, which the leak check scans
    # as it should; nothing is left unchecked.
    find_library(ZEB_JPEG_LIBRARY NAMES libjpeg.so.62)
    if(ZEB_JPEG_LIBRARY)
        add_link_options(LINKER:--push-state,--no-as-needed,${ZEB_JPEG_LIBRARY},--pop-state)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers, and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
