# The front door. `make demo` and `make test` are all a new user needs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= $(if $(PLYEDIT_WERROR),$(PLYEDIT_WERROR),OFF)
CMAKE_FLAGS = -DPLYEDIT_WERROR=$(WERROR)

.PHONY: all deps build debug sanitize test test-release test-sanitize demo demo-reset clean install uninstall deb check-package fuzz fuzz-ci reliability bench

all: build

deps:
	@scripts/install-deps

# Quiet when there is nothing to build; a failure is shown whole.
build: deps
	@JOBS=$(JOBS) scripts/build release $(CMAKE_FLAGS)

debug: deps
	@JOBS=$(JOBS) scripts/build debug $(CMAKE_FLAGS)

sanitize: deps
	@JOBS=$(JOBS) scripts/build sanitize $(CMAKE_FLAGS)

test-release: build
	@ctest --preset release -j $(JOBS)

test-sanitize: sanitize
	@ctest --preset sanitize -j $(JOBS) -LE e2e

# Both runs, then their summary as the last lines.
test: build sanitize
	@JOBS=$(JOBS) scripts/run-tests

# A sample data directory of fictional players, written once; edits survive
# the next `make demo`, `make demo-reset` writes it afresh. ARGS go to the
# editor: `make demo ARGS=/DEBUG`.
DEMO_DIR = build/demo
ARGS ?=

demo: build
	@[ -e $(DEMO_DIR)/PLYEDIT.CFG ] || build/plyedit-sample $(DEMO_DIR)
	@cd $(DEMO_DIR) && ../plyedit $(ARGS)

demo-reset: build
	@rm -rf $(DEMO_DIR)
	@build/plyedit-sample $(DEMO_DIR)

clean:
	rm -rf build build-debug build-sanitize

# `make install PREFIX=/opt/plyedit` (DESTDIR is honoured for staged installs).
PREFIX ?= /usr/local

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# Removes what the last `make install` put down, as build/install_manifest.txt
# lists it; a staged install is removed with the same DESTDIR.
uninstall:
	@DESTDIR="$(DESTDIR)" cmake -P build/cmake_uninstall.cmake

# The Debian package of the release build, written to build/.
deb: build
	@cd build && cpack -G DEB -C Release
	@ls build/plyedit_*.deb

# The package checked as CI checks it: lintian, then installed into a scratch
# root, run, and removed.
check-package:
	@scripts/check-package

# Reliability: the fuzz targets (clang) and the figures of faults, signals,
# fuzzing and sanitizers. FUZZ_SECONDS is the time each target runs in
# `make fuzz`, RELIABILITY_FUZZ_SECONDS in `make reliability`.
FUZZ_SECONDS ?= 600
RELIABILITY_FUZZ_SECONDS ?= 60

fuzz: deps
	@scripts/fuzz $(FUZZ_SECONDS)

fuzz-ci: deps
	@scripts/fuzz 60

reliability: deps
	@JOBS=$(JOBS) FUZZ_SECONDS=$(RELIABILITY_FUZZ_SECONDS) scripts/reliability $(RELIABILITY_FLAGS)

# `make bench`: bytes on the wire, key latency, start-up and memory, with the
# peers measured side by side; prints one table. Not a test: the figures
# depend on the machine. Built apart from the release build, in its own directory.
BENCH_DIR = build/bench-release

bench:
	@scripts/install-deps bench
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLYEDIT_TESTS=OFF \
		-DPLYEDIT_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@$(BENCH_DIR)/bench/plyedit-bench --plyedit $(BENCH_DIR)/plyedit \
		--bare $(BENCH_DIR)/bench/plyedit-bare-ncurses --work $(BENCH_DIR) $(BENCH_ARGS)
