# One-command entry points: `make run` plays the game, `make test` proves it works.
BUILD    ?= build
JOBS     ?= $(shell nproc)
FUZZ_SECONDS ?= 60
XVFB     := xvfb-run -a -s "-screen 0 1024x768x24"

.PHONY: all deps test-deps configure build run test fuzz clean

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

fuzz:
	@scripts/install-deps.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz.sh

clean:
	rm -rf $(BUILD) build-fuzz

# Installing: `make install` (PREFIX=/usr/local by default; DESTDIR is honoured), `make uninstall`
# removes what the last install wrote, `make package` writes the Debian package into $(BUILD).
PREFIX ?= /usr/local

.PHONY: install uninstall package

# Builds only when nothing is built yet, so that `sudo make install` after `make` leaves the build
# tree to its owner.
install:
	@test -x $(BUILD)/rozizod || $(MAKE) build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P cmake/Uninstall.cmake

package: build
	cd $(BUILD) && cpack
