# Shared by the command-line test scripts (sourced): the binary under test from $1, a private
# temporary folder (also the data folder the game saves into), the failure flag, and `check NAME EXPECTED_STATUS ARGS...`, which runs the
# binary with its output in $tmp/out and $tmp/err and compares its exit status.
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A play run saves: into this run's own folder, never into the player's save.
export VERTICORA_DATA_DIR="$tmp/data"
fail=0
check() {
  local name=$1 want=$2; shift 2
  "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: status $got, expected $want"; cat "$tmp/err"; fail=1
  else
    echo "ok   $name"
  fi
}
