# The layer rule: core libraries use QtCore and QtGui only. Checked twice:
# here, at configure time, over each core target's link closure, and by the
# layer_check test (cmake/CheckCoreIncludes.cmake) over what each core source
# includes.

set(CURVEX_UI_ONLY_TARGETS Qt6::Widgets Qt6::PrintSupport Qt::Widgets Qt::PrintSupport)

# The folders from the bottom up ("|" between levels): a folder includes its
# own headers and those of lower levels only, and one window kind never
# includes another, the shell includes no kind, and no two folders of one level
# include each other (cmake/CheckFolderOrder.cmake).
set(CURVEX_FOLDER_LEVELS "platform|engine|navigation,numerics,persist|window|graph2d,graph3d|shell|app")
set(CURVEX_KIND_FOLDERS "graph2d,graph3d")
set(CURVEX_KIND_BLIND_FOLDERS "shell")

# Every target name reachable through the link interfaces of target.
function(curvex_link_closure target out)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND queue ${aliased})
        endif()
        get_target_property(type ${current} TYPE)
        set(properties INTERFACE_LINK_LIBRARIES)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND properties LINK_LIBRARIES)
        endif()
        foreach(property IN LISTS properties)
            get_target_property(libraries ${current} ${property})
            foreach(library IN LISTS libraries)
                if(library MATCHES "^\\$<LINK_ONLY:(.+)>$")
                    set(library ${CMAKE_MATCH_1})
                endif()
                if(NOT library MATCHES "^\\$<" AND TARGET ${library})
                    list(APPEND queue ${library})
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when a core target reaches a widget library.
function(curvex_check_core_links)
    get_property(targets GLOBAL PROPERTY CURVEX_CORE_TARGETS)
    foreach(target IN LISTS targets)
        curvex_link_closure(${target} closure)
        foreach(forbidden IN LISTS CURVEX_UI_ONLY_TARGETS)
            if(forbidden IN_LIST closure)
                message(FATAL_ERROR "Layer rule: core target ${target} links ${forbidden}; move the code that "
                                    "needs it to the folder's UI sources")
            endif()
        endforeach()
    endforeach()
endfunction()

# The test over the core sources' includes, and the list it reads.
function(curvex_add_layer_tests)
    get_property(sources GLOBAL PROPERTY CURVEX_CORE_SOURCES)
    set(list_file ${CMAKE_BINARY_DIR}/core_sources.txt)
    string(REPLACE ";" "\n" lines "${sources}")
    file(WRITE ${list_file} "${lines}\n")
    set(forbidden_dirs)
    foreach(module Widgets PrintSupport)
        get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(dir IN LISTS dirs)
            if(dir MATCHES "/Qt${module}$")
                list(APPEND forbidden_dirs ${dir})
            endif()
        endforeach()
    endforeach()
    string(REPLACE ";" "|" forbidden_dirs "${forbidden_dirs}")
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckCoreIncludes.cmake)
    set(common -DSRC_ROOT=${PROJECT_SOURCE_DIR}/src "-DFORBIDDEN_DIRS=${forbidden_dirs}")
    add_test(NAME layer_check COMMAND ${CMAKE_COMMAND} ${common} -DSOURCES_FILE=${list_file} -P ${script})
    # The check must catch a widget header in a core file, directly and through a header.
    foreach(case "direct|direct.cpp includes <QWidget>"
                 "through_header|through_header.cpp -> [^ ]*widget_header.h includes <QtWidgets/QLabel>")
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 name)
        list(GET case 1 expected)
        set(case_list ${CMAKE_BINARY_DIR}/layer_case_${name}.txt)
        file(WRITE ${case_list} "${PROJECT_SOURCE_DIR}/tests/layers/${name}.cpp\n")
        add_test(NAME layer_check_catches_${name}
                 COMMAND ${CMAKE_COMMAND} ${common} -DSOURCES_FILE=${case_list} -P ${script})
        set_tests_properties(layer_check_catches_${name} PROPERTIES
                             PASS_REGULAR_EXPRESSION "must not use widgets.*${expected}")
    endforeach()
    # Dependencies point down: the tree passes, an upward and a sideways include fail.
    set(order_script ${PROJECT_SOURCE_DIR}/cmake/CheckFolderOrder.cmake)
    set(order_args "-DLEVELS=${CURVEX_FOLDER_LEVELS}" "-DKINDS=${CURVEX_KIND_FOLDERS}"
                   "-DKIND_BLIND=${CURVEX_KIND_BLIND_FOLDERS}")
    add_test(NAME layer_order_check
             COMMAND ${CMAKE_COMMAND} -DSRC_ROOT=${PROJECT_SOURCE_DIR}/src ${order_args} -P ${order_script})
    add_test(NAME layer_order_catches_upward_and_sideways
             COMMAND ${CMAKE_COMMAND} -DSRC_ROOT=${PROJECT_SOURCE_DIR}/tests/layers/order ${order_args} -P
                     ${order_script})
    set_tests_properties(layer_order_catches_upward_and_sideways PROPERTIES
                         PASS_REGULAR_EXPRESSION
                         "graph3d/sideways.h includes graph2d/func_2d_win.h: one window kind uses another.*navigation/upward.cpp includes graph2d/view_2d.h: navigation is below graph2d.*persist/tie.h includes navigation/[a-z0-9_]+.h and navigation/tie.h includes persist/[a-z0-9_]+.h: persist and navigation include each other.*shell/kind_aware.cpp includes graph3d/func_3d_win.h: shell knows no window kind")
    # The configure-time check must catch a widget library reached through another target.
    add_test(NAME layer_check_catches_link
             COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/tests/layers/link_project
                     -B ${CMAKE_BINARY_DIR}/layer_link_case -DCURVEX_ROOT=${PROJECT_SOURCE_DIR})
    set_tests_properties(layer_check_catches_link PROPERTIES
                         PASS_REGULAR_EXPRESSION "core target core_case links Qt6::Widgets")
    # Every C++ source is laid out as .clang-format says; the check must name a stray file.
    find_program(CURVEX_CLANG_FORMAT NAMES clang-format-14 clang-format REQUIRED)
    set(format_script ${PROJECT_SOURCE_DIR}/cmake/CheckFormat.cmake)
    set(format_args -DCLANG_FORMAT=${CURVEX_CLANG_FORMAT} -DROOT=${PROJECT_SOURCE_DIR})
    add_test(NAME format_check
             COMMAND ${CMAKE_COMMAND} ${format_args} "-DFOLDERS=src|tests|bench|scripts" -P ${format_script})
    add_test(NAME format_check_catches_a_stray_file
             COMMAND ${CMAKE_COMMAND} ${format_args} -DFOLDERS=tests/layers/format -DPATTERNS=*.cc -P
                     ${format_script})
    set_tests_properties(format_check_catches_a_stray_file PROPERTIES
                         PASS_REGULAR_EXPRESSION "differ from .clang-format.*tests/layers/format/stray.cc")
endfunction()
