# fmt and nlohmann-json are used header-only. Both builds (native and
# WebAssembly) read them from one private include folder that holds only
# these two libraries, so the WebAssembly build never sees the host's
# /usr/include.
set(ZELO_DEPS_INCLUDE ${CMAKE_BINARY_DIR}/deps/include)
foreach(dep fmt nlohmann)
  if(NOT EXISTS /usr/include/${dep})
    message(FATAL_ERROR "/usr/include/${dep} is missing: run scripts/setup.sh")
  endif()
  if(NOT EXISTS ${ZELO_DEPS_INCLUDE}/${dep})
    file(COPY /usr/include/${dep} DESTINATION ${ZELO_DEPS_INCLUDE})
  endif()
endforeach()

add_library(zelo_third_party INTERFACE)
target_include_directories(zelo_third_party SYSTEM INTERFACE ${ZELO_DEPS_INCLUDE})
target_compile_definitions(zelo_third_party INTERFACE FMT_HEADER_ONLY=1)

# Warnings are errors-in-spirit: the build must stay free of them.
set(ZELO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
