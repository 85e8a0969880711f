# shellcheck shell=bash disable=SC2154  # $root is the sourcing script's
# The native builds of the test command, shared with the scripts that need
# a Linux program to compare with, so that a run builds each only once.
# Sourced; expects $root.
#
#   configure_test_build VARIANT   (normal or sanitize) prints its folder
configure_test_build() {
  cmake -S "$root" --preset "test-$1" >/dev/null || return 1
  echo "$root/build/test-$1"
}
