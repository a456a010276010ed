#!/usr/bin/env bash
# The leak checker's suppressions list may name only the libraries' own
# allocations, never anything of ours: a line matches a leak when it matches
# ANY frame of its stack (a function, a source file or a module), so a line
# that matches one of our frames hides every leak passing through it.
#
# Each "leak:" line of the list is read as LeakSanitizer reads it (a
# substring match; "*" any text, "^" at the start and "$" at the end anchor
# it) and refused, with its line number and the first thing of ours it
# matches, when:
# - it is empty or only wildcards and anchors (it matches every frame);
# - it matches a name of ours: a namespace, class, struct or function defined
#   in our sources, qualified or not, or a function our sources call through
#   a namespace (std::, testing::, luabind::: such frames stand between our
#   code and its callers in our own stacks);
# - one of its words is such a name ("*SwapCells*", "Core::*");
# - it matches a file or folder of the repository, a module the build makes
#   (the game, the engine library, the test programs), the compiler's own
#   headers, or a frame that every leak's stack bears (the allocator, main,
#   the C library's start, the test framework's runner).
# Usage: check-suppressions.sh <source folder> <suppressions list> <build folder> [include folders...]
set -euo pipefail
root="$1"
list="$2"
build="$3"
shift 3
include_dirs=("$@")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
names="$work/names"        # single identifiers, one a line
candidates="$work/strings" # what a frame of ours may be called, one a line

sources=(engine gui game app tools tests)
existing=()
for folder in "${sources[@]}"; do
    [ -d "$root/$folder" ] && existing+=("$root/$folder")
done
code_files="$work/code"
find "${existing[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.in' \) \
    >"$code_files"

{
    # Namespaces, classes, structs, unions and enums (a template's parameters
    # excepted).
    xargs -a "$code_files" grep -ohE '(^|[^A-Za-z0-9_<,[:space:]])[[:space:]]*(namespace|class|struct|union)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*' |
        sed -E 's/.*[[:space:]]([A-Za-z_][A-Za-z0-9_]*)$/\1/'
    xargs -a "$code_files" grep -ohE '\benum[[:space:]]+((class|struct)[[:space:]]+)?[A-Za-z_][A-Za-z0-9_]*' |
        sed -E 's/.*[[:space:]]([A-Za-z_][A-Za-z0-9_]*)$/\1/'
    # Functions defined at the start of a line: "<type> Name(" or
    # "Class::Name(".
    xargs -a "$code_files" grep -ohE '^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[[:space:]*&]~?[A-Za-z_][A-Za-z0-9_]*\(' |
        sed -E 's/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)\($/\1/'
    # Member functions declared in a class, indented.
    xargs -a "$code_files" grep -ohE '^[[:space:]]+((virtual|static|explicit|inline|constexpr|friend)[[:space:]]+)*[A-Za-z_][A-Za-z0-9_:<>,*&]*[[:space:]*&]+~?[A-Za-z_][A-Za-z0-9_]*\(' |
        grep -vE '^[[:space:]]+(return|else|case|throw|delete|new|goto)[[:space:]]' |
        sed -E 's/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)\($/\1/'
    # Every part of a qualified name our code defines or calls.
    xargs -a "$code_files" grep -ohE '\b([A-Za-z_][A-Za-z0-9_]*::)+~?[A-Za-z_][A-Za-z0-9_]*' | tr ':' '\n' | tr -d '~'
    # Names in every stack: the standard library, the test framework.
    printf '%s\n' std __gnu_cxx testing
} | grep -E '^[A-Za-z_][A-Za-z0-9_]+$' | sort -u >"$names"

{
    cat "$names"
    # Qualified names, as a frame shows them ("GameField::SwapCells").
    xargs -a "$code_files" grep -ohE '\b([A-Za-z_][A-Za-z0-9_]*::)+~?[A-Za-z_][A-Za-z0-9_]*' | sort -u
    # The repository's files and folders, as the frames' file names show them.
    find "$root" -path "$root/.git" -prune -o -path "$build" -prune -o -print
    # The modules the build makes, in the build folder.
    echo "$build/"
    find "$root" -name CMakeLists.txt -not -path "$build/*" -print0 | xargs -0 cat |
        grep -ohE '(add_executable|add_library|velmora_add_tests)\((NAME[[:space:]]+)?[A-Za-z0-9_.+-]+' |
        sed -E 's/.*[([:space:]]([A-Za-z0-9_.+-]+)$/\1/' |
        while IFS= read -r target; do
            echo "$build/$target"
            echo "$build/lib$target.so"
            echo "$build/lib$target.a"
        done
    # The compiler's headers (the standard library's frames in our programs).
    for dir in "${include_dirs[@]}"; do
        echo "$dir/bits/unique_ptr.h"
    done
    # The frames under every leak: the allocator, the program's start, the
    # test framework's runner.
    printf '%s\n' 'operator new(unsigned long)' 'operator new[](unsigned long)' malloc calloc realloc \
        __interceptor_malloc main __libc_start_main __libc_start_call_main _start \
        'testing::Test::Run()' 'testing::internal::HandleExceptionsInMethodIfSupported'
} >"$candidates"

# A suppression's text as an extended regular expression that matches at
# least what LeakSanitizer's matcher matches.
to_regex() {
    local pattern="$1" anchored=""
    if [ "${pattern:0:1}" = "^" ]; then
        anchored="^"
        pattern="${pattern:1}"
    fi
    local end=""
    if [[ "$pattern" == *'$'* ]]; then
        pattern="${pattern%%\$*}"
        end='$'
    fi
    # Escape what ERE reads as special, then "*" stands for any text.
    pattern="$(sed -E 's/[][\.^$+?(){}|\\]/\\&/g; s/\*/.*/g' <<<"$pattern")"
    printf '%s%s%s' "$anchored" "$pattern" "$end"
}

failed=0
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
    line_number=$((line_number + 1))
    # Comments and blank lines, as LeakSanitizer skips them.
    trimmed="$(sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//' <<<"$line")"
    [ -z "$trimmed" ] && continue
    [ "${trimmed:0:1}" = "#" ] && continue
    case "$trimmed" in
    leak:*) ;;
    *) continue ;;
    esac
    pattern="${trimmed#leak:}"
    pattern="$(sed -E 's/^[[:space:]]+//' <<<"$pattern")"
    where="$list:$line_number: \"$trimmed\""
    if [ -z "$(tr -d '*^$' <<<"$pattern")" ]; then
        echo "$where matches every frame of every leak"
        failed=1
        continue
    fi
    regex="$(to_regex "$pattern")"
    hit="$(grep -m1 -E -- "$regex" "$candidates" || true)"
    if [ -n "$hit" ]; then
        echo "$where matches \"$hit\", a frame of ours or one under every leak"
        failed=1
        continue
    fi
    for word in $(grep -oE '[A-Za-z_][A-Za-z0-9_]+' <<<"$pattern"); do
        if grep -qxF -- "$word" "$names"; then
            echo "$where names \"$word\", a name of ours or one in every stack"
            failed=1
            break
        fi
    done
done <"$list"

if [ "$failed" -ne 0 ]; then
    echo "Name the library's own allocating function or module instead (see the list's header)."
    exit 1
fi
echo "$list: every line names only a library's own allocations"
