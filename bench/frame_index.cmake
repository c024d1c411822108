# The thumbnail index of a 14-frame pack: building it and reopening it, against decoding the
# same 14 frame pictures from memory. Uses the test zip writer to make its pack.
velmora_add_bench(frame_index
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/frame_index_bench.cpp ${CMAKE_SOURCE_DIR}/tests/support/zip_writer.cpp
  LIBS velmora_frames Qt6::Gui ZLIB::ZLIB)
target_include_directories(frame_index PRIVATE ${CMAKE_SOURCE_DIR}/tests)
