# zelo_add_asset_table(<target> DIR <folder> FUNCTION <qualified function name>)
#
# A static library holding <folder> as an asset table: zelo_asset_pack runs
# at build time and compiles every file, Brotli-compressed, into the program.
# The table is rebuilt when a file of the folder changes, and the glob below
# re-runs at every build so that added or removed files are noticed too.
function(zelo_add_asset_table target)
  cmake_parse_arguments(ARG "" "DIR;FUNCTION" "" ${ARGN})
  if(NOT IS_DIRECTORY "${ARG_DIR}")
    message(FATAL_ERROR "asset folder ${ARG_DIR} does not exist")
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${ARG_DIR}/*")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  # The list of files as a file of its own: removing a file changes it, which
  # rebuilds the table although no remaining file is newer.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}.files)
  string(REPLACE ";" "\n" names "${ARG_DIR};${files}")
  file(CONFIGURE OUTPUT ${listing} CONTENT "${names}\n" @ONLY)
  add_custom_command(
    OUTPUT ${source}
    COMMAND zelo_asset_pack --input ${ARG_DIR} --output ${source} --function ${ARG_FUNCTION}
    DEPENDS zelo_asset_pack ${files} ${listing}
    COMMENT "Packing ${ARG_DIR} into the asset table"
    VERBATIM)
  add_library(${target} STATIC ${source})
  target_link_libraries(${target} PUBLIC zelo_host_assets)
endfunction()
