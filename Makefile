# Two commands set everything up on a fresh machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
CHECK_BUILD ?= build-check
FUZZ_BUILD ?= build-fuzz
SOAK_BUILD ?= build-soak
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8066
SERVER_PORT ?= 8077
FUZZ_SECONDS ?= 60
# Every target has its corpus folder: run one alone with FUZZ_TARGETS=name.
FUZZ_TARGETS ?= $(notdir $(wildcard tests/fuzz/corpus/*))
SOAK_TICKS ?= 1000000
# No input may take 10 s, and memory stays bounded: a bigger process or allocation is a finding.
FUZZ_OPTIONS := -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: grid-check deps build check asan fuzz-build web web-run web-bench test fuzz soak run bench \
  pacing window-load window-cpu package clean server-run server-bench server-bench-http

deps:
	@scripts/install-deps

build: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

# The quick loop while changing the code: the Qt-free tree (the rules, replays, frame
# description, session, nauvik-sim, the soak) in a folder of its own, optimised, and its tests:
# unit, rule and session tests, golden traces, nauvik-sim's, the layering. No Qt, browser,
# window, fuzz or server; `make test` is still the whole.
check: deps
	@test -f $(CHECK_BUILD)/CMakeCache.txt || cmake -S . -B $(CHECK_BUILD) $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=Release -DNAUVIK_WINDOW=OFF -DNAUVIK_BENCH=OFF -DNAUVIK_SERVER=OFF
	cmake --build $(CHECK_BUILD) --parallel $$(nproc)
	ctest --test-dir $(CHECK_BUILD) --output-on-failure -LE 'web|dlhy' --parallel $$(nproc)

# The rules and their tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@test -f $(ASAN_BUILD)/CMakeCache.txt || cmake -S . -B $(ASAN_BUILD) $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=Debug -DNAUVIK_SANITIZE=ON -DNAUVIK_WINDOW=OFF -DNAUVIK_BENCH=OFF
	cmake --build $(ASAN_BUILD)

# The fuzz targets of every file a player can be handed (pictures, replays, scripts, the score
# table, the settings): a project of their own, built with clang and libFuzzer.
fuzz-build: deps
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || cmake -S tests/fuzz -B $(FUZZ_BUILD) $(GENERATOR) \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD)

# The browser version with Debian's emscripten (its own acorn lives in /usr/share/nodejs), and
# puppeteer-core for the browser tests, from the npm registry at the locked version.
web: deps
	@test -f $(WEB_BUILD)/CMakeCache.txt || NODE_PATH=/usr/share/nodejs emcmake cmake -S web \
	  -B $(WEB_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD)
	@cmp -s tests/web/package-lock.json $(WEB_BUILD)/prehliadac/node_modules/.nauvik-lock || ( \
	  mkdir -p $(WEB_BUILD)/prehliadac && cp tests/web/package.json tests/web/package-lock.json \
	    $(WEB_BUILD)/prehliadac/ && cd $(WEB_BUILD)/prehliadac && \
	  npm ci --no-audit --no-fund --ignore-scripts && cp package-lock.json node_modules/.nauvik-lock)

# Any static file server will do; this one only listens on this machine.
web-run: web
	@echo "nauvik: http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB_BUILD)/stranka && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The browser version's figures: the rules' speed natively, under node and in Chromium at levels
# 1, 100 and 1000, the page's download size, the time to its first frame.
web-bench: build web
	NAUVIK_WEB=$(CURDIR)/$(WEB_BUILD) NAUVIK_SIM=$(CURDIR)/$(BUILD)/tools/sim/nauvik-sim \
	  NODE_PATH=$(CURDIR)/$(WEB_BUILD)/prehliadac/node_modules node tests/web/cisla.cjs
	@# Lighthouse 12.2.3, pinned, from npm into a folder of its own: mobile and desktop.
	@t=$$(mktemp -d) && (cd $$t && npm i -E --no-audit --no-fund --silent lighthouse@12.2.3) && \
	  CHROME_PATH=/usr/bin/chromium NAUVIK_WEB=$(CURDIR)/$(WEB_BUILD) \
	  NAUVIK_LIGHTHOUSE=$$t/node_modules/.bin/lighthouse node tests/web/lighthouse.cjs; \
	  s=$$?; rm -rf $$t; exit $$s

test: build asan fuzz-build web
	ctest --test-dir $(ASAN_BUILD) --output-on-failure
	ctest --test-dir $(BUILD) --output-on-failure -LE dlhy
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600). New inputs grow in
# $(FUZZ_BUILD)/korpus-*; a finding stops the run and is written to $(FUZZ_BUILD)/nalezy-*.
fuzz: fuzz-build
	@for f in $(FUZZ_TARGETS); do \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s"; \
	  slovnik=; test -f tests/fuzz/$$f.dict && slovnik=-dict=tests/fuzz/$$f.dict; \
	  mkdir -p $(FUZZ_BUILD)/korpus-$$f && \
	  $(FUZZ_BUILD)/nauvik-fuzz-$$f $(FUZZ_OPTIONS) $$slovnik -max_total_time=$(FUZZ_SECONDS) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/nalezy-$$f- \
	    $(FUZZ_BUILD)/korpus-$$f tests/fuzz/corpus/$$f || exit 1; \
	done

# SOAK_TICKS ticks of random keys across levels 1 to 50, under AddressSanitizer and
# UndefinedBehaviorSanitizer, optimised so a million ticks take minutes. The quarantine is off:
# it keeps freed blocks resident by design, which would read as growth.
soak: deps
	@test -f $(SOAK_BUILD)/CMakeCache.txt || cmake -S . -B $(SOAK_BUILD) $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAUVIK_SANITIZE=ON -DNAUVIK_WINDOW=OFF -DNAUVIK_BENCH=OFF
	cmake --build $(SOAK_BUILD) --target nauvik-soak
	ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0 \
	  $(SOAK_BUILD)/tools/soak/nauvik-soak --ticks $(SOAK_TICKS)

# The program in the build folder finds the checkout's images/ from any folder.
run: build
	$(BUILD)/app/nauvik

# The Debian package, build/nauvik_<version>_<arch>.deb. `make test` builds one of its own in
# a scratch folder, checks it with lintian and the validators, and starts the game from it.
package: build
	cmake --build $(BUILD) --target package

bench: build
	$(BUILD)/bench/nauvik-bench

# The real window under Xvfb: CPU used, frame rate and frame spacing over 12 s at level 1.
pacing: build
	scripts/meraj-okno tempo $(BUILD)

# Ten minutes of random keys in the real window, its resident size sampled every 10 s.
window-load: build
	scripts/meraj-okno zataz $(BUILD) 600

# The window's CPU share at scales 1 and 3, beside a minimal Qt program showing the same frame
# size unscaled (the floor), taken in turn in one run.
window-cpu: build
	scripts/meraj-okno mierky $(BUILD)

# nauvik-server, the world score table, on 127.0.0.1:$(SERVER_PORT) with SQLite in
# $XDG_DATA_HOME/nauvik-server/; the browser game at /hra/ once `make web` has built it.
# docs/server.md tells the rest (PostgreSQL, a proxy for TLS, systemd, backups).
server-run: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target nauvik-server
	$(BUILD)/server/nauvik-server --listen 127.0.0.1:$(SERVER_PORT) \
	  $(if $(wildcard $(WEB_BUILD)/stranka/index.html),--web $(WEB_BUILD)/stranka)

# The server's load test on loopback: 1,000 submissions from 20 clients against SQLite and two
# servers on a throwaway PostgreSQL, and the proofs' speed beside nauvik-sim --check (minutes).
server-bench: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target nauvik-server-zataz
	@# SERVER_BEFORE=path/to/an/older/nauvik-server: that build first, then this one.
	$(if $(SERVER_BEFORE),$(BUILD)/tests/server/nauvik-server-zataz --server $(SERVER_BEFORE))
	$(BUILD)/tests/server/nauvik-server-zataz

# The server's HTTP figures on loopback: 1,000 requests on kept-alive and on new connections,
# and a normal client's latency beside 1,000 clients sending a byte a second for 30 s.
# SERVER_BEFORE=path/to/an/older/nauvik-server measures it too, in the same run.
server-bench-http: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target nauvik-server-meranie-http
	$(BUILD)/tests/server/nauvik-server-meranie-http $(if $(SERVER_BEFORE),--server $(SERVER_BEFORE))

clean:
	rm -rf $(BUILD) $(CHECK_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(SOAK_BUILD) $(WEB_BUILD)

# The grid against the whole walk over 200,000 ticks of random play up to level 300 (minutes).
grid-check: build
	ctest --test-dir $(BUILD) --output-on-failure -L dlhy
