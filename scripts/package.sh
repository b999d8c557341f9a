#!/usr/bin/env bash
# Builds the Debian package: build-package/zelvik_VERSION_ARCH.deb, for /usr, with Debian's
# hardening flags. Install it with: apt-get install ./build-package/zelvik_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# The compiler and linker flags Debian builds its packages with, all hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVIK_APP=ON \
  -DZELVIK_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-package -j "$(nproc)" --target zelvik zelvik-script zelvik_install_files
cpack -G DEB --config build-package/CPackConfig.cmake -B build-package
