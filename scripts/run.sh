#!/usr/bin/env bash
# Installs what the program needs and is missing, builds the program alone
# (with its recordings, no tests), and starts quivlo-bingo.
#
#   scripts/run.sh [BUILD_DIR] [CMAKE_ARGS...]    (BUILD_DIR as for build.sh)
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/build_dir.sh"

bash "$root/scripts/setup.sh" program
bash "$root/scripts/build.sh" "$build_dir" -DQUIVLO_BUILD_TESTS=OFF -DQUIVLO_BUILD_BENCHMARKS=OFF "$@"

# As the user would type it: from the top of the repository when relative.
shown=$build_dir/bin/quivlo-bingo
program=$shown
[[ $program == /* ]] || program=$root/$program

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo
  echo "quivlo-bingo is built, but there is no display to show it on."
  if [[ $shown == /* ]]; then
    echo "To run it on a virtual X display (xvfb-run comes with the package xvfb):"
  else
    echo "To run it on a virtual X display (xvfb-run comes with the package xvfb), from $root:"
  fi
  echo "  xvfb-run -a $shown"
  exit 0
fi

cd "$root"
exec "$program"
