#!/usr/bin/env bash
# Captures every scene and the main dialogs headless with fixed seeds, one PNG each, so a change of the
# renderer can be compared picture by picture (hexfit-shotdiff OLD NEW).
# Usage: tools/shots/capture.sh HEXFIT_BINARY OUT_DIR
set -euo pipefail
game="$1"
out="$2"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name | arguments after --headless --seed 7 [| a run before it in the same data folder]
cases=(
  "title|--frames 2"
  "consent|--frames 150"
  "home|--tap AcceptButton,-"
  "settings|--tap AcceptButton,SettingsButton,-"
  "shop|--tap AcceptButton,ShopButton,-"
  "achievements|--tap AcceptButton,AchievementsButton,-"
  "worlds|--scene 1 --tap AcceptButton,-"
  "levels|--scene 2 --level 1:1 --tap AcceptButton,-"
  "room|--scene 2 --level 1:1 --tap ToRoomButton,-|--autoplay 1:1-1:3"
  "level|--level 1:1 --frames 240"
  "level_large|--level 4:53 --frames 240"
  "pause|--level 1:1 --tap PauseButton,-"
  "hints|--level 2:1 --tap HintButton,-"
)
for entry in "${cases[@]}"; do
  name="${entry%%|*}"
  rest="${entry#*|}"
  args="${rest%%|*}"
  before=""
  [ "$rest" != "$args" ] && before="${rest#*|}"
  data="$work/$name"
  mkdir -p "$data"
  # shellcheck disable=SC2086
  if [ -n "$before" ] && ! SDL_AUDIODRIVER=dummy "$game" --headless --seed 7 --data-dir "$data" $before \
      >/dev/null 2>&1; then
    echo "capture failed: $name (the run before it)" >&2
    exit 1
  fi
  # shellcheck disable=SC2086
  if ! SDL_AUDIODRIVER=dummy "$game" --headless --seed 7 --data-dir "$data" $args --screenshot "$out/$name.png" \
      >/dev/null 2>&1; then
    echo "capture failed: $name" >&2
    exit 1
  fi
done
echo "captured ${#cases[@]} pictures into $out"
