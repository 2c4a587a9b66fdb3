# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
#
# Sourced by the build scripts: how many jobs to run, and installing Debian packages.

# Every core, unless the caller says otherwise. cmake --build and ctest read these.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}

# Runs apt-get as root (through sudo when not root already), without questions. It waits for
# another package manager (an unattended upgrade) instead of failing at once.
apt_get() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 "$@" </dev/null
}

# Installs those of the named Debian packages that are not installed yet.
install_missing_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    apt_get update -qq
    apt_get install -y --no-install-recommends "${missing[@]}"
}
