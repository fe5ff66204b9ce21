#!/usr/bin/env bash
# Builds the game's music and sound effects into Assets/Sounds with sox.
#
# Everything is synthesised from scratch: plucked strings, sine "bells", soft
# triangle pads and a little reverb. sox runs with -R so that the noise behind
# the plucked strings is seeded the same way every time and regenerating gives
# the same clips. Work happens at 44.1 kHz in 32-bit float and is only reduced
# to 16-bit at the very end, so the many quiet layers keep their detail.
#
# Usage: tools/make_sounds.sh [output-dir]   (default: Assets/Sounds)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/Assets/Sounds}"
RATE=44100
MUSIC_RATE=22050
FLOAT=(-e floating-point -b 32)

ensure_sox() {
  if ! command -v sox >/dev/null 2>&1; then
    apt-get install -y sox || { apt-get update && apt-get install -y sox; }
  fi
  if ! sox -h 2>/dev/null | grep -qw vorbis; then
    apt-get install -y libsox-fmt-all || { apt-get update && apt-get install -y libsox-fmt-all; }
  fi
}

calc() { awk "BEGIN { printf \"%.4f\", $* }"; }

# sox quietly and repeatably; warnings still show.
sx() { sox -R -V2 "$@"; }

# --- instruments -------------------------------------------------------------
# Each writes one float WAV that starts with START seconds of silence, so a
# whole bar can be mixed in one go. Pitches are semitones from A4 (440 Hz).

# A struck bell: a long-ringing fundamental plus brighter overtones that die
# away quickly, which is what makes it sound struck rather than held.
bell() { # out_prefix start ring semitone volume
  local out=$1 start=$2 ring=$3 semi=$4 vol=$5
  sx -r $RATE -n "${FLOAT[@]}" "$out.a.wav" synth "$ring" sine "%$semi" \
    fade l 0.004 "$ring" "$ring" vol "$vol" pad "$start"
  local short
  short=$(calc "$ring * 0.35")
  sx -r $RATE -c 2 -n "${FLOAT[@]}" "$out.b.wav" \
    synth "$short" sine "%$((semi + 12))" sine "%$((semi + 19))" remix 1v0.3,2v0.12 \
    fade l 0.002 "$short" "$short" vol "$vol" pad "$start"
  echo "$out.a.wav" "$out.b.wav"
}

# A plucked string, softened with a low-pass so high notes do not bite.
pluck() { # out start ring semitone volume
  local out=$1 start=$2 ring=$3 semi=$4 vol=$5
  sx -r $RATE -n "${FLOAT[@]}" "$out" synth "$ring" pluck "%$semi" \
    lowpass 3200 fade q 0.002 "$ring" "$(calc "$ring * 0.6")" vol "$vol" pad "$start"
  echo "$out"
}

# A warm held chord: each note a triangle with a slightly detuned sine beside
# it for a gentle chorus, swelling in and fading out.
pad_chord() { # out start length volume semitone...
  local out=$1 start=$2 len=$3 vol=$4
  shift 4
  local waves=() n=0 semi
  for semi in "$@"; do
    waves+=(triangle "%$semi" sine "%$(calc "$semi + 0.06")")
    n=$((n + 2))
  done
  sx -r $RATE -c $n -n "${FLOAT[@]}" "$out" synth "$len" "${waves[@]}" remix - \
    lowpass 1400 fade h "$(calc "$len * 0.3")" "$len" "$(calc "$len * 0.55")" \
    vol "$vol" pad "$start"
  echo "$out"
}

# A round bass note: a sine with a touch of its octave so it still carries on
# small speakers.
bass() { # out start ring semitone volume
  local out=$1 start=$2 ring=$3 semi=$4 vol=$5
  sx -r $RATE -c 2 -n "${FLOAT[@]}" "$out" synth "$ring" sine "%$semi" sine "%$((semi + 12))" \
    remix 1v0.8,2v0.25 fade q 0.01 "$ring" "$(calc "$ring * 0.8")" vol "$vol" pad "$start"
  echo "$out"
}

