// The one main of courtside_bench; every other bench/*.cpp only adds its BENCHMARK()s.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
