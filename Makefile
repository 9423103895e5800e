# The two set-up commands: `make play` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test bench build-debug build-sanitize build-optimized build-release build-clang build-fuzz fuzz check-layers bootstrap clean

bootstrap:
	@scripts/bootstrap

build-debug: bootstrap
	@cmake --preset debug >/dev/null
	@cmake --build build/debug -j $(JOBS) --target Tessaline

play: build-debug
	./build/debug/Apps/Tessaline $(ARGS)

build-sanitize: bootstrap
	@cmake --preset sanitize >/dev/null
	@cmake --build build/sanitize -j $(JOBS)

# Players run optimized builds: the whole suite runs in one too, with the tests' development
# messages on as in the sanitized build.
build-optimized: bootstrap
	@cmake --preset optimized >/dev/null
	@cmake --build build/optimized -j $(JOBS)

check-layers:
	@scripts/check-layers

# Phones build with clang: the whole tree must compile with it too, without warnings.
build-clang: bootstrap
	@cmake --preset clang >/dev/null
	@cmake --build build/clang -j $(JOBS)

test: check-layers build-sanitize build-optimized build-clang build-fuzz
	@ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure --timeout 300
	@ctest --test-dir build/optimized -j $(JOBS) --output-on-failure --timeout 300
	@Tests/Fuzz/run-fuzz.sh build/fuzz runs 300

# The libFuzzer targets of Tests/Fuzz, with clang in a folder of their own; `make fuzz` runs
# each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 600
build-fuzz: bootstrap
	@cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DTESSALINE_SANITIZE=OFF -DTESSALINE_FUZZ=ON -DTESSALINE_BENCH=OFF >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz-targets

fuzz: build-fuzz
	@Tests/Fuzz/run-fuzz.sh build/fuzz seconds $(FUZZ_SECONDS)

build-release: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build build/release -j $(JOBS)

bench: build-release
	@scripts/run-benchmarks build/release

clean:
	rm -rf build
