// Speed of the resource-script front end (preprocessor, tokenizer, parser into
// records) in MB of input per second, on the generated scripts of 1,000, 5,000
// and 20,000 dialogs with the ids they use defined in their resource.h.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "rc/front_end.h"
#include "rc/memory_source_files.h"
#include "script_generator.h"

namespace {

void BM_FrontEndGenerated(benchmark::State& state)
{
    const std::string& bytes = morvane::bench::GeneratedScript(static_cast<int>(state.range(0)));
    const std::string header = morvane::bench::GeneratedResourceHeader();
    std::size_t dialogs = 0;
    std::size_t diagnostics = 0;
    for (auto _ : state) {
        morvane::rc::MemorySourceFiles files;
        files.Add("resource.h", header);
        auto records = std::make_unique<morvane::rc::ScriptRecords>(
            morvane::rc::ReadScriptRecords("generated.rc", bytes, morvane::rc::FrontEndOptions{}, files));
        dialogs = records->dialogs.size();
        diagnostics = records->diagnostics.size();
        benchmark::DoNotOptimize(records->dialogs.data());
        // Freeing the records is the caller's work, not the front end's.
        state.PauseTiming();
        records.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["dialogs"] = static_cast<double>(dialogs);
    state.counters["diagnostics"] = static_cast<double>(diagnostics);
}
BENCHMARK(BM_FrontEndGenerated)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
