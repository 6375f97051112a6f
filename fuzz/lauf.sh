#!/usr/bin/env bash
# Runs every fuzz target of a build directory configured with -DTAUSCHHANDEL_FUZZ=ON for the given
# number of seconds each. The targets run side by side, so the whole run takes about that long
# too. Exits non-zero if any target finds a fault; the input that caused it is kept in
# <build>/fuzz-funde/.
#
#   fuzz/lauf.sh <build-dir> [seconds-per-target, default 20]

set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 <build-dir> [seconds-per-target]" >&2
  exit 2
fi
build=$1
sekunden=${2:-20}
if ! [[ $sekunden =~ ^[1-9][0-9]*$ ]]; then
  echo "$0: seconds must be a positive whole number, not '$sekunden'" >&2
  exit 2
fi

ziele=(fuzz_zeilenleser fuzz_zahl)
for ziel in "${ziele[@]}"; do
  if [[ ! -x $build/fuzz/$ziel ]]; then
    echo "$0: $build/fuzz/$ziel is missing; configure with -DTAUSCHHANDEL_FUZZ=ON and build" >&2
    exit 2
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
funde=$build/fuzz-funde
mkdir -p "$funde"

# Seeds for fuzz_zeilenleser start with the buffer size byte, the schedule length byte and the
# schedule (0xF0 and above: a failed read); the rest is the stream.
mkdir -p "$tmp/saat_zeilenleser" "$tmp/saat_zahl"
s=$tmp/saat_zeilenleser
printf '12\n' >"$s/1"
printf '\r\n' >"$s/2"
printf '\x03\x02\x01\xf0a\r\nb\rc\n\r\nd' >"$s/3"
printf '\x00\x00\x00\r\n\r\r\n\n' >"$s/4"
printf '\x07\x03\x05\xff\x02lang\x00e Zeile\rzwei\r' >"$s/5"
printf '\x3f\x00\x3fohne Ende' >"$s/6"
s=$tmp/saat_zahl
n=0
for text in 12 0x1f 0X1F '#7f' 017 -0 +5 0 2147483647 -2147483648 2147483648 0x7fffffff \
    -0x80000000 017777777777 -020000000000 '+-1' 0x 08 '12\n' '\r\n'; do
  n=$((n + 1))
  printf -- "$text" >"$s/$n"
done

export UBSAN_OPTIONS=${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1
einzelzeit=$((sekunden < 10 ? sekunden : 10))

declare -A pids
for ziel in "${ziele[@]}"; do
  saat=$tmp/saat_${ziel#fuzz_}
  mkdir -p "$tmp/korpus_$ziel"
  "$build/fuzz/$ziel" "$tmp/korpus_$ziel" "$saat" \
    -max_total_time="$sekunden" -print_final_stats=0 -timeout="$einzelzeit" \
    -artifact_prefix="$funde/$ziel-" >"$tmp/$ziel.log" 2>&1 &
  pids[$ziel]=$!
done

fehler=0
for ziel in "${ziele[@]}"; do
  rc=0
  wait "${pids[$ziel]}" || rc=$?
  if [[ $rc -eq 0 ]]; then
    zusammenfassung=$(grep -E '^Done [0-9]+ runs' "$tmp/$ziel.log" | tail -n 1 || true)
    echo "$ziel: ok (${zusammenfassung:-no summary})"
  else
    fehler=1
    echo "$ziel: FAULT FOUND (exit $rc), log:" >&2
    tail -n 60 "$tmp/$ziel.log" >&2
  fi
done
exit "$fehler"
