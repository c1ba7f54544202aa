# Installs the build into a fresh prefix, moves the prefix elsewhere, and uses what it
# holds from another directory: a member, and the launcher listing, explaining and
# checking the installed members with no source tree or build behind it.
# cmake -D BUILD=<build dir> -D PREFIX=<prefix> -P install_check.cmake
set(moved ${PREFIX}-moved)
file(REMOVE_RECURSE ${PREFIX} ${moved})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file share/coursework/catalogue.txt share/coursework/labtest1/klargest_position/README.md
             share/coursework/labtest1/klargest_position/samples.txt share/bash-completion/completions/coursework)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "${file} was not installed")
  endif()
endforeach()
file(RENAME ${PREFIX} ${moved})
set(elsewhere ${moved}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})

file(WRITE ${elsewhere}/input.txt "4\n1\n5 7 7 3\n")
execute_process(COMMAND ${moved}/bin/klargest07 INPUT_FILE ${elsewhere}/input.txt
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "Enter n:Enter k:Enter the elements of array\n1 th largest:7,7,")
  message(FATAL_ERROR "the installed klargest07 answered [${out}] with status ${status}")
endif()

# run(<expected status> <fragment of the output> <standard input> <launcher arguments>...)
function(run expected fragment input)
  execute_process(COMMAND ${moved}/bin/coursework ${ARGN} WORKING_DIRECTORY ${elsewhere} INPUT_FILE ${input}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(FIND "${out}" "${fragment}" at)
  if(NOT status EQUAL expected OR at EQUAL -1)
    message(FATAL_ERROR "coursework ${ARGN}: status ${status}, output:\n${out}\n${err}\n(expected \"${fragment}\")")
  endif()
endfunction()
set(none /dev/null)
run(0 "  klargest_position (The k-th largest by sorted position): klargest05 klargest07" ${none} --list)
run(0 "klargest07: The k-th largest by sorted position (a member of labtest1/klargest_position)" ${none}
    --about klargest07)
run(0 "A session on the sample" ${none} --about klargest07)
run(0 " samples, 0 differ" ${none} --check klargest07 -- ${moved}/bin/klargest07)
run(0 "Enter n:4\nEnter k:1\n" ${elsewhere}/input.txt --transcript klargest07)
file(REMOVE_RECURSE ${moved})
