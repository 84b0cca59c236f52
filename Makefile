# One-command entry points: `make run` plays the game, `make test` proves it works.
BUILD    ?= build
JOBS     ?= $(shell nproc)
FUZZ_SECONDS ?= 60
XVFB     := xvfb-run -a -s "-screen 0 1024x768x24"

.PHONY: all deps test-deps configure build run test demos fuzz clean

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

# Re-records the shipped demos in tests/demos/: the autopilot plays each level from the menu. The
# demos are replaced only when every play-through finished its level.
demos: test-deps build
	rm -rf $(BUILD)/demos && mkdir -p $(BUILD)/demos
	cd $(BUILD) && ROZIZOD_DEMO_DIR=$(abspath $(BUILD))/demos SDL_AUDIODRIVER=dummy $(XVFB) \
		./tests/scenario_tests --gtest_filter='Levels/*'
	cp $(BUILD)/demos/*.dem tests/demos/

fuzz:
	@scripts/install-deps.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz.sh

clean:
	rm -rf $(BUILD) build-fuzz
