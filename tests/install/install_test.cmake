# An install and a second install over it (an upgrade), as a user runs them:
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_test.cmake
# The program folder holds the program's files only, the second install keeps the
# settings a user saved, and the installed program, like a copy of the build's program
# folder, starts by itself, loading nothing from the build tree.

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(install_into prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("cmake --install failed: ${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
install_into(${PREFIX})
set(folder ${PREFIX}/lib/gravon2014)

foreach(file gravon2014 gravon_helpview.so Settings.db Crysprin.db Gravon.jpg GV2014Help.pdf Monthly.rpt LonInRtA.rpt)
  if(NOT EXISTS ${folder}/${file})
    fail("the install has no ${file}")
  endif()
endforeach()
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${folder}/${entry})
    fail("the program folder holds a folder: ${entry}")
  endif()
  if(entry MATCHES "^lib.*\\.so")
    fail("the program folder holds a library: ${entry}")
  endif()
endforeach()

# A user's settings survive the upgrade; the rest is installed afresh.
set(saved "a user's saved settings")
file(WRITE ${folder}/Settings.db "${saved}")
file(WRITE ${folder}/Monthly.rpt "stale")
install_into(${PREFIX})
file(READ ${folder}/Settings.db settings)
if(NOT settings STREQUAL saved)
  fail("the second install overwrote Settings.db")
endif()
file(READ ${folder}/Monthly.rpt template)
if(template STREQUAL "stale")
  fail("the second install left an old template")
endif()

# Started with no library path of its own, up to its first paint: every library it loads
# lies outside the build tree.
function(starts_by_itself program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH= LD_DEBUG=libs GRAVON_QUIT_AFTER_PAINT=1
                          QT_QPA_PLATFORM=offscreen ${program}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("${program} did not start: ${result}\n${output}")
  endif()
  string(REGEX MATCHALL "calling init: [^\n]*" loaded "${output}")
  if(NOT loaded)
    fail("no library loads of ${program} were seen")
  endif()
  foreach(line IN LISTS loaded)
    string(FIND "${line}" "${BUILD_DIR}/" inBuild)
    string(FIND "${line}" "${PREFIX}/" inPrefix)
    if(NOT inBuild EQUAL -1 AND inPrefix EQUAL -1)
      fail("${program} loads from the build tree: ${line}")
    endif()
  endforeach()
endfunction()

# Through the launcher, as installed.
starts_by_itself(${PREFIX}/bin/gravon2014)
# A copy of the build's program folder.
file(COPY ${BUILD_DIR}/bin/ DESTINATION ${PREFIX}/copy)
starts_by_itself(${PREFIX}/copy/gravon2014)
file(REMOVE_RECURSE ${PREFIX})
