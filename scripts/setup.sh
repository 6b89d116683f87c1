#!/usr/bin/env bash
# Installs everything Zelo needs on a fresh Debian machine (idempotent).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config python3 ccache
  nlohmann-json3-dev libfmt-dev libbrotli-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  emscripten nodejs npm node-acorn
  libwebkit2gtk-4.1-dev libgtk-3-dev xvfb xauth
  librsvg2-bin desktop-file-utils appstream hicolor-icon-theme file
  chromium
)
missing=()
for p in "${packages[@]}"; do
  # A Node.js from another source (with its own npm) satisfies these; Debian's
  # npm package would conflict with it.
  case "$p" in nodejs|npm) command -v "$p" >/dev/null 2>&1 && continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

if [ -f client/package.json ]; then
  (cd client && if [ -f package-lock.json ]; then npm ci --no-audit --no-fund; else npm install --no-audit --no-fund; fi)
fi
