#!/usr/bin/env bash
# Configures and builds quivlo-bingo with Ninja (RelWithDebInfo).
#
#   scripts/build.sh [BUILD_DIR] [CMAKE_ARGS...]
#
# BUILD_DIR is the first argument, else $BUILD_DIR, else "build"; a relative
# one is taken from the top of the repository. Further arguments go to cmake.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/build_dir.sh"
[[ $build_dir == /* ]] || build_dir=$root/$build_dir

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir"
