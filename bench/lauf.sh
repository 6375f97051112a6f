#!/usr/bin/env bash
# Throughput benchmark for the console game, not a test: it prints figures and judges nothing
# except the exit status of each run.
#
#   bench/lauf.sh [path/to/tauschhandel]     (default: build-bench/tauschhandel, built if missing)
#
# 1. "Ungueltige Wahl": a name line and then one million lines "5", which no menu accepts, so
#    the trader menu is shown again and again. Measures wall time and screens per second, with
#    stdin from a file and stdout to /dev/null, and counts read and write system calls: one
#    write per screen is expected, and stdin read in chunks of 65536 bytes.
# 2. "Echter Handel": about 200000 trades with all four traders, from a fixed input that stays
#    valid whatever the gambler answers. Measures screens per second and writes per screen and
#    shows what one untimed run did with the inventory (sizes, real trades, cancellations).
#
# 3. "Instruktionen pro Zug": what one trader-menu turn costs in user space, counted by
#    callgrind (valgrind), not timed: the instructions of a run with 20000 lines "5" minus
#    those of a run with 10000, divided by 10000, so that start-up and exit cancel out. The
#    count is the same on every run of the same binary, however busy the machine is. Skipped
#    where valgrind is not installed.
#
# One screen is one menu or prompt the game writes: "Spielername: ", every trader menu and
# every item menu.
#
# Counting: strace -f -c -e trace=read,write stops the game at every traced call, which costs
# about 0.2 ms per call here, so it runs on a shorter slice of each input (STRACE_ZEILEN and
# STRACE_HANDEL below). The full-size inputs are counted with perf's syscall tracepoints when
# perf can use them, and the sizes of all reads of stdin come from strace --seccomp-bpf, which
# stops only at reads.
#
# The trade input: the game only grows the inventory when a Fliegenpilz goes to the dwarf or
# the wizard, and a Fliegenpilz only comes from the gambler, who keeps 0, 1 or 2 new items with
# odds 1/3, 4/9, 2/9 (8/9 on average) for the one he takes. A trade naming an entry the
# inventory does not have just cancels. So the cycle below
#   - never offers the gambler entry 1: the inventory can never become empty, and the dwarf,
#     wizard and official, always offered entry 1, trade for real in every cycle;
#   - offers him entry 2 once a cycle; his new items go to the back, and by the time a new
#     Fliegenpilz has moved to the front the dwarf or the wizard gets it most of the time;
#   - offers him entry 30 thirteen times a cycle, which only trades once the inventory has 30
#     or more entries and then takes most items before they reach the front, more than the
#     dwarf and wizard add: the expected size change per cycle is clearly negative above 30 and
#     slightly positive below, so a lively inventory stays around 30 (rarely beyond 100).
# Even perfect play gets the inventory growing only about 3 times in 10 (it is 29% in a
# simulation): from [Stein, Stein] most games lose the second item before a Fliegenpilz turns
# up, and a single Stein or Trank can never grow again without risking the empty inventory.
# Such a run goes on with one item: the dwarf, wizard and official still trade, the gambler's
# item menus cancel, and with its short screens it runs two to four times as fast. A lively
# run can also still fall back to one item later. The input cannot choose which way a run
# goes; the report says which way the untimed run went, and the wall times show it for the
# timed ones.

