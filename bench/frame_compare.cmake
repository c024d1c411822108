# Framing photos with velmora-cli side by side with ImageMagick and libvips doing the same job:
# cmake --build build --target frame_compare (installs those two first, see
# frame_compare_setup.sh). A script, not a Google Benchmark program: it times whole processes.
add_custom_target(frame_compare
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/frame_compare.sh $<TARGET_FILE:velmora-cli>
  USES_TERMINAL)
add_dependencies(frame_compare velmora-cli)
if(TARGET velmora_default_art)
  add_dependencies(frame_compare velmora_default_art)
endif()
