# Two commands set everything up on a fresh machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: deps build asan test run bench clean

deps:
	@scripts/install-deps

build: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

# The rules and their tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@test -f $(ASAN_BUILD)/CMakeCache.txt || cmake -S . -B $(ASAN_BUILD) $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=Debug -DNAUVIK_SANITIZE=ON -DNAUVIK_WINDOW=OFF -DNAUVIK_BENCH=OFF
	cmake --build $(ASAN_BUILD)

test: build asan
	ctest --test-dir $(ASAN_BUILD) --output-on-failure
	ctest --test-dir $(BUILD) --output-on-failure

# The game reads images/ from the working directory, so it starts from the repository root.
run: build
	$(BUILD)/app/nauvik

bench: build
	$(BUILD)/bench/nauvik-bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
