velmora_add_bench(frame_render_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/frame_render_bench.cpp
                  LIBS velmora_art_lib)
