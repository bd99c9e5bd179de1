# Shared by scripts/run, scripts/test and scripts/package: messages, and Debian packages
# installed only when missing.

say() { printf '\n==> %s\n' "$*"; }

# ensure_packages PKG...: installs those that dpkg does not have yet.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != installed ]; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if [ -z "${OVALORA_APT_UPDATED:-}" ]; then
        say "Updating the package lists"
        "${sudo[@]}" apt-get update
        OVALORA_APT_UPDATED=1
    fi
    say "Installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building the program needs, and Qt's own translations, which it shows
# in the user's language where the system has them; gettext merges the
# translations into the desktop entry and the AppStream metadata, by the
# rules for the latter that come with appstream.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    qt6-wayland libgl-dev libxcb1-dev libxkbcommon-dev libbenchmark-dev doctest-dev
    fonts-ipafont-gothic qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream)

# What building ovalora.exe needs: CMake and Ninja, and the 32-bit
# mingw-w64 cross compiler with its binutils.
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686)

# What testing it under Wine needs besides (after ensure_i386): 32-bit Wine,
# wrestool to read its version resource, and the CJK face many desktops have
# (it comes with Ghostscript), to which Wine maps the design's missing
# Japanese face: it has no Latin glyphs, so the tests see the program choose
# a face that draws the caption.
WINE_PACKAGES=(wine wine32:i386 icoutils fonts-droid-fallback)

# What building the Debian package and checking it needs besides (its
# Build-Depends that the lists above lack: the tests it runs need the fonts
# that draw the dialog's Chinese and Korean, and its Arabic and Hebrew, and
# the validators), and what testing it needs: a throwaway Debian root to
# install it in.
DEB_PACKAGES=(build-essential debhelper dpkg-dev lintian python3 appstream desktop-file-utils
    fonts-wqy-microhei fonts-dejavu-core debootstrap)

# What making the Windows installer and zip needs: NSIS, zip, and
# dpkg-parsechangelog for their version.
INSTALLER_PACKAGES=(nsis zip dpkg-dev)

# What showing it on a virtual display needs.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth openbox x11-utils xdotool wmctrl imagemagick)

# What the tests need besides: a second window manager that honours the
# Motif hints, a Wayland compositor, X clients to drive and read windows,
# checkers for the desktop file and metadata, strace, dbus-launch, which
# would autolaunch a session bus for a program that asks for one, the
# accessibility bus with clients that read it as a screen reader does (on a
# private session bus too), and the locales the program is run under in other
# languages, with fonts for Simplified Chinese and Korean (WenQuanYi Micro Hei
# has Hangul too) and for Arabic and Hebrew (DejaVu), and the keyboard
# layouts to type in them; and programs that exchange colours with the
# dialog: the clipboard clients of X11 and Wayland, and GTK's colour chooser
# (zenity).
TEST_PACKAGES=("${VIRTUAL_DISPLAY_PACKAGES[@]}" icewm weston x11-xserver-utils python3
    desktop-file-utils appstream strace dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi
    gir1.2-atspi-2.0 libatk-adaptor locales-all fonts-wqy-microhei fonts-dejavu-core x11-xkb-utils
    xclip wl-clipboard zenity)

# ensure_i386: 32-bit Wine comes from the i386 architecture, which a fresh
# amd64 machine does not have yet.
ensure_i386() {
    [ "$(dpkg --print-architecture)" = i386 ] && return 0
    dpkg --print-foreign-architectures | grep -qx i386 && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    say "Adding the i386 architecture for 32-bit Wine"
    "${sudo[@]}" dpkg --add-architecture i386
    # The package lists must be read again to know its packages.
    unset OVALORA_APT_UPDATED
}

# configure_and_build DIR [CMAKE OPTIONS...]
configure_and_build() {
    local dir=$1
    shift
    say "Configuring $dir"
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    say "Building $dir"
    cmake --build "$dir" --parallel "$(nproc)"
}

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
