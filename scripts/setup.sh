#!/usr/bin/env bash
# Installs the Debian packages that quivlo-bingo, its build and its tests need.
# Asks apt only for what is missing, so it is quick when everything is there.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build
  qt6-base-dev libgl-dev libsdl2-dev libcups2-dev pkgconf libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts the windows and cards are drawn with
  fonts-sil-andika fonts-liberation2 fonts-dejavu-core
  # the recordings, made at build time
  espeak-ng
  # tests: a real X server; print schedulers of the tests' own (cupsd with its
  # filters and backends) and their tools (lpadmin, cupsreject, cupsdisable);
  # poppler to read printed pages back
  xvfb xauth
  xdotool
  cups cups-client poppler-utils
)

missing=()
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
for package in "${packages[@]}"; do
  grep -qx "$package install ok installed" <<<"$installed" || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if ((EUID != 0)); then
  if command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    echo "setup.sh: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
