// What every answer of changgo-cloud pays for the console's live figures: one count of the
// request, on one thread and on eight at once (the server's loops all count into the same
// second).
#include <benchmark/benchmark.h>

#include "cloud/console/LiveFigures.h"

namespace {

cloud::LiveFigures figures;

void BM_LiveFiguresRecord(benchmark::State& state) {
    int64_t micros = 100 + state.thread_index();
    for (auto _ : state) {
        figures.Record((micros & 3) == 0, micros, cloud::LiveFigures::Now());
        micros = micros * 7 % 100'000 + 1;
    }
}
BENCHMARK(BM_LiveFiguresRecord)->Threads(1)->Threads(8)->UseRealTime();

void BM_LiveFiguresTake(benchmark::State& state) {
    for (int i = 0; i < 100'000; ++i) figures.Record(i % 4 == 0, 100 + i % 5000, 1000 + i % 10);
    for (auto _ : state) benchmark::DoNotOptimize(figures.Take(1010));
}
BENCHMARK(BM_LiveFiguresTake);

}  // namespace

BENCHMARK_MAIN();
