# `cmake --install` lays the program out as it runs from the build tree: the
# executable with its sound folders beside it, in a folder of its own under the
# library folder, and a symlink to it in the binary folder (the program resolves
# the link to find its own folder, and so its sounds).

set(QUIVLO_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/quivlo-bingo)

install(TARGETS quivlo-bingo RUNTIME DESTINATION ${QUIVLO_INSTALL_APPDIR})

if(QUIVLO_HAVE_RECORDINGS)
  install(DIRECTORY ${QUIVLO_RUNTIME_DIR}/Alphabet ${QUIVLO_RUNTIME_DIR}/KDolchWords
          DESTINATION ${QUIVLO_INSTALL_APPDIR})
endif()

# The link is relative, so the tree works wherever it is installed (--prefix, DESTDIR).
foreach(dir BINDIR LIBDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the install prefix")
  endif()
endforeach()
file(RELATIVE_PATH quivlo_link_target
     /${CMAKE_INSTALL_BINDIR} /${QUIVLO_INSTALL_APPDIR}/quivlo-bingo)
install(CODE "
  set(quivlo_installed_link \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quivlo-bingo\")
  set(quivlo_link \"\$ENV{DESTDIR}\${quivlo_installed_link}\")
  message(STATUS \"Installing: \${quivlo_link} -> ${quivlo_link_target}\")
  get_filename_component(quivlo_link_dir \"\${quivlo_link}\" DIRECTORY)
  file(MAKE_DIRECTORY \"\${quivlo_link_dir}\")
  file(REMOVE \"\${quivlo_link}\")
  file(CREATE_LINK \"${quivlo_link_target}\" \"\${quivlo_link}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${quivlo_installed_link}\")
")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/quivlo-bingo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is painted at build time by the program's own painter.
if(TARGET quivlo-render-art)
  set(quivlo_icon ${CMAKE_BINARY_DIR}/icons/quivlo-bingo.png)
  add_custom_command(
    OUTPUT ${quivlo_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    # Qt's runtime folder for the painter, in the build tree rather than /tmp.
    COMMAND mkdir -p -m 700 ${CMAKE_BINARY_DIR}/icons/runtime
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/icons/runtime
            $<TARGET_FILE:quivlo-render-art> --icon ${quivlo_icon} 256
    DEPENDS quivlo-render-art
    COMMENT "Painting the program's icon"
    VERBATIM)
  add_custom_target(quivlo-icon ALL DEPENDS ${quivlo_icon})
  install(FILES ${quivlo_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
