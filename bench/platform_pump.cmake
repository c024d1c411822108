velmora_add_bench(platform_pump SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform_pump_bench.cpp
                  LIBS velmora_platform_core)
