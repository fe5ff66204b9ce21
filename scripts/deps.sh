# Shared by scripts/play and scripts/test: makes sure the Debian packages the build needs are
# installed, installing them when running as root.
WORDWHEEL_PACKAGES=(cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev nlohmann-json3-dev fonts-dejavu-core fonts-quicksand libgtest-dev libbenchmark-dev
  python3 scowl clang libclang-rt-dev)

ensure_packages() {
  local missing=()
  local package
  for package in "${WORDWHEEL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Some packages the build needs are missing. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

build_jobs() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 4)
  echo "$jobs"
}
