#!/usr/bin/env bash
# Lets the monkey loose from every screen and step until it has played so many frames. See docs/playtest.md.
set -euo pipefail

usage="usage: $0 PLAYTEST FRAMES [JOBS [FIRST_SEED]]"
playtest=$(realpath "${1:?$usage}")
frames=${2:?$usage}
jobs=${3:-3}
first_seed=${4:-1}

starts=$(realpath "$(dirname "$0")/../../tests/journeys/starts")
out=$(dirname "$playtest")/soak
rounds=6
round_frames=1500
run_frames=$((rounds * round_frames))
runs=$(((frames + run_frames - 1) / run_frames))

pick() {
  local choices=("${@:2}")
  echo "${choices[$1 % ${#choices[@]}]}"
}

# The seed decides everything about a run, so that one can be repeated alone. Its folder is kept only if it fails.
play() {
  local seed=$1 folder=$out/$1 start flags verdict=ok
  start=$(pick "$seed" "$starts"/*.play)
  flags=(--fast --seed "$seed" --size "$(pick "$seed" 640x960 720x1600 768x1024)"
    --ads "$(pick $((seed / 3)) fail silent open)" --permission "$(pick $((seed % 5)) grant refuse)")
  rm -rf "$folder" && mkdir -p "$folder"
  {
    echo "include $start"
    for ((round = 0; round < rounds; ++round)); do printf 'monkey %d\nsettle\n' "$round_frames"; done
    echo map
  } >"$folder/run.play"
  if ! "$playtest" "$folder/run.play" --out "$folder" "${flags[@]}" >"$folder/trace" 2>"$folder/errors" ||
    grep -E '^[0-9.]+ (missing|log Assert failed)' "$folder/trace" >>"$folder/errors"; then
    verdict="FAILED, see $folder:"
  fi
  echo "$verdict $(basename "$start" .play) ${flags[*]}"
  [[ $verdict == ok ]] && rm -rf "$folder"
}

export LP_NUM_THREADS=0  # software GL draws too little here to gain from threads
# The runs are judged as the tests are, under the same sanitizer settings.
while IFS= read -r setting; do
  if [[ $setting == [A-Z]* ]]; then export "${setting?}"; fi
done <"$(dirname "$0")/../../cmake/sanitizers.env"
export -f pick play
export playtest starts out rounds round_frames
mkdir -p "$out"
seq "$first_seed" $((first_seed + runs - 1)) | xargs -P "$jobs" -n 1 bash -c 'play "$1"' play | tee "$out/runs" || true
passed=$(grep -c ^ok "$out/runs" || true)
echo "$passed of $runs runs passed, with $((passed * run_frames)) frames of the monkey, in $SECONDS s"
((passed == runs))
