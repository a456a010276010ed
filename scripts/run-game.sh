#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in its game folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=OFF
cmake --build "$root/build" --parallel
cd "$root/build/game/data"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  # No display to show the window on (a session over ssh, a machine without
  # a desktop): the game still starts, so that a build can be tried, but
  # inside a virtual X server that nobody can see. Said before it starts.
  cat >&2 <<'TEXT'
No display was found (DISPLAY and WAYLAND_DISPLAY are unset): the game runs
inside a virtual X server (Xvfb), where nobody can see or play it. Press
Ctrl-C to end it. To play, run this command on the desktop, or over
"ssh -X" so that DISPLAY names your own display.
TEXT
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$root/build/velmora"
fi
exec "$root/build/velmora"
