# What `cmake --install` lays out: a game that runs wherever the prefix is, or is moved to.
set(library_folder ${CMAKE_INSTALL_LIBDIR}/tessivar)
set_target_properties(tessivar PROPERTIES INSTALL_RPATH $ORIGIN/../${library_folder})
install(TARGETS tessivar RUNTIME DESTINATION bin)

foreach(folder platform record stage engine shell services economy menus app)
  set_target_properties(${folder} PROPERTIES INSTALL_RPATH $ORIGIN)
  install(TARGETS ${folder} LIBRARY DESTINATION ${library_folder})
endforeach()

# platform::gameFolder() looks for this from bin/.
install(DIRECTORY ${PROJECT_BINARY_DIR}/packages/ DESTINATION share/tessivar)

install(FILES app/desktop/tessivar.svg DESTINATION share/icons/hicolor/scalable/apps)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
# The metainfo and the entry are named after the component's id: software centres pair them by it.
set(component org.tessivar.ombrel)
install(FILES app/desktop/${component}.metainfo.xml DESTINATION share/metainfo)
# The entry names the executable by its full path, which is only known when installing.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/app/desktop/${component}.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/${component}.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/${component}.desktop DESTINATION share/applications)
