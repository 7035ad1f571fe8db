#!/bin/bash
# Writes FILE.br (brotli, best) and FILE.gz (gzip -9) beside each FILE of the browser build, all
# at once; a copy older than its file is made again.
#   web/precompress.sh DIR FILE...
set -euo pipefail
cd "$1"
shift
command -v brotli >/dev/null || { echo "precompress: brotli is missing (make web installs it)" >&2; exit 1; }
pids=()
for f in "$@"; do
  [ "$f.br" -nt "$f" ] || { brotli -q 11 -n -f -o "$f.br" "$f" & pids+=($!); }
  [ "$f.gz" -nt "$f" ] || { gzip -9 -n -c "$f" >"$f.gz.new" && mv "$f.gz.new" "$f.gz" & pids+=($!); }
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
exit $failed
