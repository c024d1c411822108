# DrawCreation at 1000 x 800 from a 24-megapixel photo turned 7 degrees: from the cached reduced
# copy, reducing anew each time, and the full photo drawn by the painter alone.
velmora_add_bench(creation_render_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/creation_render_bench.cpp
  LIBS velmora_output)
