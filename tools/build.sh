# What the scripts share: getting the tools, and building. They set $root first.

# Each need is a command or a header, and behind the "=" the Debian package that brings it.
compiler_needs="c++=g++ cmake=cmake ninja=ninja-build"
test_needs="gtest/gtest.h=libgtest-dev gmock/gmock.h=libgmock-dev vterm.h=libvterm-dev"

is_present() {
  case $1 in
    *.h) [ -f "/usr/include/$1" ] || [ -f "/usr/local/include/$1" ] ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

install_packages() {
  as_root=
  [ "$(id -u)" = 0 ] || as_root=sudo
  is_present apt-get && is_present "${as_root:-env}" || return 1
  echo "Installing the missing packages: $*"
  $as_root apt-get update -qq &&
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "$@"
}

# require NEED...
require() {
  missing=
  for need; do
    is_present "${need%%=*}" || missing="${missing:+$missing }${need#*=}"
  done
  [ -z "$missing" ] || install_packages $missing >&2 || {
    echo "Please install these packages, then try again: $missing" >&2
    exit 1
  }
}

# build DIRECTORY TARGET CMAKE_OPTION...
build() {
  directory=$1
  target=$2
  shift 2
  [ -f "$directory/build.ninja" ] || cmake -S "$root" -B "$directory" -G Ninja "$@" || return
  cmake --build "$directory" --target "$target" --parallel "$(nproc)"
}

release=$root/build/release

build_release() {
  build "$release" all -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
}
