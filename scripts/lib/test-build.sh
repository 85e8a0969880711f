# The native builds of the test command, shared with the scripts that need
# a Linux program to compare with, so that a run builds each only once.
# Sourced; expects $root.
#
#   configure_test_build VARIANT   (normal or sanitize) prints its folder
configure_test_build() {
  local variant=$1 build="$root/build/test-$1" sanitize=OFF type=RelWithDebInfo
  [ "$variant" = sanitize ] && { sanitize=ON; type=Debug; }
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=$type -DVELARION_SANITIZE=$sanitize \
        -DVELARION_BUILD_BENCH=OFF >/dev/null || return 1
  echo "$build"
}
