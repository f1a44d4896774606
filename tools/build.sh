#!/usr/bin/env bash
# build.sh PRESET: installs the packages that are missing, then builds build/PRESET.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

missing=()
for package in $(sed 's/#.*//' packages.txt); do
  [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -cx installed) != 0 ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
fi

[[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level WARNING
ninja -C "build/$1" -j "$(nproc)"
