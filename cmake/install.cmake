# The program finds its modules and assets beside itself, so they share one folder and bin/ holds only a link.
include(GNUInstallDirs)
set(home lib/veltrax)

install(TARGETS veltrax morvane_standin veltrax_web DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/art ${PROJECT_BINARY_DIR}/assets/site ${PROJECT_BINARY_DIR}/assets/sounds
        DESTINATION ${home}/assets)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
file(CREATE_LINK ../${home}/veltrax ${PROJECT_BINARY_DIR}/bin/veltrax SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/bin/veltrax DESTINATION bin)

install(FILES assets/veltrax.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/art/icon.png RENAME veltrax.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
