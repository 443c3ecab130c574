# Curvex: on a fresh Debian 12 machine `make run` starts it and `make test`
# passes the tests; both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
# SANITIZE=address,undefined builds with sanitizers (use its own BUILD folder).
SANITIZE ?=
# Read by sanitizer builds only: every report fails the test, and only the
# leaks of system libraries listed in the suppression file are forgiven.
# Fast unwinding on malloc keeps the sanitized suite several times quicker
# (the random user alone: 7 minutes against 1); the stacks stay readable.
export ASAN_OPTIONS ?= detect_leaks=1:fast_unwind_on_malloc=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0
# Extra CMake settings, such as -DCURVEX_WERROR=ON (what .ci/run sets).
CMAKE_ARGS ?=

# `make run` and `make package` need the programs only; `make test` and
# `make bench` install the test packages too and turn the tests on (they stay
# on in that folder).
DEPS = build
TESTING = OFF
test bench: DEPS = test
test bench: TESTING = ON

.PHONY: all deps build run test test-sanitize fuzz-long bench package clean

all: build

deps:
	@scripts/install-deps $(DEPS)

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVEX_SANITIZE=$(SANITIZE) \
	    -DBUILD_TESTING=$(TESTING) $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	$(if $(filter ON,$(TESTING)),grep -q '^BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	    cmake -S . -B $(BUILD) -DBUILD_TESTING=ON)
	$(if $(CMAKE_ARGS),cmake -S . -B $(BUILD) $(CMAKE_ARGS))
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-demo $(BUILD)/bin

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again, built with the address and undefined-behaviour
# sanitizers in a folder of its own.
test-sanitize:
	$(MAKE) test BUILD=build-sanitize SANITIZE=address,undefined

# Thirty minutes of each fuzzer, one after the other, from the seeds in
# tests/fuzz/corpus; what they find goes to $(BUILD)/fuzz.
fuzz-long:
	tests/fuzz/run-fuzzer $(BUILD)/fuzz 1800

bench: build
	$(BUILD)/bin/engine_bench
	$(BUILD)/bin/redraw_bench
	$(BUILD)/bin/polar_bench
	$(BUILD)/bin/wireframe_bench
	$(BUILD)/bin/redraw_3d_bench

# The .deb in $(BUILD), its programs stripped (docs/maintainers/packaging.md).
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
