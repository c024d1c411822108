# LoadSkin (124 pictures through Game.Pak and the temp.img scratch file) against decoding the
# same PNG bytes from memory; the time from start-up to the menu painted, splash wait left
# out; the click sound without a sound server. Uses the default art of the program folder.
velmora_add_bench(skin_load_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/skin_load_bench.cpp
  LIBS velmora_shell)
target_compile_definitions(skin_load_bench PRIVATE VELMORA_APP_DIR="${VELMORA_APP_DIR}")
if(TARGET velmora_default_art)
  add_dependencies(skin_load_bench velmora_default_art)
endif()
