# A thin front for the CMake presets. Every target does its own set-up.

PREFIX ?= $(HOME)/.local
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

.PHONY: all run run-import test check bench format install packages test-packages clean
.NOTPARALLEL:

# $(call build,PRESET,TARGETS[,CACHE SETTINGS])
build = cmake --preset $(1) --log-level=WARNING $(3) >/dev/null && cmake --build --preset $(1) -j $(JOBS) --target $(2)

# Running needs only what builds and runs the programs; the tests, checks and benchmarks need the rest.
all: packages
	$(call build,release,mero zebimp)

run: all
	build/release/bin/mero

run-import: all
	build/release/bin/zebimp

test: test-packages
	$(call build,release,all,-DZEB_TESTS=ON -DZEB_BENCHMARKS=ON)
	ctest --preset release -j $(JOBS)

check: test-packages
	@clang-format --dry-run --Werror $(SOURCES)
	$(call build,sanitize,all,-DZEB_TESTS=ON)
	ctest --preset sanitize -j $(JOBS)

# The huge sample set (2.3 GB with its indexes) is made there once, and made again only when it is not whole.
HUGE_SET ?= build/huge-set

bench: test-packages
	$(call build,release,benchmarks startup_benchmarks,-DZEB_TESTS=ON -DZEB_BENCHMARKS=ON)
	ZEB_HUGE_SET=$(HUGE_SET) build/release/bin/benchmarks $(BENCH_FLAGS)
	ZEB_HUGE_SET=$(HUGE_SET) build/release/bin/startup_benchmarks $(BENCH_FLAGS)

format: test-packages
	@clang-format -i $(SOURCES)

install: all
	cmake --install build/release --prefix "$(PREFIX)"

packages:
	@scripts/install-packages building running

test-packages:
	@scripts/install-packages building running tests

clean:
	rm -rf build
