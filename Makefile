# Quick start: `make demo` runs one validation of the bundled example, `make test` runs the whole suite
# (each installs the Debian packages it needs first).
JOBS ?= $(shell nproc)
EXAMPLE ?= examples/signup.dfm

.PHONY: deps demo test test-dev test-asan test-tsan check-install bench fuzz fuzz-smoke format clean

deps:
	@bash .ci/deps

# Builds only the tool (with only the packages it needs) and runs it once; .ci/demo explains the result.
demo:
	@JOBS=$(JOBS) EXAMPLE=$(EXAMPLE) bash .ci/demo

test: test-dev test-asan test-tsan

test-dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The threaded tests under ThreadSanitizer (only their executables are built).
test-tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -L threads

# The package as another project uses it: the dev build and a shared build, each installed into a
# temporary prefix, with the example applications built against it.
check-install: test-dev
	cmake --preset shared
	cmake --build --preset shared -j $(JOBS)
	bash .ci/check-install build/dev
	bash .ci/check-install build/shared

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do $$b; done

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target a few seconds on its seeds (FUZZ_SECONDS each); a finding fails the run.
FUZZ_SECONDS ?= 5
fuzz-smoke: fuzz
	@bash fuzz/smoke build/fuzz $(FUZZ_SECONDS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
