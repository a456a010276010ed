#!/usr/bin/env bash
# A build that compiles each target's files in batches (VELMORA_UNITY_BUILD)
# compiles a file after the others of its batch: a file that lacks an
# include, or uses a name another file of its batch declares, compiles there
# and fails in a build file by file. This compiles, for syntax only and with
# the batch's own command, every file that a batch compiles after another
# (the first file of a batch is compiled on its own in the batch already),
# and fails naming each file that does not compile on its own.
# Usage: check-alone.sh <build folder> [target...]
#   the build folder's batches are read from its compile_commands.json and
#   its Unity/ folders; with targets named, only their files are compiled.
# The checks are a ninja build of their own in <build folder>/compile-alone:
# a file is compiled again only when it or a header it includes changes.
set -euo pipefail
build="$(cd "${1:?usage: check-alone.sh <build folder> [target...]}" && pwd)"
shift
targets=" $* "
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "no $commands: configure the build first" >&2; exit 1; }
out="$build/compile-alone"
mkdir -p "$out/stamps"

# Ninja's escapes: "$" in any value; "$", " " and ":" in a path of a build line.
value() { printf '%s' "${1//\$/\$\$}"; }
path() {
    local p="${1//\$/\$\$}"
    p="${p// /\$ }"
    printf '%s' "${p//:/\$:}"
}

ninja_file="$out/build.ninja.new"
{
    echo "ninja_required_version = 1.5"
    echo "rule alone"
    echo "  command = cd \$dir && \$cmd -fsyntax-only -MD -MF \$out.d -MT \$out \$in && touch \$out"
    echo "  depfile = \$out.d"
    echo "  deps = gcc"
    echo "  description = Compiling on its own \$in"
} >"$ninja_file"

declare -A seen=()
declare -A found=()
count=0
directory=""
command=""
# compile_commands.json as CMake writes it: one key a line. Its strings
# escape only the backslash and the double quote.
while IFS= read -r line; do
    case "$line" in
    '  "directory": "'*) directory="${line#  \"directory\": \"}"; directory="${directory%\",}" ;;
    '  "command": "'*) command="${line#  \"command\": \"}"; command="${command%\",}" ;;
    '  "file": "'*)
        file="${line#  \"file\": \"}"
        file="${file%\"}"
        file="${file%\",}"
        case "$file" in */CMakeFiles/*.dir/Unity/unity_*) ;; *) continue ;; esac
        target="${file%.dir/Unity/*}"
        target="${target##*/CMakeFiles/}"
        if [ "$targets" != "  " ] && [[ "$targets" != *" $target "* ]]; then
            continue
        fi
        found[$target]=1
        command="${command//\\\\/$'\x01'}"
        command="${command//\\\"/\"}"
        command="${command//$'\x01'/\\}"
        # The batch's command without its object and its source, and without
        # the sanitizers and debug information, which a check of syntax does
        # not need: as the default build compiles.
        flags="$(sed -E 's/ -(fsanitize|fno-sanitize)[^ ]*//g; s/ -g[0-9]?( |$)/\1/g' <<<"${command% -o *}")"
        first=1
        while IFS= read -r member; do
            if [ "$first" -eq 1 ]; then
                first=0
                continue
            fi
            key="$(printf '%s\n%s' "$member" "$flags" | md5sum)"
            key="${key%% *}"
            [ -z "${seen[$key]:-}" ] || continue
            seen[$key]=1
            count=$((count + 1))
            {
                echo "build $(path "$out/stamps/$key"): alone $(path "$member")"
                echo "  dir = $(value "$directory")"
                echo "  cmd = $(value "$flags")"
            } >>"$ninja_file"
        done < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$file")
        ;;
    esac
done <"$commands"
mv "$ninja_file" "$out/build.ninja"
for target in $targets; do
    if [ -z "${found[$target]:-}" ]; then
        echo "$target: no batches of that target in $build (a build in batches, VELMORA_UNITY_BUILD, has them)" >&2
        exit 1
    fi
done
if [ "${#found[@]}" -eq 0 ]; then
    echo "$build compiles file by file: no batches to check" >&2
    exit 1
fi

echo "Compiling $count files of the batches on their own (syntax only)"
jobs="${VELMORA_CHECK_JOBS:-$(nproc)}"
if ! ninja -C "$out" -k 0 -j "$jobs"; then
    echo "These files compile only after another file of their batch: each needs the includes (or" >&2
    echo "declarations) that the messages above name." >&2
    exit 1
fi
