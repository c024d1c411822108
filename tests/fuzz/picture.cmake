# Decoding of outside picture bytes by content (every format the program opens).
velmora_fuzz_target(picture ${CMAKE_CURRENT_SOURCE_DIR}/picture_fuzz.cpp velmora_imaging)
