# The two set-up commands: `make play` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test bench build-debug build-sanitize build-release bootstrap clean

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

test: build-sanitize
	@ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure --timeout 300

build-release: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build build/release -j $(JOBS)

bench: build-release
	@scripts/run-benchmarks build/release

clean:
	rm -rf build
