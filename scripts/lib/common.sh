# Shared by the scripts: moves to the root of the checkout, installs packages, builds.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

preset=${SKRIM_PRESET:-release}
build_dir=$PWD/build/$preset
# The cores that a script keeps busy: compilers, formatters, tests. On a machine shared with others, SKRIM_JOBS=3
# keeps each script to three.
cores=${SKRIM_JOBS:-$(nproc)}

# Installs those packages of a list that are missing, and does nothing when all are there.
install_packages() {
    local missing=() package as_root=()
    for package in $(sed 's/#.*//' "${1:-packaging/packages.txt}"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}" >&2
}

# Builds the given targets, or everything. Talks on stderr, so that a script's own output stays clean.
build() {
    install_packages
    [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "$build_dir" --parallel "$cores" --target "${@:-all}" >&2
}
