velmora_fuzz_target(pack_entry ${CMAKE_CURRENT_SOURCE_DIR}/pack_entry_fuzz.cpp velmora_pack)
