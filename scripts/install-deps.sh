#!/bin/sh
# Installs every build, test and run dependency from Debian packages.
set -e
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
PKGS="build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev qt6-translations-l10n \
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev \
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev zlib1g-dev \
  xvfb xauth openbox metacity x11-utils libxcb1-dev imagemagick fonts-dejavu-core xdg-utils strace \
  clang-14 libclang-rt-14-dev lld locales"
# One query for the whole list (a query per package made every start wait about a second);
# a package dpkg has never heard of is left out of the answer, and so counts as missing.
installed=" $(dpkg-query -W -f='${Status} ${Package}\n' $PKGS 2>/dev/null |
  awk '$1 == "install" && $2 == "ok" && $3 == "installed" { printf "%s ", $4 }')"
missing=""
for p in $PKGS; do
  case "$installed" in
    *" $p "*) ;;
    *) missing="$missing $p" ;;
  esac
done
if [ -n "$missing" ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
# The tests read and write numbers under the player's locale as well as under C.
if ! locale -a 2>/dev/null | grep -qix 'es_ES\.utf-\?8'; then
  if grep -q '^# *es_ES.UTF-8 UTF-8' /etc/locale.gen; then
    $SUDO sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
  else
    echo 'es_ES.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen
fi
