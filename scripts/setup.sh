# Shared by ./play and ./test, which source it from the project's root.

# list_packages SECTION...: the packages of those sections of scripts/packages.
list_packages() {
    awk -v wanted=" $* " '
        /^\[/ { taken = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taken && NF && !/^#/ { print $1 }' scripts/packages
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# install_packages SECTION...: on Debian 12, installs those that are missing. Elsewhere it lists them all: for ./test
# always, and for ./play until the game has been built.
install_packages() {
    if ! is_debian_12; then
        if [ ! -x build/release/bin/duskar ] || [ $# -gt 1 ]; then
            echo "This is not Debian 12, so nothing is installed. You need your system's equivalents of:" >&2
            list_packages "$@" | xargs | fold -s -w 100 | sed 's/^/    /' >&2
        fi
        return 0
    fi

    local wanted installed missing
    mapfile -t wanted < <(list_packages "$@" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") <(sed -n 's/^installed //p' <<<"$installed" | sort))
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --fresh
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
