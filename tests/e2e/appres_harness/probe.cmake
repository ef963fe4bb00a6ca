# Included into a converted project (CMAKE_PROJECT_INCLUDE): once the project
# has defined its executable, the probe's main takes the place of the
# project's own, which stays in as generatedMain.
function(morvane_attach_probe)
    get_directory_property(targets BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" AND NOT target MATCHES "_lrelease|_lupdate")
            set(app ${target})
        endif()
    endforeach()
    find_package(Qt${QT_VERSION_MAJOR} REQUIRED COMPONENTS Test)
    target_sources(${app} PRIVATE "${MORVANE_PROBE_DIR}/probe_main.cpp")
    set_source_files_properties(main.cpp PROPERTIES COMPILE_DEFINITIONS "main=generatedMain")
    target_link_libraries(${app} PRIVATE Qt${QT_VERSION_MAJOR}::Test)
    set_target_properties(${app} PROPERTIES OUTPUT_NAME probe)
endfunction()
cmake_language(DEFER CALL morvane_attach_probe)
