#!/usr/bin/env bash
# Builds the Debian package of Tessaly: a Release build without tests in
# build-deb/, then `cpack -G DEB`. Prints the package's path at the end.
# Install it with: sudo apt install ./build-deb/tessaly_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${TESSALY_DEB_BUILD_DIR:-build-deb}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCHMARKS=OFF
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls -1 "$build"/tessaly_*.deb
