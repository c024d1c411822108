# velmora_library(NAME SOURCES...): one static library of src/. Its headers, like every
# library's, are included from src/ as "folder/name.h".
function(velmora_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
