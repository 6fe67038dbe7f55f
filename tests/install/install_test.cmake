# An install and a second install over it (an upgrade), as a user runs them:
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DPREFIX=... -P install_test.cmake
# The program folder holds the program's files only, its pristine databases as their
# scripts make them (never what was printed in the build's program folder) and the mark
# of an installed folder; the second install puts every file in place whatever its time
# stamp; the installed program, run by anyone, writes only into that user's data folder;
# like a copy of the build's program folder, it starts by itself, loading nothing from the
# build tree.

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

foreach(file gravon2014 gravon_helpview.so installed DefaultSettings.db DefaultCrysprin.db Gravon.jpg GV2014Help.pdf
             Monthly.rpt LonInRtA.rpt)
  if(NOT EXISTS ${folder}/${file})
    fail("the install has no ${file}")
  endif()
endforeach()
# The program writes nothing here, so nothing here is a file a program writes.
foreach(file Settings.db Crysprin.db Gravon2014.ini)
  if(EXISTS ${folder}/${file})
    fail("the install holds ${file}")
  endif()
endforeach()
# Each database as its script makes it.
foreach(pair "DefaultCrysprin.db|Crysprin.db" "DefaultSettings.db|Settings.db")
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

# An upgrade puts every shipped file in place, even one whose time stamp equals its
# source's (two clones of one second, packaging that sets every time stamp alike); what an
# earlier version wrote there goes (its printouts) or is left unread (its settings).
set(stale_sources "Monthly.rpt|${SOURCE_DIR}/data/templates/Monthly.rpt"
                  "DefaultSettings.db|${BUILD_DIR}/data/defaults/Settings.db"
                  "DefaultCrysprin.db|${BUILD_DIR}/data/defaults/Crysprin.db"
                  "GV2014Help.pdf|${BUILD_DIR}/bin/GV2014Help.pdf")
foreach(pair IN LISTS stale_sources)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 source)
  file(WRITE ${folder}/${file} "stale")
  execute_process(COMMAND touch -r ${source} ${folder}/${file} RESULT_VARIABLE touched)
  if(NOT touched EQUAL 0)
    fail("cannot set the time stamp of ${folder}/${file}")
  endif()
endforeach()
set(saved "settings an earlier version saved here")
file(WRITE ${folder}/Settings.db "${saved}")
file(WRITE ${folder}/Crysprin.db "an earlier version's printout: A. Taxpayer, R 20 000 a month")
install_into(${PREFIX})
foreach(pair IN LISTS stale_sources)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 file)
  file(READ ${folder}/${file} content LIMIT 5)
  if(content STREQUAL "stale")
    fail("the upgrade left the old ${file}")
  endif()
endforeach()
if(EXISTS ${folder}/Crysprin.db)
  fail("the upgrade left an earlier version's printouts in the program folder")
endif()
file(READ ${folder}/Settings.db settings)
if(NOT settings STREQUAL saved)
  fail("the upgrade overwrote the settings an earlier version saved")
endif()
file(REMOVE ${folder}/Settings.db)

# Started with no library path of its own, up to its first paint: every library it loads
# lies outside the build tree.
function(starts_by_itself program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH= LD_DEBUG=libs GRAVON_QUIT_AFTER_PAINT=1
                          QT_QPA_PLATFORM=offscreen --unset=XDG_DATA_HOME HOME=${PREFIX}/home ${program}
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

# Through the launcher, as installed: whoever runs it (root here, when the tests run as
# root), its files go into that user's data folder and the program folder stays as it was.
function(listing out)
  file(GLOB entries RELATIVE ${folder} ${folder}/*)
  set(listed)
  foreach(entry IN LISTS entries)
    file(SHA256 ${folder}/${entry} hash)
    list(APPEND listed "${entry}=${hash}")
  endforeach()
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()
listing(before)
file(MAKE_DIRECTORY ${PREFIX}/home)
starts_by_itself(${PREFIX}/bin/gravon2014)
listing(after)
if(NOT before STREQUAL after)
  fail("the installed program wrote its own folder:\n${before}\n${after}")
endif()
foreach(file Settings.db Crysprin.db)
  if(NOT EXISTS "${PREFIX}/home/.local/share/Gravon 2014/${file}")
    fail("the installed program made no ${file} in the user's data folder")
  endif()
endforeach()
# A copy of the build's program folder.
file(COPY ${BUILD_DIR}/bin/ DESTINATION ${PREFIX}/copy)
starts_by_itself(${PREFIX}/copy/gravon2014)
file(REMOVE_RECURSE ${PREFIX})
