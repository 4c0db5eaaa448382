# make run    : install what is missing, build Pinwright into build/, start it from run/
# make tapdeck: the same set-up, then start Tapdeck from run/ against the simulated board
# make test   : the same set-up, build everything, then every test
BUILD ?= build
# The programs keep their INI file, default.cfg, system.log and generated
# projects beside themselves: make run and make tapdeck start copies placed
# in RUN, which make clean leaves alone.
RUN ?= run
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run tapdeck test clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target Pinwright
	@mkdir -p $(RUN) && cp --remove-destination $(BUILD)/bin/Pinwright $(RUN)/
	$(RUN)/Pinwright

tapdeck: configure
	@cmake --build $(BUILD) -j $(JOBS) --target Tapdeck boardsim
	@bash scripts/tapdeck-demo.sh $(BUILD) $(RUN)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only the build folder: what the programs keep in RUN stays.
clean:
	rm -rf $(BUILD)
