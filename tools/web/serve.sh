#!/usr/bin/env bash
# Serves build/web/site/ (made by tools/web/build.sh) on port 8080 (or the
# first argument) to this machine and the local network: open
# http://<this machine's address>:8080/ on a phone on the same network, or
# http://localhost:8080/ here. Browsers allow service workers (offline play,
# installing) only on localhost or over HTTPS.
set -euo pipefail
cd "$(dirname "$0")/../.."
PORT=${1:-8080}
exec /usr/bin/python3 -m http.server "$PORT" --bind 0.0.0.0 --directory build/web/site
