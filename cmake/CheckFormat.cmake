# cmake -DCLANG_FORMAT=clang-format-14 -DROOT=dir -DFOLDERS="src|tests" [-DPATTERNS="*.cpp|*.h"] -P CheckFormat.cmake
# Fails, naming each file, when a C++ source under the folders (of ROOT)
# differs from the project's .clang-format.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" folders "${FOLDERS}")
if(NOT PATTERNS)
    set(PATTERNS "*.cpp|*.h")
endif()
string(REPLACE "|" ";" patterns "${PATTERNS}")
set(files)
foreach(folder IN LISTS folders)
    foreach(pattern IN LISTS patterns)
        file(GLOB_RECURSE found ${ROOT}/${folder}/${pattern})
        list(APPEND files ${found})
    endforeach()
endforeach()
list(SORT files)

set(failures)
foreach(file IN LISTS files)
    execute_process(COMMAND ${CLANG_FORMAT} --style=file:${ROOT}/.clang-format --dry-run --Werror ${file}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        file(RELATIVE_PATH name ${ROOT} ${file})
        list(APPEND failures ${name})
    endif()
endforeach()

if(failures)
    string(REPLACE ";" "\n  " text "${failures}")
    message(FATAL_ERROR "Format: these files differ from .clang-format (clang-format -i FILE mends one)\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "Format: ${count} files checked")
