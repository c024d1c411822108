# Pack entry reading against plain file reads and zlib's own inflate. Uses the test zip writer
# to make its archive.
velmora_add_bench(pack_read
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/pack_read_bench.cpp ${CMAKE_SOURCE_DIR}/tests/support/zip_writer.cpp
  LIBS velmora_pack Qt6::Core ZLIB::ZLIB)
target_include_directories(pack_read PRIVATE ${CMAKE_SOURCE_DIR}/tests)
