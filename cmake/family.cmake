# add_family: the declaration of a family, in <subsystem>/<family>/CMakeLists.txt.
#
#   add_family(
#     TITLE "Highest-priced farm item from a file"
#     ORDER 2                                   # its place in its subsystem, in course order
#     MEMBERS farmprice01 farmprice02 ...
#     READS "t3o.txt: farmprice01 farmprice02"  # data files members read ...
#     WRITES "output.txt: farmprice09"          # ... or write (create, change)
#     STATUS "255: farmprice04"                 # exit statuses besides 0 and 1 a dialogue names
#     TIME_LIMIT "60: gcd01")                   # seconds the method needs on the largest inputs
#
# Each member is <member>.cpp in the family's directory and becomes bin/<member> (installed:
# libexec/coursework/<member>, run through the launcher). The
# family's dialogue tests are the *_test.cpp files beside the members; its page
# (README.md) and sample inputs (samples.txt) are installed with the catalogue.

define_property(GLOBAL PROPERTY COURSE_CATALOGUE BRIEF_DOCS "catalogue entries" FULL_DOCS "sort key, then lines")
define_property(GLOBAL PROPERTY COURSE_FAMILIES BRIEF_DOCS "families" FULL_DOCS "dir|members, course order")

function(add_family)
  cmake_parse_arguments(FAMILY "" "TITLE;ORDER" "MEMBERS;READS;WRITES;STATUS;TIME_LIMIT" ${ARGN})
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT FAMILY_TITLE OR NOT FAMILY_MEMBERS)
    message(FATAL_ERROR "${dir}: add_family needs a TITLE and MEMBERS")
  endif()
  if(NOT FAMILY_ORDER)
    set(FAMILY_ORDER 99)
  endif()
  string(REPLACE "/" ";" parts "${dir}")
  list(GET parts 0 subsystem)
  list(GET parts 1 family)

  foreach(member IN LISTS FAMILY_MEMBERS)
    add_executable(${member} ${member}.cpp)
    setup_member(${member})
  endforeach()
  # Installed, the members are the launcher's helpers: bin/ holds coursework alone.
  install(TARGETS ${FAMILY_MEMBERS} RUNTIME DESTINATION libexec/coursework)
  install(FILES README.md samples.txt inputs.txt DESTINATION share/coursework/${dir} OPTIONAL)

  # The catalogue entry: a family line, then one line per fact.
  list(JOIN FAMILY_MEMBERS " " names)
  set(entry "family\t${dir}\t${FAMILY_TITLE}\t${names}")
  foreach(kind IN ITEMS READS WRITES STATUS TIME_LIMIT)
    string(TOLOWER ${kind} word)
    foreach(fact IN LISTS FAMILY_${kind})
      if(NOT fact MATCHES "^([^:]+): *(.+)$")
        message(FATAL_ERROR "${dir}: ${kind} \"${fact}\" is not \"<value>: <member>...\"")
      endif()
      set(value ${CMAKE_MATCH_1})
      string(REGEX REPLACE "[ \t\n]+" " " who "${CMAKE_MATCH_2}")
      string(STRIP "${who}" who)
      string(REPLACE " " ";" who_list "${who}")
      foreach(m IN LISTS who_list)
        if(NOT m IN_LIST FAMILY_MEMBERS)
          message(FATAL_ERROR "${dir}: ${kind} names ${m}, which is not a member")
        endif()
      endforeach()
      string(APPEND entry "\n${word}\t${value}\t${who}")
    endforeach()
  endforeach()
  list(FIND COURSE_SUBSYSTEMS ${subsystem} position)
  if(position LESS 0)
    message(FATAL_ERROR "${dir}: ${subsystem} is not a subsystem of the course")
  endif()
  string(LENGTH "${FAMILY_ORDER}" width)
  set(key "${position}")
  if(position LESS 10)
    set(key "0${position}")
  endif()
  set(order "${FAMILY_ORDER}")
  if(width LESS 2)
    set(order "0${order}")
  endif()
  # A list element must not hold a semicolon: the entry's own lines are joined later.
  string(REPLACE ";" "\\;" entry "${entry}")
  set_property(GLOBAL APPEND PROPERTY COURSE_CATALOGUE "${key}.${order}.${family}|${entry}")

  check_page(${dir} "${FAMILY_MEMBERS}")
  check_samples(${dir} "${FAMILY_MEMBERS}")

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests AND COMMAND add_dialogue_tests)
    add_dialogue_tests(${family} ${subsystem} ${tests})
  endif()
  set_property(GLOBAL APPEND PROPERTY COURSE_FAMILIES "${dir}|${names}")
endfunction()

# _lines_of(<file> <var>): the file's lines as a list, each ";" kept as "<semicolon>",
# and the file made a dependency of the configuration; <var> is left undefined when there
# is no such file.
function(_lines_of file var)
  unset(${var} PARENT_SCOPE)
  if(NOT EXISTS ${file})
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# check_page(<dir> <members>): the family's page, where it has one, holds only the
# headings the launcher reads and a row in its Members table for every member.
function(check_page dir members)
  _lines_of(${PROJECT_SOURCE_DIR}/${dir}/README.md lines)
  if(NOT DEFINED lines)
    return()
  endif()
  set(known "Members" "Bounds and refusals" "Kept on purpose" "Data files" "Samples")
  set(number 0)
  set(rows "")
  set(has_members FALSE)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^## (.*)$")
      string(STRIP "${CMAKE_MATCH_1}" heading)
      if(NOT heading IN_LIST known)
        list(JOIN known ", " readable)
        message(FATAL_ERROR "${dir}/README.md:${number}: the heading \"${heading}\" is not one the launcher "
                            "reads (${readable})")
      endif()
      if(heading STREQUAL "Members")
        set(has_members TRUE)
      endif()
    elseif(line MATCHES "^\\| *([a-z_0-9]+) *\\|")
      list(APPEND rows ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT has_members)
    message(FATAL_ERROR "${dir}/README.md: no \"## Members\" heading with the table of members")
  endif()
  foreach(member IN LISTS members)
    if(NOT member IN_LIST rows)
      message(FATAL_ERROR "${dir}/README.md: the Members table has no row for ${member}")
    endif()
  endforeach()
endfunction()

# check_samples(<dir> <members>): every member a sample is kept for ("@@ only") is one.
function(check_samples dir members)
  _lines_of(${PROJECT_SOURCE_DIR}/${dir}/samples.txt lines)
  if(NOT DEFINED lines)
    return()
  endif()
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^@@ only (.*)$")
      string(REGEX REPLACE "[ \t]+" ";" named "${CMAKE_MATCH_1}")
      foreach(member IN LISTS named)
        if(member AND NOT member IN_LIST members)
          message(FATAL_ERROR "${dir}/samples.txt:${number}: \"@@ only\" names ${member}, which is not a member "
                              "of the family")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# Writes the catalogue, in course order, and installs it.
function(write_catalogue path)
  get_property(entries GLOBAL PROPERTY COURSE_CATALOGUE)
  list(SORT entries)
  set(text "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^[^|]*[|]" "" entry "${entry}")
    string(APPEND text "${entry}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
  install(FILES ${path} DESTINATION share/coursework)
endfunction()
