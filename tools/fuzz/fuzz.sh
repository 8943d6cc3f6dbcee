#!/usr/bin/env bash
# usage: fuzz.sh SECONDS [READER...]
# Fuzzes the readers, three at a time, with the build of the `fuzz` preset. Fails if anything is found.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# What `find` is asked for each reader's seeds.
declare -A seeds=(
  [picture]="build/assets -name *.png -size -8k"
  [layout]="build/assets -name *.csb"
  [skeleton]="build/assets -name skeleton.json"
  [atlas]="build/assets -name *.atlas"
  [armature]="build/assets -name *.ExportJson"
  [particles]="build/assets/particle -name *.plist"
  [colours]="build/assets -name color.plist"
  [table]="build/assets -name *.csv"
  [script]="tests/journeys -name *.play"
  [recipe]="art -name *.recipe.json"
)
# Short inputs run many times faster. Seeds are cut to this many bytes too.
declare -A longest=([script]=200 [colours]=1000 [table]=2000 [recipe]=4000)

export LP_NUM_THREADS=0 # for so few pixels, the threads of software GL cost more than they give

fuzz_one() {
  local reader=$1 folder=build/fuzz/runs/$1 query inputs
  read -ra query <<<"${seeds[$reader]}"
  # A build that takes its assets from another has them through a link.
  inputs=$(find -L "${query[@]}" && find tests/fuzz/cases -path "*/$reader/*")
  mkdir -p "$folder/corpus"
  # Leaks are looked for once, at the exit: looking after each input takes nearly all the time.
  if FUZZ_READER=$reader FUZZ_FOLDER=$folder/work nice -n 5 build/fuzz/fuzz "$folder/corpus" \
    -seed_inputs="${inputs//$'\n'/,}" -artifact_prefix="$folder/" -max_total_time="$seconds" \
    -max_len="${longest[$reader]:-10000}" -entropic_scale_per_exec_time=1 \
    -timeout=20 -detect_leaks=0 -malloc_limit_mb=128 >"$folder/log" 2>&1; then
    echo "$reader: $(grep '^Done' "$folder/log")"
  else
    echo "$reader: FAILED, see $folder/log"
    return 1
  fi
}

seconds=$1
readers=("${@:2}")
((${#readers[@]})) || readers=("${!seeds[@]}")
if ((${#readers[@]} == 1)); then
  [[ -v "seeds[${readers[0]}]" ]] || { echo "The readers are: ${!seeds[*]}" >&2 && exit 2; }
  fuzz_one "${readers[0]}"
else
  printf '%s\n' "${readers[@]}" | xargs -n 1 -P 3 tools/fuzz/fuzz.sh "$seconds"
fi
