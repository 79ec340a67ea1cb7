# The recordings the program plays: "A.WAV".."Z.WAV" in Alphabet/ and one file
# per sight word in KDolchWords/, spoken by espeak-ng into the folder beside the
# program. The list comes from the program's own tables through a small tool,
# so the letters and words are written down once.

add_executable(quivlo-recording-list ${PROJECT_SOURCE_DIR}/tools/recording_list.cpp)
target_link_libraries(quivlo-recording-list PRIVATE quivlo_shared quivlo_options)
# A build tool: keep it out of the folder that is installed beside the program.
set_target_properties(quivlo-recording-list PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

find_program(QUIVLO_ESPEAK_NG espeak-ng)

if(QUIVLO_ESPEAK_NG)
  set(quivlo_recording_list ${CMAKE_BINARY_DIR}/recordings/list.tsv)
  set(quivlo_recording_stamp ${CMAKE_BINARY_DIR}/recordings/spoken.stamp)
  set(quivlo_recording_script ${PROJECT_SOURCE_DIR}/scripts/make_recordings.sh)

  # The list is rewritten only when it changes, so a relinked tool with the same
  # tables does not speak everything again. Leak checks are off for this one-shot
  # tool in a sanitizer build.
  add_custom_command(
    OUTPUT ${quivlo_recording_list}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/recordings
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:quivlo-recording-list> > ${quivlo_recording_list}.new
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${quivlo_recording_list}.new ${quivlo_recording_list}
    DEPENDS quivlo-recording-list
    COMMENT "Listing the recordings"
    VERBATIM)

  add_custom_command(
    OUTPUT ${quivlo_recording_stamp}
    COMMAND bash ${quivlo_recording_script}
            ${quivlo_recording_list} ${QUIVLO_RUNTIME_DIR} ${QUIVLO_ESPEAK_NG}
    COMMAND ${CMAKE_COMMAND} -E touch ${quivlo_recording_stamp}
    DEPENDS ${quivlo_recording_list} ${quivlo_recording_script}
    COMMENT "Speaking the recordings with espeak-ng"
    VERBATIM)

  add_custom_target(quivlo-recordings ALL DEPENDS ${quivlo_recording_stamp})
  set(QUIVLO_HAVE_RECORDINGS ON)
else()
  message(WARNING "espeak-ng not found: quivlo-bingo builds, but it will be silent "
                  "(install espeak-ng and configure again to make its recordings).")
  add_custom_target(quivlo-recordings ALL
    COMMAND ${CMAKE_COMMAND} -E echo
            "espeak-ng not found: no recordings made, quivlo-bingo will be silent."
    VERBATIM)
  set(QUIVLO_HAVE_RECORDINGS OFF)
endif()
