# Read by cpack for a cross build: dpkg-shlibdeps takes the package's
# architecture from DEB_HOST_ARCH, and with it that architecture's objdump
# and multiarch library folders.
if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()