# Mixes float WAVs at unit gain (sox would otherwise divide by their count).
mix() { # out in...
  local out=$1
  shift
  if [ $# -eq 1 ]; then
    cp "$1" "$out"
    return
  fi
  local args=() f
  for f in "$@"; do args+=(-v 1 "$f"); done
  sx -m "${args[@]}" "${FLOAT[@]}" "$out"
}

# Writes the final 16-bit mono clip, peaking at -3 dBFS. The effects get
# headroom first so reverb cannot clip.
finish() { # in out rate [extra effects...]
  local in=$1 out=$2 rate=$3
  shift 3
  sx "$in" "${FLOAT[@]}" "$in.fx.wav" gain -n -10 "$@" rate -v "$rate"
  sx "$in.fx.wav" -b 16 -c 1 "$out" gain -n -3
}

# How loud a clip sounds, in dB: the RMS level of its first 0.4 s, where a
# short effect has its body; the ringing tail after it would only dilute the
# measure.
loudness() { # file
  sox "$1" -n trim 0 0.4 stats 2>&1 | awk '/RMS lev dB/ { print $4 }'
}

# Like finish, but levels the clip to TARGET dB of loudness instead of to a
# peak, so that effects played one after another sound equally loud; the peak
# is kept under -1 dBFS all the same.
finish_matched() { # in out rate target [extra effects...]
  local in=$1 out=$2 rate=$3 target=$4
  shift 4
  sx "$in" "${FLOAT[@]}" -c 1 "$in.fx.wav" gain -n -10 "$@" rate -v "$rate"
  local level peak gain
  level=$(loudness "$in.fx.wav")
  peak=$(sox "$in.fx.wav" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
  gain=$(awk -v t="$target" -v l="$level" -v p="$peak" \
    'BEGIN { g = t - l; if (p + g > -1) g = -1 - p; printf "%.2f", g }')
  sx "$in.fx.wav" -b 16 -c 1 "$out" gain "$gain"
}

# Loudness of the effects; the click sits well under the rest, as a tap
# should under a fanfare.
EFFECT_LOUDNESS=-18
CLICK_LOUDNESS=-26

# --- background music ---------------------------------------------------------
# C major, 80 bpm, twelve bars of C - G - Am - F played three times: first with
# long bell notes over the arpeggio, then two different melodies. The ringing
# that spills past the last bar is folded back onto the start, so the end runs
# into the beginning exactly as it would if the piece were played on and on.

BEAT=0.75
BAR=3.0
BARS=12

# Per chord: bass, pad notes, and the five notes the arpeggio walks through.
chord_bass() { case $1 in C) echo -21 ;; G) echo -26 ;; Am) echo -24 ;; F) echo -28 ;; esac; }
chord_pad() { case $1 in C) echo -9 -5 -2 ;; G) echo -10 -7 -2 ;; Am) echo -9 -5 0 ;; F) echo -9 -4 0 ;; esac; }
chord_arp() { case $1 in C) echo -9 -2 3 7 10 ;; G) echo -14 -7 -2 2 5 ;; Am) echo -12 -5 0 3 7 ;; F) echo -16 -9 -4 0 3 ;; esac; }
PROGRESSION=(C G Am F)
ARP_ORDER=(0 1 2 3 4 3 2 1)

# Melody per bar as "beat:semitone:beats" triples.
MELODY=(
  "0:7:4" "0:5:4" "0:7:4" "0:8:4"
  "0:7:2 2:10:1 3:7:1" "0:5:2 2:2:1 3:5:1" "0:3:2 2:7:1 3:12:1" "0:12:3 3:10:1"
  "0:7:1 1:10:1 2:15:2" "0:14:1 1:10:1 2:5:2" "0:7:1 1:12:1 2:15:1 3:14:1" "0:12:2 2:8:1 3:10:1"
)

render_bar() { # index dir -> prints the bar's mixed file
  local i=$1 dir=$2
  local chord=${PROGRESSION[$((i % 4))]}
  local files=() n=0 step semi
  read -ra arp <<<"$(chord_arp "$chord")"
  for step in "${!ARP_ORDER[@]}"; do
    semi=${arp[${ARP_ORDER[$step]}]}
    files+=("$(pluck "$dir/p$step.wav" "$(calc "$step * $BEAT / 2")" 1.8 "$semi" 0.26)")
  done
  # shellcheck disable=SC2046
  files+=("$(pad_chord "$dir/pad.wav" 0 "$(calc "$BAR + 1.2")" 0.2 $(chord_pad "$chord"))")
  local root
  root=$(chord_bass "$chord")
  files+=("$(bass "$dir/b0.wav" 0 2.2 "$root" 0.14)")
  files+=("$(bass "$dir/b1.wav" "$(calc "2 * $BEAT")" 1.6 "$root" 0.10)")
  local note beat beats
  for note in ${MELODY[$i]}; do
    IFS=: read -r beat semi beats <<<"$note"
    # shellcheck disable=SC2207
    files+=($(bell "$dir/m$n" "$(calc "$beat * $BEAT")" "$(calc "$beats * $BEAT + 1.6")" "$semi" 0.45))
    n=$((n + 1))
  done
  mix "$dir/bar.wav" "${files[@]}"
  echo "$dir/bar.wav"
}

