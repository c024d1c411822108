velmora_fuzz_target(ani ${CMAKE_CURRENT_SOURCE_DIR}/ani_fuzz.cpp velmora_platform_core)
