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

