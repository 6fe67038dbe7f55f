# An install and a second install over it (an upgrade), as a user runs them:
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_test.cmake
# The program folder holds the program's files only, its databases as their scripts make
# them (never what was printed in the build's program folder), the second install keeps
# the settings a user saved and refreshes the rest, and the installed program, like a copy
# of the build's program folder, starts by itself, loading nothing from the build tree.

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
set(folder ${PREFIX}/lib/gravon2014)

# A printout made from the build's program folder (a taxpayer's name, a salary) stays
# there: the first install is made while the working print database holds one.
set(working_crysprin ${BUILD_DIR}/bin/Crysprin.db)
set(kept_crysprin ${PREFIX}/working-Crysprin.db)
file(MAKE_DIRECTORY ${PREFIX})
file(COPY_FILE ${working_crysprin} ${kept_crysprin})
file(WRITE ${working_crysprin} "a printout made from the build folder: A. Taxpayer, R 20 000 a month")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(COPY_FILE ${kept_crysprin} ${working_crysprin})
file(REMOVE ${kept_crysprin})
if(NOT result EQUAL 0)
  fail("cmake --install failed: ${output}")
endif()

foreach(file gravon2014 gravon_helpview.so Settings.db DefaultSettings.db Crysprin.db Gravon.jpg GV2014Help.pdf
             Monthly.rpt LonInRtA.rpt)
  if(NOT EXISTS ${folder}/${file})
    fail("the install has no ${file}")
  endif()
endforeach()
# Each database as its script makes it.
foreach(pair "Crysprin.db|Crysprin.db" "DefaultSettings.db|Settings.db" "Settings.db|Settings.db")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 installed)
  list(GET pair 1 made)
  file(SHA256 ${folder}/${installed} installed_hash)
  file(SHA256 ${BUILD_DIR}/data/defaults/${made} made_hash)
  if(NOT installed_hash STREQUAL made_hash)
    fail("the installed ${installed} is not the one its script makes")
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
foreach(file Monthly.rpt DefaultSettings.db Crysprin.db)
  file(WRITE ${folder}/${file} "stale")
endforeach()
install_into(${PREFIX})
file(READ ${folder}/Settings.db settings)
if(NOT settings STREQUAL saved)
  fail("the second install overwrote Settings.db")
endif()
foreach(file Monthly.rpt DefaultSettings.db Crysprin.db)
  file(READ ${folder}/${file} content)
  if(content STREQUAL "stale")
    fail("the second install left an old ${file}")
  endif()
endforeach()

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
