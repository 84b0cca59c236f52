# One-command entry points: `make run` plays the game, `make test` proves it works.
BUILD    ?= build
JOBS     ?= $(shell nproc)
FUZZ_SECONDS ?= 60
XVFB     := xvfb-run -a -s "-screen 0 1024x768x24"

.PHONY: all deps test-deps configure build run test bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../rozizod

test: test-deps build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy $(XVFB) ctest --output-on-failure -j $(JOBS)

# The benchmark table: medians of five runs of each benchmark, with the peer libraries installed.
bench:
	@scripts/install-deps.sh bench
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) --target rozizod_bench -j $(JOBS)
	cd $(BUILD)/data && SDL_AUDIODRIVER=dummy $(XVFB) ../bench/rozizod_bench --benchmark_repetitions=5 \
		--benchmark_report_aggregates_only=true $(BENCH_ARGS) 2>&1 | grep -v -e '_mean ' -e '_stddev ' -e '_cv '

fuzz:
	@scripts/install-deps.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz.sh

clean:
	rm -rf $(BUILD) build-fuzz
