velmora_add_bench(framing_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/framing_bench.cpp
                  LIBS velmora_workspace_screens velmora_frames)
