# The few shapes of target that the project has.

# Only the headers that most files need: each one more slows every file down a little.
set(ZEB_CORE_HEADERS <QDateTime> <QDir> <QFile> <QObject> <QStringList> <QVariant>)
set(ZEB_WIDGET_HEADERS ${ZEB_CORE_HEADERS}
    <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QKeyEvent> <QListView> <QPainter> <QPushButton>)

# zeb_sources(<variable> <folder>...): every source and header of the folders.
function(zeb_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB files CONFIGURE_DEPENDS ${sources} ${headers})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# zeb_precompiled(<name> LINKS <library>... HEADERS <header>...): headers compiled once for many targets.
function(zeb_precompiled name)
    cmake_parse_arguments(arg "" "" "LINKS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <chrono> <filesystem> <functional> <ranges> <span> <tl/expected.hpp> ${arg_HEADERS})
endfunction()

# zeb_library(<folder> [PRECOMPILED <name>] LINKS <library>...): one folder of src/, less its main.cpp.
function(zeb_library folder)
    cmake_parse_arguments(arg "" "PRECOMPILED" "LINKS" ${ARGN})
    zeb_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${folder} STATIC ${sources})
    set_target_properties(${folder} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder} PUBLIC ${arg_LINKS})
    if(arg_PRECOMPILED)
        set_target_properties(${folder} PROPERTIES AUTOMOC ON)
        # Moc runs again only when a file that it read last time changes, so a header that the glob
        # adds would go without: when the folder's files change, its stamp goes, and moc runs anew.
        list(JOIN sources "\n" listing)
        set(known ${CMAKE_CURRENT_BINARY_DIR}/${folder}_sources.txt)
        if(EXISTS ${known})
            file(READ ${known} before)
        endif()
        if(NOT "${before}" STREQUAL "${listing}")
            file(WRITE ${known} "${listing}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${folder}_autogen/timestamp)
        endif()
        target_precompile_headers(${folder} REUSE_FROM ${arg_PRECOMPILED})
    endif()
endfunction()

# zeb_program(<name> <folder>): the folder's main.cpp on its library.
function(zeb_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${folder})
    install(TARGETS ${name})
endfunction()
