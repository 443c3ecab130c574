# Curvex: on a fresh Debian 12 machine `make run` starts it and `make test`
# passes the tests; both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake settings, such as -DCURVEX_WERROR=ON (what .ci/run sets).
CMAKE_ARGS ?=

.PHONY: all deps build run test bench package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	$(if $(CMAKE_ARGS),cmake -S . -B $(BUILD) $(CMAKE_ARGS))
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-demo $(BUILD)/bin

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bin/engine_bench
	$(BUILD)/bin/redraw_bench
	$(BUILD)/bin/polar_bench
	$(BUILD)/bin/wireframe_bench
	$(BUILD)/bin/redraw_3d_bench

package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
