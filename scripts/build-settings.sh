# The build that scripts/run.sh and scripts/test.sh share (sourced by both): one folder,
# one build type, so that the terminal a user starts is the code the tests ran.
#   KAVRA_BUILD_DIR      the build folder (default build)
#   KAVRA_BUILD_TYPE     the build type (default Release: -O2, what the benchmarks measure)
#   KAVRA_FILE_BY_FILE=1 compile file by file instead of in batches: a clean build takes
#                        about three times as long, but a rebuild after a change to one
#                        file recompiles that file alone (for developers editing and rebuilding)
build=${KAVRA_BUILD_DIR:-build}
build_type=${KAVRA_BUILD_TYPE:-Release}
unity=ON
if [ "${KAVRA_FILE_BY_FILE:-}" = 1 ]; then unity=OFF; fi

# kavra_configure [NAME:TYPE=VALUE ...]
# Configures the build folder when it is new or one of its settings differs; otherwise
# ninja reconfigures by itself when a CMake file changed, and the step is saved.
kavra_configure() {
  local cache="$build/CMakeCache.txt" setting
  local settings=("CMAKE_BUILD_TYPE:STRING=$build_type" "KAVRA_UNITY_BUILD:BOOL=$unity" "$@")
  local current=yes
  [ -f "$build/build.ninja" ] && [ -f "$cache" ] || current=no
  for setting in "${settings[@]}"; do
    [ "$current" = yes ] && grep -qxF "$setting" "$cache" || current=no
  done
  [ "$current" = yes ] && return 0
  echo "== configure $build ($build_type, $([ "$unity" = ON ] && echo "in batches" || echo "file by file"))"
  cmake -S . -B "$build" -G Ninja "${settings[@]/#/-D}"
}
