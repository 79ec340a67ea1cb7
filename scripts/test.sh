#!/usr/bin/env bash
# Installs what the program and its tests need and is missing, builds
# everything (the tests and benchmarks too) with warnings as errors, and runs
# every test.
#
#   scripts/test.sh [BUILD_DIR] [CMAKE_ARGS...]    (BUILD_DIR as for build.sh)
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/build_dir.sh"
[[ $build_dir == /* ]] || build_dir=$root/$build_dir

bash "$root/scripts/setup.sh" tests
# The tests and benchmarks are switched on again in a folder that run.sh
# built the program alone in.
bash "$root/scripts/build.sh" "$build_dir" -DQUIVLO_WARNINGS_AS_ERRORS=ON \
  -DQUIVLO_BUILD_TESTS=ON -DQUIVLO_BUILD_BENCHMARKS=ON "$@"

# Qt wants a private runtime folder; give the tests one of their own if the
# session has none.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quivlo-runtime.XXXXXX")
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export QT_QPA_PLATFORM=offscreen

ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"$(nproc)"
