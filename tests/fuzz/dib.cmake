velmora_fuzz_target(dib ${CMAKE_CURRENT_SOURCE_DIR}/dib_fuzz.cpp velmora_output)
