#!/usr/bin/env bash
# Speaks every recording on a list into a WAV file with espeak-ng.
#
#   make_recordings.sh LIST OUT_DIR [ESPEAK_NG]
#
# LIST has one recording a line: folder <TAB> file stem <TAB> text to speak.
# Each becomes OUT_DIR/<folder>/<stem>.WAV (22050 Hz, mono, 16-bit).
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 LIST OUT_DIR [ESPEAK_NG]" >&2
  exit 2
fi
list=$1
out_dir=$2
espeak=${3:-espeak-ng}

voice=en-us
# Words per minute: letters slowly and clearly, words a little slower still.
letter_speed=130
word_speed=120

count=0
while IFS=$'\t' read -r folder stem text; do
  [[ -n $folder ]] || continue
  case $folder in
    Alphabet) speed=$letter_speed ;;
    *) speed=$word_speed ;;
  esac
  mkdir -p "$out_dir/$folder"
  target=$out_dir/$folder/$stem.WAV
  # Write beside the target and rename, so a stopped build leaves no half file.
  "$espeak" -v "$voice" -s "$speed" -w "$target.part" -- "$text"
  mv -f "$target.part" "$target"
  count=$((count + 1))
done <"$list"

if ((count == 0)); then
  echo "make_recordings.sh: $list lists no recordings" >&2
  exit 1
fi
echo "Spoke $count recordings into $out_dir"
