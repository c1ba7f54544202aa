# Installs the build into a fresh prefix, moves the prefix elsewhere, and uses what it
# holds from another directory: the launcher running, listing, explaining and checking
# the installed members with no source tree or build behind it. What it expects comes
# from the build's catalogue and members, not from any member's wording.
# cmake -D BUILD=<build dir> -D PREFIX=<prefix> -P install_check.cmake
set(moved ${PREFIX}-moved)
file(REMOVE_RECURSE ${PREFIX} ${moved})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

# The first family of the catalogue, its title and first member.
file(STRINGS ${BUILD}/catalogue.txt families REGEX "^family\t")
list(GET families 0 first)
string(REPLACE "\t" ";" fields "${first}")
list(GET fields 1 dir)
list(GET fields 2 title)
list(GET fields 3 members)
string(REPLACE " " ";" member_list "${members}")
list(GET member_list 0 member)
get_filename_component(family ${dir} NAME)

foreach(file share/coursework/catalogue.txt share/coursework/${dir}/README.md share/coursework/${dir}/samples.txt
             share/bash-completion/completions/coursework libexec/coursework/${member})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "${file} was not installed")
  endif()
endforeach()
file(GLOB in_bin RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
if(NOT in_bin STREQUAL "coursework")
  message(FATAL_ERROR "bin/ should hold coursework alone, not: ${in_bin}")
endif()
file(RENAME ${PREFIX} ${moved})
set(elsewhere ${moved}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})

# The member through the installed launcher answers as the build's own.
file(WRITE ${elsewhere}/input.txt "3\n4\n5\n")
execute_process(COMMAND ${BUILD}/bin/${member} INPUT_FILE ${elsewhere}/input.txt WORKING_DIRECTORY ${elsewhere}
                OUTPUT_VARIABLE expected RESULT_VARIABLE expected_status)
execute_process(COMMAND ${moved}/bin/coursework ${member} INPUT_FILE ${elsewhere}/input.txt
                WORKING_DIRECTORY ${elsewhere} OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL expected_status OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the installed ${member} answered [${out}] with status ${status}, "
                      "the build's [${expected}] with status ${expected_status}")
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
run(0 "  ${family} (${title}): ${member}" ${none} --list)
run(0 "${member}: ${title} (a member of ${dir})" ${none} --about ${member})
run(0 "A session on the sample" ${none} --about ${member})
run(0 " samples, 0 differ" ${none} --check ${member} -- ${moved}/libexec/coursework/${member})
file(REMOVE_RECURSE ${moved})
