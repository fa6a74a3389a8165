# Installs the Debian/Ubuntu packages the build and the tests need, when any is missing.
# Sourced by run.sh and test.sh.
brindamar_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev zlib1g-dev
    xvfb xauth poppler-utils fonts-dejavu-core fonts-liberation2 clang clang-format libclang-rt-14-dev dpkg-dev
    shared-mime-info desktop-file-utils xdg-utils libglib2.0-bin
    lintian appstream man-db bash-completion pkg-config valgrind qt6-l10n-tools qt6-tools-dev
    qt6-translations-l10n)

brindamar_ensure_deps() {
    local missing=()
    for pkg in "${brindamar_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages (${missing[*]}) and no apt-get to install them; install them by hand." >&2
        return 1
    fi
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

brindamar_jobs() {
    echo "${BRINDAMAR_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}
