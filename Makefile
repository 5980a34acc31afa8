# Quick start: `make demo` runs one validation of the bundled example, `make test` runs the whole suite.
JOBS ?= $(shell nproc)
EXAMPLE ?= examples/signup.dfm

.PHONY: deps demo test test-dev test-asan check-install bench fuzz fuzz-smoke format clean

deps:
	@bash .ci/deps

demo: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target korvane -j $(JOBS) >/dev/null
	./build/release/apps/korvane/korvane validate $(EXAMPLE) --set edtName=ada --set edtAge=17 --threshold warning || true

test: test-dev test-asan

test-dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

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
