#!/usr/bin/env bash
# Takes the speed and memory figures of docs/benchmarks.md again, each with
# the load average it was taken at, from an optimised build (build-rel by
# default):
#
#   scripts/benchmarks.sh [-b BUILD] [menu] [fill] [startup] [syscalls] [threads] [soak]
#
# Without a name it takes menu, fill, startup and syscalls (about 15 minutes;
# soak adds the 30-minute demo). Each figure is taken quiet (nothing added)
# and beside busy threads: four on all cores and one on cores 0 and 1
# (`taskset -c 0,1`), as docs/benchmarks.md gives them. The load average is
# the machine's: on a shared machine it tells what else ran. Output goes to
# the terminal and to BUILD/benchmarks-<date>.txt.
#   menu      the still main menu in a real window under Xvfb: frames a
#             second, cores, system CPU and minor page faults a second
#   fill      every screen of the fill tour: frames held at 60 Hz and cores
#   startup   start-up to the main menu's first frame, warm
#   syscalls  the still menu's brk calls and page faults over 10 s (strace)
#   threads   the still menu's CPU by thread and where it goes (perf)
#   soak      demo_soak 30: resident memory and its growth
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-rel"
while getopts "b:" o; do case $o in b) build=$(cd "$OPTARG" && pwd) ;; *) exit 2 ;; esac; done
shift $((OPTIND - 1))
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(menu fill startup syscalls)
bench="$build/app/benchmarks"
[ -x "$build/velmora" ] && [ -x "$bench/menu_benchmarks" ] ||
  { echo "no optimised build in $build: cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build-rel" >&2; exit 2; }
out="$build/benchmarks-$(date +%Y%m%d-%H%M%S).txt"
all_cores="0-$(($(nproc --all) - 1))"

say() { echo "$*" | tee -a "$out"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# A heading with the load and what else takes the CPU.
heading() {
  say ""
  say "== $* (load $(load); $(nproc --all) cores; busiest other programs: $(ps -eo comm,pcpu --sort=-pcpu --no-headers | grep -v -e '^ps ' -e velmora -e _benchmarks | head -3 | awk '{printf "%s %s%%, ", $1, $2}'))"
}
run() { "$@" 2>&1 | tee -a "$out"; }

# The game in a real window under Xvfb, its main menu standing: prints its pid.
menu_game() {
  local xdg
  xdg=$(mktemp -d)
  (cd "$build/game/data" && XDG_DATA_HOME="$xdg" ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11 \
    exec "$build/velmora" >/dev/null 2>&1) &
  echo $!
}

menu() {
  local xvfb=(xvfb-run -a -s "-screen 0 1024x768x24" env SDL_VIDEODRIVER=x11)
  for busy in 0 4; do
    heading "still main menu, real window under Xvfb, all cores, $busy busy threads"
    run taskset -c "$all_cores" "${xvfb[@]}" "$bench/menu_benchmarks" --busy "$busy"
  done
  heading "still main menu, real window under Xvfb, cores 0-1, 1 busy thread"
  run taskset -c 0,1 "${xvfb[@]}" "$bench/menu_benchmarks" --busy 1
}

fill() {
  for busy in 0 4; do
    heading "fill tour, offscreen, all cores, $busy busy threads"
    run taskset -c "$all_cores" "$bench/fill_benchmarks" --seconds 6 --busy "$busy"
  done
  heading "fill tour, offscreen, cores 0-1, 1 busy thread"
  run taskset -c 0,1 "$bench/fill_benchmarks" --seconds 6 --busy 1
}

startup() {
  local every=$(nproc --all)
  for busy in 0 "$every"; do
    heading "start-up, all cores, $busy busy threads"
    run taskset -c "$all_cores" "$bench/startup_benchmarks" --busy "$busy"
  done
  heading "start-up, cores 0-1, quiet"
  run taskset -c 0,1 "$bench/startup_benchmarks"
}

# The still menu's system calls and faults over 10 s, from 14 s after start.
syscalls() {
  command -v strace >/dev/null || { say "syscalls: strace is not installed"; return; }
  heading "still main menu under Xvfb: brk calls and page faults over 10 s"
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    game=$('"$(declare -f menu_game)"'; build='"'$build'"'; menu_game)
    sleep 14
    read -r _ _ _ _ _ _ _ f1 _ < <(cut -d")" -f2 /proc/$game/stat)
    timeout -s INT 10 strace -c -f -e trace=brk,mmap,munmap,madvise -p $game 2>&1 | grep -v -e detached -e attached
    echo "(no line above the total: none of these calls)"
    read -r _ _ _ _ _ _ _ f2 _ < <(cut -d")" -f2 /proc/$game/stat)
    echo "minor page faults a second: $(( (f2 - f1) / 10 )) (with strace attached)"
    kill $game; wait $game 2>/dev/null' 2>&1 | tee -a "$out"
}

# Where the still menu's CPU goes, by thread and by library, over 10 s.
threads() {
  command -v perf >/dev/null || { say "threads: perf is not installed (apt-get install linux-perf)"; return; }
  heading "still main menu under Xvfb: CPU by thread (perf, 10 s)"
  local data
  data=$(mktemp)
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    game=$('"$(declare -f menu_game)"'; build='"'$build'"'; menu_game)
    sleep 14
    perf record -q -F 499 -g -p $game -o '"$data"' -- sleep 10 >/dev/null 2>&1
    kill $game; wait $game 2>/dev/null'
  run perf report -i "$data" --no-children -g none --sort comm --stdio -q
  run perf report -i "$data" --no-children -g none --sort comm,dso --stdio -q --percent-limit 1
  run perf report -i "$data" --no-children -g none --comms velmora --sort sym --stdio -q --percent-limit 1
  say "perf data kept in $data"
}

soak() {
  heading "demo_soak 30"
  run "$bench/demo_soak" 30
}

for part in "${parts[@]}"; do
  case $part in
    menu | fill | startup | syscalls | threads | soak) "$part" ;;
    *) echo "unknown part: $part" >&2; exit 2 ;;
  esac
done
say ""
say "figures written to $out"
