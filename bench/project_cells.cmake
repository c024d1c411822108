# Filling a page of the project browser: six 1000 x 800 project JPEGs listed and decoded at
# their cell size, against listing them and decoding the six in full.
velmora_add_bench(project_cells_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/project_cells_bench.cpp
  LIBS velmora_projects)
