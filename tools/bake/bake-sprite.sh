#!/bin/sh
# bake-sprite.sh SOURCE.svg OUT.png: draws one sprite at the density that its data-scale asks for.
set -e
scale=$(sed -n 's/.*data-scale="\([0-9.]*\)".*/\1/p' "$1" | head -n 1)
mkdir -p "$(dirname "$2")"
rsvg-convert --zoom "${scale:-1}" --output "$2" "$1"
