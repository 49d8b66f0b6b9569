# The package a Windows user unzips and runs: berichte-<version>-win64.zip
# with the executable and its read-mes in German and in English, and beside
# it berichte-<version>-win64.zip.sha256 to check it by.
#   cmake --build build-windows --target package
#
# The same sources give the same zip, byte for byte, in any build tree at
# any time: the executable holds no link time, and the zip is made by
# make_package.cmake, which gives every entry one fixed time.

if(MINGW)
  # One self-contained, stripped .exe: no DLL to ship beside it. No link
  # time in its header, and so no header checksum that changes with it.
  target_link_options(berichte PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>
                      -Wl,--no-insert-timestamp)
  # The same executable with its symbols, never shipped, built on demand:
  # scripts/check-paths.sh names the functions of the shipped code by it,
  # once it has found the code of both the same byte for byte.
  get_target_property(berichte_sources berichte SOURCES)
  add_executable(berichte_symbols EXCLUDE_FROM_ALL ${berichte_sources})
  target_link_libraries(berichte_symbols PRIVATE berichte_core)
  target_link_options(berichte_symbols PRIVATE -Wl,--no-insert-timestamp)
elseif(MSVC)
  # The same for Visual Studio: time stamps in neither the objects nor the
  # executable's header.
  target_compile_options(berichte_core PRIVATE $<$<COMPILE_LANGUAGE:CXX>:/Brepro>)
  target_compile_options(berichte_text PRIVATE $<$<COMPILE_LANGUAGE:CXX>:/Brepro>)
  target_compile_options(berichte PRIVATE $<$<COMPILE_LANGUAGE:CXX>:/Brepro>)
  target_link_options(berichte PRIVATE /Brepro)
endif()

# The read-mes are kept as UTF-8 with Unix line ends and given here the
# version, Windows line ends and a UTF-8 byte-order mark. The mark is what
# makes every Windows show the umlauts of LIESMICH.txt: Notepad takes a file
# without one for UTF-8 by default only since Windows 10 version 1903, and
# older ones read it in the ANSI code page ("fÃ¼r" for "für"); with it,
# Notepad since Windows 2000 and the other editors read UTF-8. A code page of
# its own, such as Windows-1252, would show right only on systems whose ANSI
# code page it is. README.txt gets the mark too, so that both are written
# the same way whatever letters they come to hold.
string(ASCII 239 187 191 utf8_bom)
# A change to a read-me configures the tree again, as configure_file would.
foreach(readme LIESMICH.txt README.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/packaging/${readme}.in)
  file(READ ${PROJECT_SOURCE_DIR}/packaging/${readme}.in text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${readme} "${utf8_bom}${text}")
endforeach()

install(TARGETS berichte RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt
        DESTINATION .)

# The time of the last commit dates the entries where no SOURCE_DATE_EPOCH
# is set; git is the build machine's own, also when cross-compiling.
find_package(Git QUIET)

set(package_name berichte-${PROJECT_VERSION}-win64)
add_custom_target(package
  COMMAND ${CMAKE_COMMAND}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DGIT=${GIT_EXECUTABLE}
          -DEXECUTABLE=$<TARGET_FILE:berichte>
          -DREADME_DIR=${CMAKE_CURRENT_BINARY_DIR}
          -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/package-files
          -DPACKAGE=${CMAKE_CURRENT_BINARY_DIR}/${package_name}.zip
          -P ${PROJECT_SOURCE_DIR}/cmake/make_package.cmake
  DEPENDS berichte
  BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/${package_name}.zip
             ${CMAKE_CURRENT_BINARY_DIR}/${package_name}.zip.sha256
  VERBATIM)