set -euo pipefail
export LC_ALL=C

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $# -ge 1 ]]; then
  BIN=$1
  [[ $BIN = /* ]] || BIN=$PWD/$BIN
else
  BIN=$ROOT/build-bench/tauschhandel
fi

UNGUELTIG_ZEILEN=1000000  # lines "5" in benchmark 1
HANDEL=200000             # trades in benchmark 2 (a whole number of cycles)
STRACE_ZEILEN=50000       # lines "5" in the strace slice of benchmark 1
STRACE_HANDEL=10000       # trades in the strace slice of benchmark 2
ZUEGE_KURZ=10000          # lines "5" in the shorter callgrind run of benchmark 3
ZUEGE_LANG=20000          # ... and in the longer one
ZIEL_PRO_ZUG=2500         # the most instructions a trader-menu turn should cost
WIEDERHOLUNGEN=3          # timed runs per benchmark
NAME=Bench

# trader:entry pairs, see above
ZYKLUS="4:2 1:1 3:1 2:1 1:1 3:1 2:1"
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13; do ZYKLUS+=" 4:30"; done

if [[ ! -x $BIN ]]; then
  echo "building $BIN ..."
  (cd "$ROOT" && cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAUSCHHANDEL_TESTS=OFF \
      >/dev/null && cmake --build build-bench -j >/dev/null)
  [[ -x $BIN ]] || { echo "no executable at $BIN" >&2; exit 1; }
fi

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Runs the game on file $1 with stdout to $2 and prints the wall time in seconds.
zeit() {
  local t0 t1 rc=0
  t0=$EPOCHREALTIME
  "$BIN" <"$1" >"$2" || rc=$?
  t1=$EPOCHREALTIME
  if [[ $rc -ne 0 ]]; then echo "exit status $rc on $1" >&2; exit 1; fi
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }'
}

# Timed runs on file $1 with $2 screens: prints one line of times and throughput.
messe() {
  local t zeiten=()
  for ((i = 0; i < WIEDERHOLUNGEN; ++i)); do
    t=$(zeit "$1" /dev/null)
    zeiten+=("$t")
  done
  printf '%s\n' "${zeiten[@]}" | sort -n | awk -v s="$2" '
    { t[NR] = $1; alle = alle (NR > 1 ? ", " : "") $1 " s" }
    END { m = t[int((NR + 1) / 2)]
          printf "  wall time:        %s (median %.3f s)\n", alle, m
          printf "  screens/s:        %.0f (median run), %.0f (fastest)\n", s / m, s / t[1] }'
}

# strace -f -c -e trace=read,write on file $1 (a slice with $2 screens).
strace_scheibe() {
  if ! command -v strace >/dev/null; then
    echo "  strace:           not installed, skipped"
    return
  fi
  local rc=0
  strace -f -c -e trace=read,write -o "$TMP/c.txt" "$BIN" <"$1" >/dev/null || rc=$?
  [[ $rc -eq 0 ]] || { echo "  strace:           failed (status $rc), skipped"; return; }
  awk -v s="$2" -v z="$3" '
    $NF == "read" { r = $4 } $NF == "write" { w = $4 }
    END { printf "  strace -c (slice): %s; %d screens: %d write, %d read (all fds); %.4f writes/screen\n",
                 z, s, w, r, w / s }' "$TMP/c.txt"
}

# Syscall counts of a whole run on file $1 with $2 screens, from perf tracepoints.
perf_zaehlung() {
  if ! command -v perf >/dev/null ||
     ! perf stat -x, -e syscalls:sys_enter_write true >/dev/null 2>&1; then
    echo "  perf (full run):  not usable here, skipped"
    return
  fi
  perf stat -x, -o "$TMP/p.txt" -e syscalls:sys_enter_write,syscalls:sys_enter_read \
    "$BIN" <"$1" >/dev/null
  awk -F, -v s="$2" '
    $3 == "syscalls:sys_enter_write" { w = $1 } $3 == "syscalls:sys_enter_read" { r = $1 }
    END { printf "  perf (full run):  %d write, %d read (all fds); %.4f writes/screen\n", w, r, w / s }' \
    "$TMP/p.txt"
}

# Sizes of all reads of fd 0 for a whole run on file $1.
lesegroessen() {
  if ! command -v strace >/dev/null; then
    echo "  stdin reads:      strace not installed, skipped"
    return
  fi
  if ! strace --seccomp-bpf -f -e trace=read -o "$TMP/r.txt" "$BIN" <"$1" >/dev/null 2>&1; then
    echo "  stdin reads:      strace --seccomp-bpf not usable, skipped"
    return
  fi
  sed -n 's/.*read(0, .*, \([0-9][0-9]*\)) *= *\(-\{0,1\}[0-9][0-9]*\).*/\1 \2/p' "$TMP/r.txt" |
    awk -v groesse="$(stat -c %s "$1")" '
      { n++; if ($1 == 65536) gefragt++; if ($2 == 65536) voll++; else rest = rest " " $2 }
      END { printf "  stdin reads:      %d reads of fd 0 for %d bytes, %d asked for 65536, %d got 65536, others:%s\n",
                   n, groesse, gefragt, voll, rest }'
  awk '/ read\(/ && !/ read\(0,/ { n++ } END { printf "                    (%d more reads on other fds: the loader)\n", n }' \
    "$TMP/r.txt"
}

echo "tauschhandel benchmark: $BIN"
echo

# --- 1. Ungueltige Wahl ------------------------------------------------------------------
fuenfen() { awk -v n="$1" -v name="$NAME" 'BEGIN { print name; for (i = 0; i < n; i++) print 5 }'; }
fuenfen "$UNGUELTIG_ZEILEN" >"$TMP/ungueltig.txt"
fuenfen "$STRACE_ZEILEN" >"$TMP/ungueltig_scheibe.txt"
# the name prompt, one trader menu per "5", and the one that meets the end of input
SCHIRME1=$((UNGUELTIG_ZEILEN + 2))

echo "1. Ungueltige Wahl: name + $UNGUELTIG_ZEILEN lines \"5\" ($SCHIRME1 screens)"
messe "$TMP/ungueltig.txt" "$SCHIRME1"
strace_scheibe "$TMP/ungueltig_scheibe.txt" $((STRACE_ZEILEN + 2)) "name + $STRACE_ZEILEN lines \"5\""
perf_zaehlung "$TMP/ungueltig.txt" "$SCHIRME1"
lesegroessen "$TMP/ungueltig.txt"
echo

# --- 2. Echter Handel --------------------------------------------------------------------
erzeuge() {  # $1 trades, $2 = 1 to end with "0"
  awk -v z="$ZYKLUS" -v n="$1" -v ende="$2" -v name="$NAME" 'BEGIN {
    print name; L = split(z, a, " ")
    for (i = 0; i < n; i++) { split(a[i % L + 1], p, ":"); print p[1]; print p[2] }
    if (ende) print 0 }'
}
erzeuge "$HANDEL" 1 >"$TMP/handel.txt"
erzeuge "$STRACE_HANDEL" 0 >"$TMP/handel_scheibe.txt"
# the name prompt, a trader menu and an item menu per trade, and the menu that reads "0"
SCHIRME2=$((2 * HANDEL + 2))