make_background() {
  local work=$1 bars=() i dir
  for ((i = 0; i < BARS; i++)); do
    dir="$work/bar$i"
    mkdir -p "$dir"
    render_bar "$i" "$dir" >/dev/null
    sx "$dir/bar.wav" "${FLOAT[@]}" "$dir/placed.wav" pad "$(calc "$i * $BAR")"
    bars+=("$dir/placed.wav")
  done
  mix "$work/song.wav" "${bars[@]}"
  local length
  length=$(calc "$BARS * $BAR")
  sx "$work/song.wav" "${FLOAT[@]}" "$work/wet.wav" pad 0 3 reverb 35 50 70
  sx "$work/wet.wav" "${FLOAT[@]}" "$work/body.wav" trim 0 "$length"
  sx "$work/wet.wav" "${FLOAT[@]}" "$work/tail.wav" trim "$length"
  mix "$work/loop.wav" "$work/body.wav" "$work/tail.wav"
  # The fold must not change the length, or the loop point would drift.
  sx "$work/loop.wav" "${FLOAT[@]}" "$work/exact.wav" trim 0 "$length"
  finish "$work/exact.wav" "$work/background.wav" $MUSIC_RATE
  sx "$work/background.wav" -C 3 "$OUT/background.ogg"
}

# --- effects ------------------------------------------------------------------

# A soft tap: a quick downward pitch drop with a breath of noise on top.
make_ui_click() {
  local w=$1
  sx -r $RATE -n "${FLOAT[@]}" "$w/c1.wav" synth 0.06 sine 1500-500 \
    fade l 0.001 0.06 0.06 vol 0.8
  sx -r $RATE -n "${FLOAT[@]}" "$w/c2.wav" synth 0.012 pinknoise \
    highpass 2500 fade l 0.0005 0.012 0.012 vol 0.25
  mix "$w/click.wav" "$w/c1.wav" "$w/c2.wav"
  finish_matched "$w/click.wav" "$OUT/ui_click.wav" $RATE $CLICK_LOUDNESS lowpass 6000
}

# Three rising bell notes of a C major chord.
make_found_word() {
  local w=$1 files=()
  # shellcheck disable=SC2207
  files+=($(bell "$w/f0" 0.00 1.4 10 0.3) $(bell "$w/f1" 0.08 1.4 15 0.3) $(bell "$w/f2" 0.16 1.6 19 0.33))
  files+=("$(pluck "$w/fp.wav" 0.16 0.5 19 0.15)")
  mix "$w/found.wav" "${files[@]}"
  finish_matched "$w/found.wav" "$OUT/found_word.wav" $RATE $EFFECT_LOUDNESS \
    trim 0 0.55 reverb 20 50 40 fade q 0 0.55 0.12
}

# A soft two-step coin: two struck bells a fifth apart, the second ringing on,
# sine partials only so nothing buzzes.
make_get_coin() {
  local w=$1 files=()
  # shellcheck disable=SC2207
  files+=($(bell "$w/g0" 0.00 0.25 14 0.35) $(bell "$w/g1" 0.07 0.5 21 0.4))
  mix "$w/coin.wav" "${files[@]}"
  finish_matched "$w/coin.wav" "$OUT/get_coin.wav" $RATE $EFFECT_LOUDNESS \
    trim 0 0.5 reverb 15 50 30 fade q 0 0.5 0.2
}

# A rising C major arpeggio that lands on a full, ringing chord.
make_level_complete() {
  local w=$1 files=() i semi
  local run=(3 7 10 15)
  for i in "${!run[@]}"; do
    semi=${run[$i]}
    # shellcheck disable=SC2207
    files+=($(bell "$w/r$i" "$(calc "$i * 0.12")" 0.9 "$semi" 0.2))
    files+=("$(pluck "$w/rp$i.wav" "$(calc "$i * 0.12")" 0.6 "$semi" 0.16)")
  done
  for semi in 3 7 10 15 19; do
    # shellcheck disable=SC2207
    files+=($(bell "$w/c$semi" 0.52 2.6 "$semi" 0.12))
    files+=("$(pluck "$w/cp$semi.wav" 0.52 1.6 "$semi" 0.1)")
  done
  files+=("$(bass "$w/cb.wav" 0.52 1.7 -9 0.2)")
  files+=("$(pad_chord "$w/cpad.wav" 0.45 1.8 0.07 -9 -5 -2 3)")
  mix "$w/fanfare.wav" "${files[@]}"
  finish_matched "$w/fanfare.wav" "$OUT/level_complete.wav" $RATE $EFFECT_LOUDNESS \
    trim 0 2.3 reverb 30 50 60 fade q 0 2.3 0.6
}

main() {
  ensure_sox
  mkdir -p "$OUT"
  WORK="$(mktemp -d)"
  trap 'rm -rf "$WORK"' EXIT
  mkdir -p "$WORK/bg" "$WORK/fx"
  make_ui_click "$WORK/fx"
  make_found_word "$WORK/fx"
  make_get_coin "$WORK/fx"
  make_level_complete "$WORK/fx"
  make_background "$WORK/bg"
  local f
  for f in "$OUT"/*; do
    printf '%-20s %6s bytes  %s s\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(soxi -D "$f")"
  done
}

# Sourcing the file only defines the functions, handy for trying one sound.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then main "$@"; fi
