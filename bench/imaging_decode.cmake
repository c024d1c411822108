# Decoding a 24-megapixel JPEG through DecodeImageFile against QImageReader alone.
velmora_add_bench(imaging_decode_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/imaging_decode_bench.cpp
  LIBS velmora_imaging)
