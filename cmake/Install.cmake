# What `cmake --install` puts where. Everything is found from the program's own place, so the prefix may be moved.
include(GNUInstallDirs)

set(private_libraries "${CMAKE_INSTALL_LIBDIR}/velmaroth")
file(RELATIVE_PATH libraries_from_program "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/velmaroth")
set_target_properties(velmaroth PROPERTIES INSTALL_RPATH "$ORIGIN/${libraries_from_program}")
set_target_properties(engine framework game PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS velmaroth engine framework game LIBRARY DESTINATION "${private_libraries}")

# The engine looks for the assets in ../share/velmaroth from the program.
install(DIRECTORY "${VELMAROTH_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_BINDIR}/../share/velmaroth" PATTERN ".*" EXCLUDE)
install(FILES desktop/velmaroth.desktop DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES "${VELMAROTH_ASSETS_DIR}/content/icon.png" RENAME velmaroth.png
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps")
