#!/usr/bin/env bash
# The main job: set up the machine, build, and run Zelo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
echo
./build/bin/zelo-engine show examples/hutao-homa.json
