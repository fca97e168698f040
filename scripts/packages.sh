# The Debian packages the program needs to build, test and run: the one list
# that ./run and ./test both use. Source this file, then call ensure_packages.
ZORV_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  # qt6-declarative-dev: Debian's TextToSpeech CMake package needs its QmlIntegration module.
  # qt6-base-private-dev: the tests drop through Qt's window-system interface.
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-multimedia-dev qt6-speech-dev qt6-speech-flite-plugin qt6-declarative-dev
  qt6-image-formats-plugins
  libsqlite3-dev libboost-dev libgtest-dev libgmock-dev libbenchmark-dev
  # libxcb1-dev: under X a key noted as held is confirmed with the server.
  libxcb1-dev
  xvfb desktop-file-utils
  # The explorer's run under the X window system: a window manager, the
  # pointer of the drags from another program, and xprop to see both start;
  # wmctrl closes a window through the manager as a task bar does.
  openbox xdotool x11-utils wmctrl
  # Fonts the text-shaping tests measure names in: a desktop's common ones,
  # and some whose shaping looks at three or more characters in a row.
  # Droid Sans Fallback comes with the printing stack, URW's with ghostscript,
  # Noto and its colour emoji with most desktops: the lists are tested in
  # them as users meet them, the emoji drawn from the emoji font whatever
  # the family.
  fonts-dejavu-core fonts-liberation fonts-firacode fonts-linuxlibertine fonts-ebgaramond
  fonts-droid-fallback fonts-urw-base35 fonts-noto-core fonts-noto-color-emoji
  # pdfimages: an independent reader of the pictures in printed PDF files.
  poppler-utils
  # The check that no two files of a unity target share a file-scope name.
  python3 universal-ctags
  # The check for virtual calls from constructors and destructors reads the
  # sources with clang's Python bindings.
  python3-clang-14
)

ensure_packages() {
  local missing=()
  for p in "${ZORV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo=(sudo)
    else
      echo "Some packages are missing. Run this, then try again:"
      echo "  sudo apt-get install ${missing[*]}"
      exit 1
    fi
  fi
  # Another installation (a desktop's automatic updates, say) may hold the
  # package lock: wait for it instead of failing.
  local wait=(-o DPkg::Lock::Timeout=600)
  if fuser /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock >/dev/null 2>&1; then
    echo "Another package installation is running; waiting for it to finish (up to 10 minutes)..."
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y --no-install-recommends "${missing[@]}" \
    || { "${sudo[@]}" apt-get "${wait[@]}" update \
         && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y --no-install-recommends "${missing[@]}"; }
}
