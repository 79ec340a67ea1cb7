#!/usr/bin/env bash
# The sound device of the real program, driven by clicks on a private X
# display, against a sound server of this script's own (PulseAudio, or the
# PipeWire trio with `--pipewire`), all in one temporary folder:
#   late       calls heard of 10 made, the server coming ~3 s after the program
#   restart    calls heard of 10 made after the server was ended (TERM, KILL)
#              and started again on the same socket
#   held       the program's stream across calls 2 s apart, and after them
#   quiet      the program's streams and CPU ticks (and the server's) over 30 s
#              in the letter caller with no calls
#   nosound    stderr after ten calls with no server (and no sound card)
#
#   bench/sound_on_the_program.sh [--pipewire] [PROGRAM...]
#
# Each program (default build/bin/quivlo-bingo) is measured in turn, so a
# build from before can be set beside it. Needs Xvfb, xdotool, pulseaudio,
# pulseaudio-utils (and pipewire, pipewire-pulse, wireplumber, dbus).
set -euo pipefail

backend=pulseaudio
if [[ ${1:-} == --pipewire ]]; then
  backend=pipewire
  shift
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
programs=("$@")
[[ ${#programs[@]} -gt 0 ]] || programs=("$root/build/bin/quivlo-bingo")

top=$(mktemp -d "${TMPDIR:-/tmp}/quivlo-sound.XXXXXX")
pids=()
cleanup() {
  # TERM first: Xvfb takes its lock file and socket away only then.
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$top"
}
trap cleanup EXIT

# spawn VAR COMMAND...: starts COMMAND in the background, its pid in VAR.
spawn() {
  local var=$1
  shift
  "$@" &
  printf -v "$var" %s "$!"
  pids+=("$!")
}

# One run's folder and environment: nothing of the computer's is used.
fresh() {
  W=$(mktemp -d "$top/run.XXXXXX")
  mkdir -p "$W/home" "$W/xdg"
  chmod 700 "$W/xdg"
  printf 'autospawn = no\n' >"$W/client.conf"
  export HOME=$W/home XDG_CONFIG_HOME=$W/home/.config XDG_STATE_HOME=$W/home/.state XDG_RUNTIME_DIR=$W/xdg
  export PULSE_CLIENTCONFIG=$W/client.conf PULSE_COOKIE=$W/cookie PULSE_RUNTIME_PATH=$W/pulse-runtime
  unset SDL_AUDIODRIVER QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
  if [[ $backend == pulseaudio ]]; then
    export PULSE_SERVER=unix:$W/native
    sink=null
  else
    unset PULSE_SERVER
    sink=auto_null
    spawn dbus dbus-daemon --session --address="unix:path=$W/bus" --nofork --nopidfile >/dev/null 2>&1
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$W/bus
  fi
  local display
  for display in $(seq 90 140); do [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] || break; done
  spawn xvfb Xvfb ":$display" -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1
  export DISPLAY=:$display
  xdisplay=$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

server=()
start_server() {
  local pid
  if [[ $backend == pulseaudio ]]; then
    spawn pid pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
      --log-level=error -L "module-null-sink sink_name=null rate=44100 norewinds=1" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$W/native" -L module-suspend-on-idle \
      >>"$W/server.log" 2>&1
    server=("$pid")
  else
    DISPLAY= spawn pid pipewire >>"$W/server.log" 2>&1
    server=("$pid")
    for _ in $(seq 100); do [[ -S $W/xdg/pipewire-0 ]] && break; sleep 0.05; done
    DISPLAY= spawn pid wireplumber >>"$W/server.log" 2>&1
    server+=("$pid")
    DISPLAY= spawn pid pipewire-pulse >>"$W/server.log" 2>&1
    server+=("$pid")
  fi
  for _ in $(seq 200); do pactl list short sinks 2>/dev/null | grep -q "$sink" && return 0; sleep 0.05; done
  echo "the sound server did not start" >&2
  return 1
}
end_server() {
  kill "-$1" "${server[@]}" 2>/dev/null || true
  wait "${server[@]}" 2>/dev/null || true
}

# A stream of silence keeps the sink running, so its monitor records each
# sound whole; its index is left out of the program's streams.
record() {
  spawn silence pacat --playback --raw --format=s16le --channels=1 --rate=22050 --latency-msec=50 </dev/zero \
    >/dev/null 2>&1
  sleep 0.3
  silence_id=$(pactl list short sink-inputs | awk '{print $1}' | tail -1)
  recording=$W/recording$1.raw
  spawn recorder parecord --device=$sink.monitor --raw --format=s16le --channels=1 --rate=22050 --latency-msec=20 \
    >"$recording" 2>/dev/null
  sleep 0.5
}
stop_recording() { kill "$silence" "$recorder" 2>/dev/null || true; }

streams() { pactl list short sink-inputs 2>/dev/null | awk -v s="${silence_id:--1}" '$1 != s {print $1}' | paste -sd, -; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
server_ticks() {
  local sum=0 pid
  for pid in "${server[@]}"; do sum=$((sum + $(ticks "$pid"))); done
  echo "$sum"
}

# Sound bursts (sounds apart by a fifth of a second of silence) recorded.
heard() {
  python3 - "$@" <<'EOF'
import struct, sys
count = 0
for name in sys.argv[1:]:
    data = open(name, 'rb').read()
    quiet = 10**9
    for (v,) in struct.iter_unpack('<h', data[:len(data) // 2 * 2]):
        if abs(v) > 50:
            count += quiet >= 4410
            quiet = 0
        else:
            quiet += 1
print(count)
EOF
}

window_of_size() {
  local w
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --pid "$program" --name "" 2>/dev/null); do
      xdotool getwindowgeometry "$w" | grep -q "Geometry: $1" && { echo "$w"; return; }
    done
    sleep 0.1
  done
}
start_program() {
  spawn program "$1" >"$W/stdout" 2>"$W/stderr"
  # The menu's capital letters picture, then the letter caller's call
  # button (twips / 15).
  xdotool mousemove --window "$(window_of_size 657x532)" 325 351 click 1
  caller=$(window_of_size 974x600)
  sleep 1
}
calls() { for _ in $(seq "$1"); do xdotool mousemove --window "$caller" 113 483 click 1; sleep 2; done; }
end_run() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  end_server TERM
  kill "$xvfb" ${dbus:+"$dbus"} 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  # Xvfb leaves its socket behind; it was this run's alone.
  rm -f "/tmp/.X11-unix/X$xdisplay" "/tmp/.X$xdisplay-lock"
  dbus=
}

for bin in "${programs[@]}"; do
  echo "== $bin on $backend"

  fresh
  start_program "$bin"
  sleep 1.5
  start_server
  record 1
  calls 10
  stop_recording
  echo "late server (came ~3 s after the program): $(heard "$recording") of 10 calls heard"
  end_run

  for signal in TERM KILL; do
    fresh
    start_server
    record 1
    start_program "$bin"
    calls 3
    first=$recording
    end_server "$signal"
    stop_recording
    start_server
    record 2
    calls 10
    stop_recording
    echo "server ended ($signal) and started again: $(heard "$first") of 3 heard before, $(heard "$recording") of 10 after"
    end_run
  done

  fresh
  start_server
  record 1
  start_program "$bin"
  held=""
  for _ in $(seq 5); do
    calls 1
    held+=" $(streams)"
  done
  sleep 7
  echo "calls 2 s apart, the program's stream ids after each:$held; 7 s after the last: $(streams | sed 's/^$/none/')"
  stop_recording
  end_run

  fresh
  start_server
  silence_id=
  start_program "$bin"
  sleep 6
  own=$(ticks "$program")
  served=$(server_ticks)
  sleep 30
  echo "quiet 30 s in the letter caller: program $(($(ticks "$program") - own)) ticks, server $(($(server_ticks) - served)) ticks, the program's stream ids: $(streams | sed 's/^$/none/')"
  end_run

  fresh
  start_program "$bin"
  calls 10
  echo "no sound at all, stderr after ten calls ($(wc -l <"$W/stderr") lines):"
  sed 's/^/    /' "$W/stderr"
  end_run
done
