# Sourced by the scripts that take a build folder: sets $root and $build_dir
# and leaves the remaining arguments (cmake's) in $@. BUILD_DIR is the first
# argument unless it starts with "-", else $BUILD_DIR, else "build"; a
# relative one is left as given (the caller decides what it is relative to).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}
if (($# > 0)) && [[ $1 != -* ]]; then
  build_dir=$1
  shift
fi
