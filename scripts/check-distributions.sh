#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package of the committed tree (scripts/source-package.sh)
# as Debian's build daemons would, for the changelog's distribution, in a
# clean chroot of each suite named
# (default: bookworm trixie unstable), and holds it to that suite:
#   - sbuild builds it there, with every test and warnings as errors;
#   - autopkgtest runs debian/tests against the built package, in the same
#     chroot (-- schroot);
#   - that suite's lintian, -I --pedantic, finds nothing on the source or
#     the binary packages (scripts/lint-packages.sh).
# --binnmu builds each as a binNMU (+b1) instead. Each chroot is made once by
# mmdebstrap from the mirror that apt uses here, kept in
# build-distributions/SUITE/chroot and upgraded at every build; schroot
# knows it as kobant-SUITE-amd64-sbuild, and every build, test and lint runs
# in a throwaway overlay of it. Logs and packages stay in
# build-distributions/SUITE/. Run as root.
# Usage: check-distributions.sh [--binnmu] [SUITE...]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "check-distributions: run as root: mmdebstrap and schroot need it" >&2; exit 1; }
binnmu=()
if [ "${1-}" = --binnmu ]; then
    # A binNMU's changelog entry is signed by whoever schedules it.
    binnmu=(--make-binNMU="Rebuild to check a binNMU builds." --binNMU=1
        --maintainer="$(dpkg-parsechangelog -l debian/changelog -S Maintainer)")
    shift
fi
suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=(bookworm trixie unstable)
top=$PWD/build-distributions
jobs=${KOBANT_JOBS:-$(nproc)}
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
# The first Debian mirror apt is configured with here.
apt_mirror() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        grep -E '^(URIs:|deb) ' | grep -oE 'https?://[^ ]*/debian/?( |$)' | head -n 1 | tr -d ' ' || true
}
mirror=${KOBANT_MIRROR:-$(apt_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}
scripts/setup-debian.sh
step() { printf '== %s\n' "$*"; }

version=$(dpkg-parsechangelog -S Version)
version=${version#*:}

# A mirror's suite may be older than its Release file allows (unstable's
# here): its date is not checked.
aptopt='Acquire::Check-Valid-Until "false"'

make_chroot() { # SUITE
    local dir=$top/$1/chroot
    if [ ! -x "$dir/usr/bin/apt-get" ]; then
        step "$1: mmdebstrap from $mirror"
        rm -rf "$dir"
        mmdebstrap --variant=buildd --aptopt="$aptopt" "$1" "$dir" "$mirror" >"$top/$1/mmdebstrap.log" 2>&1 ||
            { tail -n 20 "$top/$1/mmdebstrap.log"; return 1; }
    fi
    cat >"/etc/schroot/chroot.d/kobant-$1-$arch-sbuild" <<EOF
[kobant-$1-$arch-sbuild]
description=Kobant's clean $1 chroot (scripts/check-distributions.sh)
type=directory
directory=$dir
groups=root,sbuild
root-groups=root,sbuild
profile=sbuild
union-type=overlay
EOF
}

# Lintian of SUITE on the source package and the build's packages, in a
# throwaway session of its chroot; the files go in through a pipe.
lint() { # SUITE
    local suite=$1
    tar -cf - -C "$top/$suite" source out -C "$PWD" scripts/lint-packages.sh scripts/lintian-kept-tags |
        schroot -c "kobant-$suite-$arch-sbuild" -u root --directory / -- env DEBIAN_FRONTEND=noninteractive sh -c '
            mkdir /tmp/lint && tar -xf - -C /tmp/lint && cd /tmp/lint &&
            apt-get -o Acquire::Check-Valid-Until=false update -qq &&
            apt-get install -y -qq --no-install-recommends lintian >/dev/null 2>&1 &&
            bash scripts/lint-packages.sh source/*.dsc out/*.changes'
}

check_suite() { # SUITE
    local suite=$1 dir=$top/$1 started=$SECONDS lock
    # Each suite has its own copy of the source package, so that suites can
    # be checked at once by several runs; one suite by one run at a time, as a
    # second would empty the first's logs and packages under it.
    mkdir -p "$dir"
    exec {lock}>"$dir/lock"
    flock -n "$lock" || { echo "check-distributions: $suite is being checked by another run" >&2; return 1; }
    step "$suite: source package of $(git rev-parse --short HEAD)"
    scripts/source-package.sh "$dir/source" || return 1
    local dsc=$dir/source/kobant_$version.dsc
    make_chroot "$suite" || return 1
    rm -rf "$dir/out"
    mkdir -p "$dir/out"
    step "$suite: sbuild${binnmu:+ as a binNMU} (log: $dir/sbuild.log)"
    sbuild --chroot="kobant-$suite-$arch-sbuild" --dist="$(dpkg-parsechangelog -S Distribution)" --arch-any --no-arch-all --no-source \
        --build-dir="$dir/out" --jobs="$jobs" --profiles=pkg.kobant.werror "${binnmu[@]}" \
        --no-run-lintian --no-run-piuparts --no-run-autopkgtest --nolog \
        "$dsc" >"$dir/sbuild.log" 2>&1 || { tail -n 60 "$dir/sbuild.log"; return 1; }
    grep -E '^(Status|Build-Time|Package-Time):' "$dir/sbuild.log" | sed 's/^/   /'
    local changes
    changes=$(ls "$dir/out"/kobant_*_"$arch".changes)
    # Each test's output and artifacts stay in $dir/autopkgtest (which
    # autopkgtest keeps only given --output-dir).
    step "$suite: autopkgtest (log: $dir/autopkgtest.log, artifacts: $dir/autopkgtest/artifacts)"
    rm -rf "$dir/autopkgtest"
    autopkgtest --apt-upgrade --build-parallel="$jobs" --output-dir="$dir/autopkgtest" "$changes" "$dsc" -- schroot "kobant-$suite-$arch-sbuild" \
        >"$dir/autopkgtest.log" 2>&1 || { tail -n 60 "$dir/autopkgtest.log"; return 1; }
    sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$dir/autopkgtest.log" | sed 's/^/   /'
    step "$suite: lintian -I --pedantic"
    local linted=0
    lint "$suite" >"$dir/lintian.log" 2>&1 || linted=$?
    sed 's/^/   /' "$dir/lintian.log"
    ((linted == 0)) || return 1
    echo "   $suite took $((SECONDS - started)) s"
    exec {lock}>&-
}

failed=()
for suite in "${suites[@]}"; do
    check_suite "$suite" || failed+=("$suite")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "check-distributions: failed on: ${failed[*]}"
    exit 1
fi
echo "check-distributions: ${suites[*]}: built, tested and lintian-clean"
