# What `make install` puts under the prefix besides the two programs: their desktop entries and icons.

include(GNUInstallDirs)

install(FILES
    ${PROJECT_SOURCE_DIR}/resources/desktop/zeb-organizer.desktop
    ${PROJECT_SOURCE_DIR}/resources/desktop/zeb-organizer-import.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES
    ${PROJECT_SOURCE_DIR}/resources/pictures/zeb-organizer.svg
    ${PROJECT_SOURCE_DIR}/resources/pictures/zeb-organizer-import.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Installs this build into a prefix of its own and checks what arrived there.
add_test(NAME install_into_prefix
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
            -P ${PROJECT_SOURCE_DIR}/cmake/InstallCheck.cmake)
