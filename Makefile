# make run    : install what is missing, build Pinwright into build/, start it from run/
# make tapdeck: the same set-up, then start Tapdeck from run/ against the simulated board
# make test   : the same set-up, build everything into build-test/ with
#               AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer,
#               a compiler warning failing the build, then every test
# BOARDS=ALL  : make run builds the all-boards Pinwright into build-all/ and
#               starts it from run-all/, apart from the delivered build
BOARDS ?= DELIVERED
ifeq ($(filter $(BOARDS),DELIVERED ALL),)
$(error BOARDS is DELIVERED or ALL, not "$(BOARDS)")
endif
# Each board setting has its own build folder and run folder, so that the
# delivered build stays what it is and the two do not share default.cfg.
ALL_BUILD := build-all
ifeq ($(BOARDS),ALL)
BUILD ?= $(ALL_BUILD)
RUN ?= run-all
else
BUILD ?= build
RUN ?= run
endif
TEST_BUILD ?= build-test
# The programs keep their INI file, default.cfg, system.log and generated
# projects beside themselves: make run and make tapdeck start copies placed
# in RUN, which make clean leaves alone.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run tapdeck test clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DPINWRIGHT_BOARDS=$(BOARDS) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target Pinwright
	@mkdir -p $(RUN) && cp --remove-destination $(BUILD)/bin/Pinwright $(RUN)/
	$(RUN)/Pinwright

tapdeck: configure
	@cmake --build $(BUILD) -j $(JOBS) --target Tapdeck boardsim
	@bash scripts/tapdeck-demo.sh $(BUILD) $(RUN)

# Debug information is line tables only: enough for the sanitizers' stacks.
# A fault stops the test at once, with its stack; the font library's
# one-time allocations are not leaks (tests/lsan.supp).
test: deps
	@cmake -S . -B $(TEST_BUILD) -DNORVALE_SANITIZE=ON -DNORVALE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1 $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Only the build folders, of both board settings: what the programs keep in
# the run folders stays.
clean:
	rm -rf $(sort build $(ALL_BUILD) $(BUILD) $(TEST_BUILD))
