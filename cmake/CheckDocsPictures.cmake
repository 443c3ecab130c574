# cmake -DROOT=dir (-DGENERATOR=curvex-screenshots | -DNAMES="a|b") -P CheckDocsPictures.cmake
# Every picture in ROOT/docs comes from the picture generator: fails when a
# page (ROOT/README.md, ROOT/docs/**/*.md) shows a picture of docs/ that the
# generator does not make, when the generator makes one that no page shows,
# when docs/ holds a PNG file the generator does not make, or when a picture a
# page shows is not in docs/. The generator's names come from its --list (or
# from NAMES, for the check's own cases).

cmake_minimum_required(VERSION 3.25)

if(DEFINED GENERATOR)
    execute_process(COMMAND ${GENERATOR} --list OUTPUT_VARIABLE listed RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${GENERATOR} --list failed: ${status}")
    endif()
    string(STRIP "${listed}" listed)
    string(REPLACE "\n" ";" made "${listed}")
else()
    string(REPLACE "|" ";" made "${NAMES}")
endif()

set(docs ${ROOT}/docs)
file(GLOB_RECURSE pages ${docs}/*.md)
if(EXISTS ${ROOT}/README.md)
    list(PREPEND pages ${ROOT}/README.md)
endif()

# The pictures the pages show: the targets of Markdown images, ![text](path.png),
# the text holding at most one level of brackets.
set(shown)
set(failures)
foreach(page IN LISTS pages)
    file(READ ${page} text)
    file(RELATIVE_PATH page_name ${ROOT} ${page})
    get_filename_component(page_folder ${page} DIRECTORY)
    set(alt "!\\[([^][]|\\[[^][]*\\])*\\]")
    string(REGEX MATCHALL "${alt}\\([^)]+\\.png\\)" images "${text}")
    foreach(image IN LISTS images)
        string(REGEX REPLACE "^${alt}\\(([^)]+)\\)$" "\\2" target "${image}")
        get_filename_component(path ${target} ABSOLUTE BASE_DIR ${page_folder})
        get_filename_component(folder ${path} DIRECTORY)
        if(NOT folder STREQUAL docs)
            continue()
        endif()
        get_filename_component(name ${path} NAME_WE)
        if(NOT name IN_LIST made)
            list(APPEND failures "${page_name} shows ${name}.png, which curvex-screenshots does not make")
        elseif(NOT EXISTS ${path})
            list(APPEND failures "${page_name} shows ${name}.png, which is not in docs/ (run scripts/make-screenshots)")
        endif()
        list(APPEND shown ${name})
    endforeach()
endforeach()

foreach(name IN LISTS made)
    if(NOT name IN_LIST shown)
        list(APPEND failures "curvex-screenshots makes ${name}.png, which no page shows")
    endif()
endforeach()

file(GLOB files RELATIVE ${docs} ${docs}/*.png)
foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    if(NOT name IN_LIST made)
        list(APPEND failures "docs/${file} is not made by curvex-screenshots: add it to the generator's list")
    endif()
endforeach()

if(failures)
    list(REMOVE_DUPLICATES failures)
    string(REPLACE ";" "\n  " lines "${failures}")
    message(FATAL_ERROR "The pictures of docs/ and the generator's list differ:\n  ${lines}")
endif()
list(LENGTH made count)
message(STATUS "${count} pictures, each made by curvex-screenshots and shown by a page")
