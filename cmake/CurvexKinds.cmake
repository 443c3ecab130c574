# The window kinds of the programs, one line each in src/app/CMakeLists.txt:
#   curvex_window_kind(<folder> <Name>)
# The folder is a source folder of the kind level; by convention it holds
#   <folder>/<folder>_kind.h       with void Register<Name>Kind()       (core)
#   <folder>/<folder>_kind_view.h  with void Register<Name>KindView(TViewKinds&)  (UI)
# and its libraries are curvex_<folder> and curvex_<folder>_ui.
# curvex_write_window_kinds() then writes the registration of every listed kind.
function(curvex_window_kind folder name)
    set_property(GLOBAL APPEND PROPERTY CURVEX_KIND_FOLDERS ${folder})
    set_property(GLOBAL APPEND PROPERTY CURVEX_KIND_NAMES ${name})
endfunction()

# Writes into the current binary folder window_kinds.cpp, RegisterWindowKinds()
# of app/window_kinds.h calling each kind's core function, and, with ui_out,
# window_views.cpp, RegisterWindowViews() calling each kind's UI function.
# Sets core_out (and ui_out) to the written file.
function(curvex_write_window_kinds core_out)
    get_property(folders GLOBAL PROPERTY CURVEX_KIND_FOLDERS)
    get_property(names GLOBAL PROPERTY CURVEX_KIND_NAMES)
    set(core_includes "")
    set(core_calls "")
    set(ui_includes "")
    set(ui_calls "")
    foreach(folder name IN ZIP_LISTS folders names)
        string(APPEND core_includes "#include \"${folder}/${folder}_kind.h\"\n")
        string(APPEND core_calls "    Register${name}Kind();\n")
        string(APPEND ui_includes "#include \"${folder}/${folder}_kind_view.h\"\n")
        string(APPEND ui_calls "    Register${name}KindView(frame.Maker());\n")
    endforeach()
    set(header "// Written by cmake/CurvexKinds.cmake from the kinds src/app/CMakeLists.txt lists.\n\n")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/window_kinds.cpp CONTENT
         "${header}#include \"app/window_kinds.h\"\n\n${core_includes}\nnamespace curvex {\n\nvoid RegisterWindowKinds()\n{\n${core_calls}}\n\n} // namespace curvex\n")
    set(${core_out} ${CMAKE_CURRENT_BINARY_DIR}/window_kinds.cpp PARENT_SCOPE)
    if(ARGC GREATER 1)
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/window_views.cpp CONTENT
             "${header}#include \"app/window_kinds.h\"\n\n#include \"shell/main_form.h\"\n${ui_includes}\nnamespace curvex {\n\nvoid RegisterWindowViews(TMainForm& frame)\n{\n    RegisterWindowKinds();\n${ui_calls}    frame.Maker().InstallDialogs();\n}\n\n} // namespace curvex\n")
        set(${ARGV1} ${CMAKE_CURRENT_BINARY_DIR}/window_views.cpp PARENT_SCOPE)
    endif()
endfunction()
