#!/usr/bin/env bash
# lintian accepts the Debian package: no error and no warning, and none of the hints that the
# build's hardening and stripping answer (every hardening feature, no unneeded sections).
# Overrides with their reasons ship in the package (cmake/debian/lintian-overrides).
# Usage: deb_lintian_test.sh PACKAGE.deb
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$deb" ] || fail "no package at $deb"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps installs it)"
status=0
report=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
echo "$report"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
! grep -E '^[IP]: velmora: (hardening-|binary-has-unneeded-section)' <<<"$report" ||
    fail "the binaries lack hardening or keep unneeded sections"
echo "lintian: ok"
