#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
cmake --build "$root/build-test" --parallel "$jobs"
cd "$root/build-test"
# The GL driver keeps the shaders it compiled for the next program that
# starts; here in the build folder, not in the home folder's cache.
export MESA_SHADER_CACHE_DIR="$root/build-test/mesa-shader-cache"
ctest --output-on-failure --parallel "$jobs" --timeout 600
