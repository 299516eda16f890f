# Shared by the scripts beside this file.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${DEWDROP_PRESET:-release}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Builds a program and becomes it. The build talks on stderr, which leaves stdout to the program.
build_and_run() {
    local program=$1
    shift
    DEWDROP_PRESET=$preset "$root/scripts/build" "$program" >&2 </dev/null
    exec "$root/build/$preset/$program" "$@"
}
