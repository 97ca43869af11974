# Aurivel: `make run` sets up, builds and starts the program; `make test` sets up, builds and
# runs every test. Both install what is missing from Debian's packages first.

BUILD      := build
SAN_BUILD  := build-san
RUN_FOLDER := $(BUILD)/run
CMAKE_GEN  := -G Ninja

.PHONY: all deps build build-san test fuzz run data bench format clean package

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAURIVEL_WERROR=ON
	cmake --build $(BUILD)

# Everything but the benchmarks again with clang under the address and undefined-behaviour
# sanitizers, which also builds the fuzz targets. Optimised a little, with line tables only, as
# OSS-Fuzz builds: the tests and fuzzers run several times faster than unoptimised, and every
# report still names its lines. File by file rather than in batches, so that a source that
# compiles only beside its batch's neighbours (a missing include) fails here.
build-san: deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
	  -DAURIVEL_SANITIZE=ON -DAURIVEL_FUZZ=ON -DAURIVEL_GUI=ON -DAURIVEL_TOOLS=ON -DAURIVEL_BENCH=OFF \
	  -DAURIVEL_WERROR=ON -DCMAKE_UNITY_BUILD=OFF
	cmake --build $(SAN_BUILD)

# Both suites, each whatever the other did, and one summary at the end naming what failed.
test: deps
	@notBuilt=""; \
	$(MAKE) --no-print-directory build || notBuilt="$$notBuilt --not-built=$(BUILD)"; \
	$(MAKE) --no-print-directory build-san || notBuilt="$$notBuilt --not-built=$(SAN_BUILD)"; \
	scripts/run-tests $$notBuilt $(BUILD) $(SAN_BUILD)

# Each file reader fuzzed to a million executions.
fuzz: build-san
	scripts/fuzz $(SAN_BUILD)

# The folder the program runs in: every file it looks up by bare name.
data: build
	scripts/prepare-data $(RUN_FOLDER)

run: data
	cd $(RUN_FOLDER) && "$(CURDIR)/$(BUILD)/src/aurivel"

# Every benchmark, one after the other, each with its windows offscreen.
bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

# The Debian package of the installed program, in $(BUILD): what `cmake --install` puts in
# place, under /usr.
package: build
	cd $(BUILD) && cpack -G DEB

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
