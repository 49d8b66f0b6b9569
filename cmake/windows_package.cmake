# The package a Windows user unzips and runs: berichte-<version>-win64.zip
# with the executable and its read-me in German and in English.
#   cmake --build build-windows --target package

if(MINGW)
  # One self-contained, stripped .exe: no DLL to ship beside it.
  target_link_options(berichte PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

# The read-mes are kept with Unix line ends and given Windows ones here,
# with the version filled in.
foreach(readme LIESMICH.txt README.txt)
  file(READ ${PROJECT_SOURCE_DIR}/packaging/${readme}.in text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${readme} "${text}")
endforeach()

install(TARGETS berichte RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME berichte)
set(CPACK_PACKAGE_FILE_NAME "berichte-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
