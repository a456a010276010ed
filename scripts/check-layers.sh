#!/usr/bin/env bash
# Layers include downward only: engine < gui < game < app. Every source and
# header under engine/, gui/ and game/ (their tests included) is searched for
# an include of a higher layer; each one found is printed as
# "file:line: <layer> includes <higher layer>: <the line>" and the check fails.
# Usage: check-layers.sh [source folder]   (default: this checkout)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

found=0
# check <layer> <higher layers...>
check() {
    local layer="$1"
    shift
    [ -d "$layer" ] || return 0
    local higher
    higher="$(IFS='|'; echo "$*")"
    local hits
    hits="$(grep -rnE --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.inl' \
        "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\.\./)*($higher)/" "$layer" || true)"
    [ -n "$hits" ] || return 0
    found=1
    while IFS= read -r hit; do
        local file="${hit%%:*}"
        local rest="${hit#*:}"
        local line="${rest%%:*}"
        local text="${rest#*:}"
        local target
        target="$(sed -E "s|^[^\"<]*[\"<](\.\./)*([a-z_]+)/.*|\2|" <<<"$text")"
        echo "$file:$line: $layer includes $target: $text"
    done <<<"$hits"
}

check engine gui game app
check gui game app
check game app

if [ "$found" -ne 0 ]; then
    echo "Layers include downward only (engine < gui < game < app)." >&2
    exit 1
fi
echo "Every include of engine/, gui/ and game/ goes downward."
