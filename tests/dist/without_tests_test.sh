#!/bin/sh
# BUILD_TESTING=OFF configures the programs without any test package: looking
# for GoogleTest, Google Benchmark or clang-format would stop the configuration,
# and the cache must name none of them.
set -u
source_dir="$1"; build_dir="$2"
rm -rf "$build_dir"
log="$build_dir.log"
cmake -S "$source_dir" -B "$build_dir" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_GoogleTest=ON >"$log" 2>&1 ||
    { cat "$log"; echo "FAIL: configure with BUILD_TESTING=OFF"; exit 1; }
found=$(grep -Ei '^[^#/]*(gtest|gmock|benchmark|clang)[^=]*=' "$build_dir/CMakeCache.txt" | grep -v '^CMAKE_DISABLE_FIND_PACKAGE_')
if [ -n "$found" ]; then
    echo "FAIL: BUILD_TESTING=OFF still looks for test packages:"
    echo "$found"
    exit 1
fi
grep -q '^BUILD_TESTING:BOOL=OFF$' "$build_dir/CMakeCache.txt" || { echo "FAIL: BUILD_TESTING is not off"; exit 1; }
rm -rf "$build_dir" "$log"
echo "configured without test packages"
