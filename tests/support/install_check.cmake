# Installs the build into a fresh prefix and runs a member from there.
# cmake -D BUILD=<build dir> -D PREFIX=<prefix> -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
if(NOT EXISTS ${PREFIX}/share/coursework/catalogue.txt)
  message(FATAL_ERROR "the catalogue was not installed")
endif()
file(WRITE ${PREFIX}/input.txt "4\n1\n5 7 7 3\n")
execute_process(COMMAND ${PREFIX}/bin/klargest07 INPUT_FILE ${PREFIX}/input.txt
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "Enter n:Enter k:Enter the elements of array\n1 th largest:7,7,")
  message(FATAL_ERROR "the installed klargest07 answered [${out}] with status ${status}")
endif()
file(REMOVE_RECURSE ${PREFIX})
