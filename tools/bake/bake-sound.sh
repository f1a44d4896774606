#!/usr/bin/env bash
# Bakes one ABC score into an Ogg clip: bake-sound.sh SOURCE.abc OUT.ogg
#
# A score carries its own settings as comment lines, all optional:
#   % bake: loop SECONDS     music: stereo, exactly this long, with what rings on folded onto the start
#   % bake: length SECONDS   an effect: cut to this length at most, fading over the second half
#   % bake: gain DB          louder or softer than the common level
#   % bake: effects CHAIN    sox effects applied to the raw instruments, such as "lowpass 3000 reverb 30"
set -euo pipefail
export LC_ALL=C SOX_OPTS=-V1 # errors only, so that the first line logged is the cause

[[ $# == 2 ]] || { echo "usage: ${0##*/} SOURCE.abc OUT.ogg" >&2; exit 2; }
score=$1 out=$2
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
music_level=-26  # dB RMS over the whole loop
effect_level=-15 # dB RMS over the loudest 50 ms
peak_ceiling=-2  # dB; leaves room for the encoder's overshoot

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/log

fail() { echo "$score: $1" >&2; exit 1; }
run() { "$@" >"$log" 2>&1 || fail "$1 failed: $(head -n 1 "$log")"; }
setting() { sed -n "s/^% bake: $1  *//p" "$score"; }
measured() { awk -v row="$1" 'index($0, row) == 1 { print $4 }' "$log"; }

[[ -r $score ]] || fail "cannot be read"
[[ -r $soundfont ]] || fail "needs the soundfont $soundfont"
bad=$(grep '^% bake:' "$score" | grep -Evm 1 ': ((loop|length|gain) +[-+]?[0-9.]+|effects .+)$') &&
  fail "bad setting: $bad"
loop=$(setting loop) length=$(setting length) gain=$(setting gain)
read -ra effects <<<"$(setting effects)"

# abc2midi reports a faulty score but still exits with success.
run abc2midi "$score" -o "$work/notes.mid"
bad=$(grep -Em 1 '^(Error|Warning)' "$log") && fail "$bad"
run fluidsynth -niq -R 0 -C 0 -g 0.4 -r 44100 -O float -F "$work/raw.wav" "$soundfont" "$work/notes.mid"

if [[ $loop ]]; then
  run sox "$work/raw.wav" "$work/wet.wav" pad 0 4 highpass 40 "${effects[@]}"
  run sox "$work/wet.wav" "$work/tail.wav" trim "$loop"
  run sox -m "$work/wet.wav" "$work/tail.wav" "$work/clip.wav" trim 0 "$loop"
  level=$music_level row="RMS lev dB"
else
  cut=()
  [[ $length ]] && cut=(fade h 0 "$length" "$(awk "BEGIN { print $length / 2 }")")
  run sox "$work/raw.wav" "$work/clip.wav" remix - pad 0 4 highpass 60 "${effects[@]}" rate 44100 norm -3 \
    silence 1 1s -50d "${cut[@]}" reverse silence 1 1s -50d fade h 0.01 reverse fade h 0.001
  level=$effect_level row="RMS Pk dB"
fi

run sox "$work/clip.wav" -n stats
rms=$(measured "$row") peak=$(measured "Pk lev dB")
[[ $rms == *[0-9] ]] || fail "makes no sound"
gain=$(awk "BEGIN { want = $level + (${gain:-0}) - ($rms); room = $peak_ceiling - ($peak)
                    print (want < room ? want : room) }")

run sox -R "$work/clip.wav" -C 4 "$work/clip.ogg" gain "$gain"
run mkdir -p "$(dirname "$out")"
run mv "$work/clip.ogg" "$out"
