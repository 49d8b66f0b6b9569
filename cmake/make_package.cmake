# Makes the Windows package, run by the package target:
#   cmake -DSOURCE_DIR=<sources> -DGIT=<git or empty> -DEXECUTABLE=<berichte.exe>
#         -DREADME_DIR=<folder of the read-mes> -DSTAGE_DIR=<scratch folder>
#         -DPACKAGE=<zip> -P make_package.cmake
# writes PACKAGE with the executable and the read-mes, and PACKAGE.sha256
# beside it in the form that `sha256sum -c` reads.
#
# The same files give the same zip, byte for byte: the entries go in in a
# fixed order, with fixed permissions and all with one time, which is
# SOURCE_DATE_EPOCH where the build sets it, else the time of the last
# commit. A tree without git history (an unpacked source archive) falls
# back to a fixed date, 2026-01-01 00:00 UTC, so that it too gives the
# same zip every time. The entries also carry the user and group ids of the
# files' owner, as libarchive writes them: two builds by different users
# differ in those.

foreach(name SOURCE_DIR EXECUTABLE README_DIR STAGE_DIR PACKAGE)
  if(NOT ${name})
    message(FATAL_ERROR "make_package.cmake: ${name} is not set")
  endif()
endforeach()

set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "" AND GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" log -1 --format=%ct
                  WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
if(epoch STREQUAL "")
  set(epoch 1767225600)
elseif(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "make_package.cmake: not a time in seconds: '${epoch}' "
                      "(SOURCE_DATE_EPOCH or the last commit's time)")
endif()

# A fresh copy of what goes in, so that nothing of the build's own files'
# modes reaches the zip.
get_filename_component(exe_name "${EXECUTABLE}" NAME)
set(entries ${exe_name} LIESMICH.txt README.txt)
file(REMOVE_RECURSE "${STAGE_DIR}")
file(COPY "${EXECUTABLE}" DESTINATION "${STAGE_DIR}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
file(COPY "${README_DIR}/LIESMICH.txt" "${README_DIR}/README.txt" DESTINATION "${STAGE_DIR}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# libarchive sets SOURCE_DATE_EPOCH as each entry's modification, access and
# change time (a --mtime would set the first alone). The zip's main time
# field is local time: in UTC it is the same wherever the build runs.
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
set(ENV{TZ} UTC0)
file(REMOVE "${PACKAGE}" "${PACKAGE}.sha256")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${PACKAGE}" --format=zip -- ${entries}
                WORKING_DIRECTORY "${STAGE_DIR}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_package.cmake: could not write ${PACKAGE}")
endif()

file(SHA256 "${PACKAGE}" hash)
get_filename_component(package_name "${PACKAGE}" NAME)
file(WRITE "${PACKAGE}.sha256" "${hash}  ${package_name}\n")
message(STATUS "Package: ${PACKAGE}, checksum in ${package_name}.sha256")
