velmora_fuzz_target(settings ${CMAKE_CURRENT_SOURCE_DIR}/settings_fuzz.cpp velmora_platform_core)
