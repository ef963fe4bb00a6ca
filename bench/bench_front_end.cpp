// Speed of the resource-script front end (preprocessor, tokenizer, parser into
// records) in MB of input per second, on the generated scripts of 1,000, 5,000
// and 20,000 dialogs with the ids they use defined in their resource.h.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "rc/front_end.h"
#include "rc/memory_source_files.h"
#include "script_generator.h"

namespace {

// What the generated script's resource.h would hold: the SDK headers and its own ids.
constexpr const char* kResourceHeader =
    "#include <winres.h>\n#include <commctrl.h>\n"
    "#define IDC_SERVER 1001\n#define IDC_SECURE 1002\n#define IDC_AUTO 1003\n#define IDC_MANUAL 1004\n"
    "#define IDC_PROTOCOL 1005\n#define IDC_HISTORY 1006\n#define IDC_TIMEOUT 1007\n#define IDC_LIST 1008\n";

const std::string& GeneratedScript(int dialogs)
{
    static std::map<int, std::string> scripts;
    auto& script = scripts[dialogs];
    if (script.empty()) {
        script = morvane::bench::GenerateScript(dialogs);
    }
    return script;
}

void BM_FrontEndGenerated(benchmark::State& state)
{
    const std::string& bytes = GeneratedScript(static_cast<int>(state.range(0)));
    std::size_t dialogs = 0;
    std::size_t diagnostics = 0;
    for (auto _ : state) {
        morvane::rc::MemorySourceFiles files;
        files.Add("resource.h", kResourceHeader);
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
