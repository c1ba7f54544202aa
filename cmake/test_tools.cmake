# What the tests need beyond a fresh machine's g++, CMake and GoogleTest, installed from
# Debian's packages when missing, so that the test command sets up a new machine by
# itself: nlohmann-json (the launcher's JSON reports) and Chromium (the HTML report is
# checked in a real browser). ./run configures with COURSEWORK_INSTALL_MISSING off: the
# launcher builds without these and says what to install when a command needs one.
option(COURSEWORK_INSTALL_MISSING "Install the Debian packages the tests need when missing" ON)

function(install_missing_test_tools)
  if(NOT COURSEWORK_INSTALL_MISSING OR NOT BUILD_TESTING)
    return()
  endif()
  set(missing "")
  find_package(nlohmann_json 3 QUIET)
  if(NOT nlohmann_json_FOUND)
    list(APPEND missing nlohmann-json3-dev)
  endif()
  find_program(CHROMIUM NAMES chromium chromium-browser)
  if(NOT CHROMIUM)
    list(APPEND missing chromium)
  endif()
  if(NOT missing)
    return()
  endif()
  find_program(APT_GET apt-get)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(sudo "")
  if(NOT uid STREQUAL "0")
    find_program(SUDO sudo)
    if(SUDO)
      set(sudo ${SUDO} -n)
    endif()
  endif()
  if(NOT APT_GET OR (NOT uid STREQUAL "0" AND NOT sudo))
    message(WARNING "The tests need ${missing} (Debian packages), which this machine lacks and cannot install "
                    "here; the tests that use them are skipped. Install them and configure again.")
    return()
  endif()
  message(STATUS "Installing what the tests need: ${missing}")
  set(apt ${CMAKE_COMMAND} -E env DEBIAN_FRONTEND=noninteractive ${sudo} ${APT_GET})
  execute_process(COMMAND ${apt} install -y -qq --no-install-recommends ${missing} INPUT_FILE /dev/null
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    # A fresh machine may have no package lists yet.
    execute_process(COMMAND ${apt} update -qq INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${apt} install -y -qq --no-install-recommends ${missing} INPUT_FILE /dev/null
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE why)
  endif()
  if(NOT status EQUAL 0)
    message(WARNING "Installing ${missing} failed (${why}); the tests that use them are skipped.")
  endif()
endfunction()

install_missing_test_tools()
