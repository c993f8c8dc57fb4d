# Installs the Debian packages the project needs, only those that are missing.
# Sourced by scripts/test and scripts/run.
VL_PACKAGES="
  build-essential
  cmake
  ninja-build
  ccache
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  qt6-base-dev
  qt6-multimedia-dev
  libgl-dev
  libopengl-dev
  libglu1-mesa-dev
  libegl-dev
  libgles-dev
  libegl-mesa0
  libgl1-mesa-dri
  zlib1g-dev
  libjpeg-dev
  fonts-liberation
  fonts-dejavu-core
  clang
  libclang-rt-14-dev
  xvfb
  libxcb1-dev
  openbox
  xdotool
  xdg-utils
  poppler-utils
  hershey-fonts-data
  locales
  pngcheck
  libjpeg-turbo-progs
  imagemagick
  libxml2-utils
  librsvg2-bin
  python3-ezdxf
  ghostscript
  unrtf
  hp2xx
  libreoffice-draw-nogui
  libreoffice-impress-nogui
  emf2svg
  libwmf-bin
  gsfonts
  groff
"

vl_install_missing() {
  local missing=()
  for p in $VL_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  vl_generate_locale
}

# A locale with a decimal comma, for the tests that numbers read and write the same in every locale.
vl_generate_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}
