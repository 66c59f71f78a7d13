# A thin front for the CMake presets. Every target does its own set-up.

PREFIX ?= $(HOME)/.local
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

.PHONY: all run run-import test check bench format install packages clean
.NOTPARALLEL:

# $(call build,PRESET,TARGETS)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build --preset $(1) -j $(JOBS) --target $(2)

all: packages
	$(call build,release,mero zebimp)

run: all
	build/release/bin/mero

run-import: all
	build/release/bin/zebimp

test: packages
	$(call build,release,all)
	ctest --preset release -j $(JOBS)

check: packages
	@clang-format --dry-run --Werror $(SOURCES)
	$(call build,sanitize,all)
	ctest --preset sanitize -j $(JOBS)

# The huge sample set (2.3 GB with its indexes) is made there once, and made again only when it is not whole.
HUGE_SET ?= build/huge-set

bench: packages
	$(call build,release,benchmarks startup_benchmarks)
	ZEB_HUGE_SET=$(HUGE_SET) build/release/bin/benchmarks $(BENCH_FLAGS)
	ZEB_HUGE_SET=$(HUGE_SET) build/release/bin/startup_benchmarks $(BENCH_FLAGS)

format: packages
	@clang-format -i $(SOURCES)

install: all
	cmake --install build/release --prefix "$(PREFIX)"

packages:
	@scripts/install-packages

clean:
	rm -rf build
