velmora_fuzz_target(wave ${CMAKE_CURRENT_SOURCE_DIR}/wave_fuzz.cpp velmora_platform_core)
