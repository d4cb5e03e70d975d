# Two entry points for newcomers: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test lint sanitize fuzz screenshots clean
.DEFAULT_GOAL := build

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Without a display the program cannot open its window: make says so in one line before it
# builds anything, and what to do instead.
run:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	    echo "make run: no display (DISPLAY and WAYLAND_DISPLAY are unset): run it in a" \
	        "desktop session or over ssh -X; make test runs every test without one" >&2; \
	    exit 1; \
	fi
	$(MAKE) build
	./$(BUILD_DIR)/shell/dayglass

# Every CTest test: unit, gui, print, e2e, fuzz, package and completions.
test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The format, clang-tidy and shellcheck checks; clang-tidy checks again only the sources
# changed since its last clean run.
lint: build
	./scripts/lint -j $(JOBS) $(BUILD_DIR)

# The unit tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of
# their own.
SANITIZE_DIR ?= build-sanitize
sanitize: deps
	./scripts/sanitize -j $(JOBS) $(SANITIZE_DIR)

# Builds the fuzz harnesses with clang in their own folder and runs each for FUZZ_SECONDS;
# the corpora grow in $(FUZZ_DIR)/corpus from one run to the next.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	./tests/fuzz/fuzz.sh build . $(FUZZ_DIR)
	./tests/fuzz/fuzz.sh run $(FUZZ_DIR) dib $(FUZZ_SECONDS)
	./tests/fuzz/fuzz.sh run $(FUZZ_DIR) profile $(FUZZ_SECONDS)
	./tests/fuzz/fuzz.sh run $(FUZZ_DIR) date $(FUZZ_SECONDS)
	./tests/fuzz/fuzz.sh run $(FUZZ_DIR) gedcom $(FUZZ_SECONDS)

# Runs the end-to-end test and puts its picture of the main window in docs/.
screenshots: build
	cmake --build $(BUILD_DIR) --target screenshots

clean:
	rm -rf $(BUILD_DIR)
