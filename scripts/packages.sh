# Debian packages the scripts need, and a helper that installs only the missing ones.
BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
                qt6-multimedia-dev libgl1-mesa-dev fonts-liberation)
TEST_PACKAGES=(xvfb xauth xdotool imagemagick openbox trayer)
TEST_PACKAGES+=(clang libclang-rt-14-dev)  # fuzz targets (libFuzzer)
# Whole-command timing and peak memory for bench/desktop/measure_startup.sh.
BENCH_PACKAGES=(hyperfine time)
TEST_PACKAGES+=(xfce4-panel xfwm4 dbus)  # end to end with a StatusNotifier tray in a panel
TEST_PACKAGES+=(weston qt6-wayland)  # the Wayland smoke test on a headless compositor

install_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" \
      || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    # Wait for another apt run to finish rather than fail on its lock.
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
      "${missing[@]}"
  fi
}
# The Debian package (scripts/package.sh) and its test: dpkg-shlibdeps, dpkg-buildflags and
# file for CPack; the validators a distribution runs.
PACKAGE_PACKAGES=(dpkg-dev file)
TEST_PACKAGES+=("${PACKAGE_PACKAGES[@]}" lintian desktop-file-utils appstream python3)
BUILD_PACKAGES+=(libpulse-dev pkg-config)  # sound output to the PulseAudio or PipeWire server
TEST_PACKAGES+=(pulseaudio pulseaudio-utils)  # the sound test: a private sound server, parecord
