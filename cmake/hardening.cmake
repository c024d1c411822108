# Debian's hardening flags for the optimised builds the package is made from: dpkg-buildflags
# with every hardening feature (fortified functions, stack protector, format checks, full
# RELRO and immediate binding). Debug and optimisation stay the build type's choice, so its -g
# and -O2 are left out. Sanitizer builds and builds without optimisation (where fortification
# cannot work) keep their own flags.
option(VELMORA_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)

find_program(VELMORA_DPKG_BUILDFLAGS dpkg-buildflags)
if(VELMORA_HARDENING AND VELMORA_DPKG_BUILDFLAGS AND NOT VELMORA_FUZZ AND NOT VELMORA_SANITIZE
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  function(velmora_dpkg_buildflag variable result)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              "DEB_${variable}_MAINT_STRIP=-g -O2" ${VELMORA_DPKG_BUILDFLAGS} --get ${variable}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${result} "${flags}" PARENT_SCOPE)
  endfunction()
  velmora_dpkg_buildflag(CPPFLAGS cppflags)
  velmora_dpkg_buildflag(CFLAGS cflags)
  velmora_dpkg_buildflag(CXXFLAGS cxxflags)
  velmora_dpkg_buildflag(LDFLAGS ldflags)
  string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags}")
  string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${ldflags}")
endif()
