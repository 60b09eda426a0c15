#!/usr/bin/env bash
# Counts the automatic run's instructions step by step under callgrind at COPIES and 10 x COPIES
# copies of the demo closing (default 1,000), both runs at once, and prints each step's count at
# both sizes and their ratio, then the whole run's. Instructions do not depend on the machine's
# load, so the ratios hold on a busy machine; 10,000 copies take about an hour.
#     bench/auto1835/instructions.sh [copies] [build dir]
set -euo pipefail
copies="${1:-1000}"
build="${2:-build}"
bench="$build/bench/auto1835/bench_auto1835"
[ -x "$bench" ] || { echo "no $bench: build with -DXJV_BUILD_BENCH=ON" >&2; exit 2; }
out="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$out"' EXIT
pids=()
for n in "$copies" $((copies * 10)); do
  mkdir -p "$out/$n"
  valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
    --callgrind-out-file="$out/$n/cg.out" "$bench" --steps "$n" >"$out/$n/log" 2>&1 &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=$?; done
[ "$status" = 0 ] || { echo "a run failed:" >&2; tail -5 "$out"/*/log >&2; exit 1; }
# Each step's dump: "desc: Trigger: Client Request: step-<copies>-<nn> <name>" and "totals: <Ir>".
for n in "$copies" $((copies * 10)); do
  for f in "$out/$n"/cg.out*; do
    awk -v n="$n" '/^desc: Trigger: Client Request: step-/ { sub(/^desc: Trigger: Client Request: step-[0-9]+-/, ""); s = $0 }
                   /^(totals|summary):/ { t = $2 }
                   END { if (s != "") print n "\t" s "\t" t }' "$f"
  done
done | sort -t$'\t' -k2,2 | awk -F'\t' -v small="$copies" '
  { step = $2; if (!(step in seen)) { seen[step] = 1; order[++n] = step }
    if ($1 == small) a[step] = $3; else b[step] = $3 }
  END {
    printf "%-36s %14s %14s %7s\n", "step (instructions)", small " copies", small * 10 " copies", "ratio"
    for (i = 1; i <= n; ++i) {
      s = order[i]; ta += a[s]; tb += b[s]
      printf "%-36s %13.1fM %13.1fM %6.2fx\n", s, a[s] / 1e6, b[s] / 1e6, (a[s] > 0 ? b[s] / a[s] : 0)
    }
    printf "%-36s %13.1fM %13.1fM %6.2fx\n", "whole run", ta / 1e6, tb / 1e6, (ta > 0 ? tb / ta : 0)
  }'
