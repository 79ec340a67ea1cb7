#!/usr/bin/env bash
# Installs the Debian packages that quivlo-bingo needs. Asks apt only for
# what is missing, so it is quick when everything is there.
#
#   scripts/setup.sh program   what building and running the program needs
#   scripts/setup.sh tests     that, and what building and running its tests needs
#
# Without an argument it installs both lists.
set -euo pipefail

program_packages=(
  # build
  build-essential cmake ninja-build
  qt6-base-dev libgl-dev libsdl2-dev libcups2-dev pkgconf libxcb1-dev libx11-dev
  # fonts the windows and cards are drawn with
  fonts-sil-andika fonts-liberation2 fonts-dejavu-core
  # the recordings, made at build time
  espeak-ng
)

test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # a real X server; Wayland sessions (weston, with Xwayland beside it)
  xvfb xauth
  xdotool
  weston xwayland
  # sound servers of the tests' own
  pulseaudio pulseaudio-utils
  # print schedulers of the tests' own (cupsd with its filters and backends)
  # and their tools (lpadmin, cupsreject, cupsdisable); poppler to read
  # printed pages back
  cups cups-client poppler-utils
  # localedef and the locale sources, for a locale of the tests' own
  locales
)

case ${1:-tests} in
  program) packages=("${program_packages[@]}") ;;
  tests) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [program|tests]" >&2
    exit 2
    ;;
esac

missing=()
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
for package in "${packages[@]}"; do
  grep -qx "$package install ok installed" <<<"$installed" || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

install_command="apt-get install --no-install-recommends ${missing[*]}"
administrator_can() {
  echo "An administrator can install them, as root, with:" >&2
  echo "  $install_command" >&2
}

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "setup.sh: these packages are missing, and installing them needs root: ${missing[*]}" >&2
    administrator_can
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
  ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null; then
  echo "setup.sh: these packages could not be installed: ${missing[*]}" >&2
  administrator_can
  exit 1
fi
