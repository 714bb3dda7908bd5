# Sourced by the shell-script tests (bash): a scratch folder $work, removed at exit;
# fail, which reports a failed check and counts it; finish NAME, which ends the script
# with 1 after any failure and says that all checks passed otherwise.
#     source "$(dirname "${BASH_SOURCE[0]}")/../../support/script_checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zoop-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
finish() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$1: all checks passed"
}