echo "2. Echter Handel: $HANDEL trades, cycle of $(wc -w <<<"$ZYKLUS") (trader:entry) $ZYKLUS"
echo "   ($SCHIRME2 screens)"
messe "$TMP/handel.txt" "$SCHIRME2"
strace_scheibe "$TMP/handel_scheibe.txt" $((2 * STRACE_HANDEL + 2)) "first $STRACE_HANDEL trades"
perf_zaehlung "$TMP/handel.txt" "$SCHIRME2"

# One more run, untimed, with the output kept: the inventory size is read off the headers
# "Spieler: <name>: [...]" (one before each trade, one at the end).
zeit "$TMP/handel.txt" "$TMP/handel_aus.txt" >/dev/null
grep -ao "Spieler: $NAME: \[[^]]*\]" "$TMP/handel_aus.txt" |
  awk -v z="$ZYKLUS" -v n="$HANDEL" '
    BEGIN { L = split(z, a, " "); min = 1e9; split("dwarf official wizard gambler", wer, " ") }
    { g = ($0 ~ /\[\]$/) ? 0 : gsub(/, /, "&") + 1
      if (NR <= n) {
        split(a[(NR - 1) % L + 1], p, ":")
        if (p[2] <= g) echt[p[1]]++; else ab[p[1]]++
        if (g > 1) letzte = NR
      }
      if (g < min) min = g; if (g > max) max = g; summe += g; zuletzt = g }
    END {
      if (NR != n + 1) printf "  WARNING: %d headers, expected %d\n", NR, n + 1
      printf "  untimed run:      final inventory size %d; size over the run min %d, max %d, mean %.1f\n",
             zuletzt, min, max, summe / NR
      printf "                    real trades / cancelled item menus:"
      for (h = 1; h <= 4; h++) printf " %s %d/%d", wer[h], echt[h], ab[h]
      printf "\n"
      if (zuletzt <= 1)
        printf "                    stuck with one item: more than one for the last time before trade %d of %d\n", letzte, n
    }'

# --- 3. Instruktionen pro Zug ------------------------------------------------------------
echo
echo "3. Instruktionen pro Zug: callgrind, (name + $ZUEGE_LANG lines \"5\") - (name + $ZUEGE_KURZ), per turn"
# Instructions callgrind counts for a whole run on file $1.
instruktionen() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$BIN" <"$1" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }'
}
if command -v valgrind >/dev/null; then
  fuenfen "$ZUEGE_KURZ" >"$TMP/zuege_kurz.txt"
  fuenfen "$ZUEGE_LANG" >"$TMP/zuege_lang.txt"
  kurz=$(instruktionen "$TMP/zuege_kurz.txt")
  lang=$(instruktionen "$TMP/zuege_lang.txt")
  awk -v k="$kurz" -v l="$lang" -v n=$((ZUEGE_LANG - ZUEGE_KURZ)) -v ziel="$ZIEL_PRO_ZUG" 'BEGIN {
    pro = (l - k) / n
    printf "  instructions:     %d and %d in all; %.0f per trader-menu turn (goal: at most %d, %s)\n",
           k, l, pro, ziel, pro <= ziel ? "met" : "NOT met" }'
else
  echo "  valgrind:         not installed, skipped"
fi
