# Installing like a desktop game. `cmake --install build --prefix P` lays out
#   P/bin/xueba                                    the program
#   P/share/xueba/                                 the assets folder, the data folder inside
#   P/share/applications/xueba.desktop             the menu entry
#   P/share/icons/hicolor/<N>x<N>/apps/xueba.png   the icon, drawn by tools/icongen
#   P/share/metainfo/org.xueba.Xueba.metainfo.xml  the software-centre description
# and the installed program finds its data as <bin>/../share/xueba/data.
# tools/package.sh packs the same from a Release build into a .deb with cpack.
include(GNUInstallDirs)

set(XUEBA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(XUEBA_METAINFO ${XUEBA_PACKAGING_DIR}/org.xueba.Xueba.metainfo.xml)

if(TARGET xueba)
  install(TARGETS xueba RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/xueba)
install(FILES ${XUEBA_PACKAGING_DIR}/xueba.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${XUEBA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is the window icon's drawing, written at the sizes menus and software centres use.
if(TARGET xueba_render)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/icongen ${CMAKE_BINARY_DIR}/tools/icongen)
  set(icon_theme ${CMAKE_BINARY_DIR}/icons/hicolor)
  set(icon_files)
  set(icon_size_args)
  foreach(size 64 128 256)
    list(APPEND icon_files ${icon_theme}/${size}x${size}/apps/xueba.png)
    list(APPEND icon_size_args --size ${size})
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND icongen --out ${icon_theme} ${icon_size_args}
    DEPENDS icongen
    COMMENT "Drawing the desktop icons")
  add_custom_target(xueba_icons ALL DEPENDS ${icon_files})
  install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

add_test(NAME install.runs_from_prefix
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install_check.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_test(NAME install.desktop_files_validate
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/desktop_files_check.sh ${XUEBA_PACKAGING_DIR} ${PROJECT_VERSION})
# Without the validators on the machine the check says so and counts as skipped.
set_tests_properties(install.desktop_files_validate PROPERTIES SKIP_RETURN_CODE 77)

# The Debian package: its dependencies are the shared libraries the program links, as
# dpkg-shlibdeps names their packages, and a Chinese font for the texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME xueba)
set(CPACK_PACKAGE_VENDOR "Xueba developers")
set(CPACK_PACKAGE_CONTACT "Xueba developers <developers@xueba.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "学霸争夺战 (Xueba), a real-time strategy game on a school theme")
# The synopsis line is the summary above; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A single-player game, all texts in Chinese: forts grouped into school subjects grow
troops; drag from your forts to send soldiers along the grid while up to three computer
opponents do the same. Campaign, endless, exam, boss and scuffle modes.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
