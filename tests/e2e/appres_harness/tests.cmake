# The application parts end to end: a converted project built with Qt 6
# through CMake around the probe, its window driven offscreen in each locale
# the expected folder has a printout for. Skipped (exit 77) without Qt 6 or
# without the script.
set(MORVANE_APPRES_CASES
  "fixture|${CMAKE_SOURCE_DIR}/tests/conversion/appres/fixture/fixture.rc"
  "keys|${CMAKE_CURRENT_SOURCE_DIR}/appres_keys/keys.rc"
  "languages|${CMAKE_CURRENT_SOURCE_DIR}/appres_languages/languages.rc"
  "wordpad|${MORVANE_TEST_SCRIPTS_DIR}/microsoft__VCSamples__VC2010Samples_MFC_ole_wordpad_wordpad.rc")
foreach(case ${MORVANE_APPRES_CASES})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 script)
  add_test(NAME e2e_appres_${name}
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_probe.sh
      $<TARGET_FILE:morvane-convert>
      ${script}
      ${CMAKE_CURRENT_BINARY_DIR}/appres_${name}
      ${CMAKE_CURRENT_LIST_DIR}
      ${CMAKE_CURRENT_SOURCE_DIR}/appres_${name}
      ${CMAKE_SOURCE_DIR}/tests)
  set_tests_properties(e2e_appres_${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e TIMEOUT 1800)
endforeach()
