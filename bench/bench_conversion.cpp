// Speed of the reader alone (MB of input per second) and of the whole
// conversion into a folder (time per dialog), on generated scripts of 1,000,
// 5,000 and 20,000 dialogs and on the largest real script at hand.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/dialog_info.h"
#include "output/disk_folder.h"
#include "pipeline/convert_script.h"
#include "reader/script_reader.h"
#include "script_generator.h"

namespace {

class DiscardingSink : public morvane::ConversionSink {
public:
    void ShowMessage(const std::string&, morvane::MessageKind) override {}
    void SendDiagnostic(const std::string&) override {}
};

// The largest real script, named by MORVANE_BENCH_REAL_SCRIPT.
const std::string& RealScript()
{
    static const std::string bytes = [] {
        const char* path = std::getenv("MORVANE_BENCH_REAL_SCRIPT");
        if (path == nullptr) {
            return std::string();
        }
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

void ReadScript(benchmark::State& state, const std::string& bytes)
{
    DiscardingSink sink;
    for (auto _ : state) {
        morvane::DialogList dialogs;
        morvane::ReadResourceScript(bytes, dialogs, sink);
        benchmark::DoNotOptimize(dialogs.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The conversion after the choices: read, mirror, style pass, every Qt file,
// written to a real folder (MORVANE_BENCH_OUTPUT, /dev/shm by default).
void ConvertWholeScript(benchmark::State& state, const std::string& bytes)
{
    DiscardingSink sink;
    const char* root = std::getenv("MORVANE_BENCH_OUTPUT");
    const std::filesystem::path folder = std::filesystem::path(root ? root : "/dev/shm") / "morvane-bench-output";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::size_t dialogCount = 0;
    morvane::DiskFolder output("", folder.string() + "/");
    for (auto _ : state) {
        dialogCount = static_cast<std::size_t>(morvane::ConvertScript(bytes, "Bench", output, sink).dialogsConverted);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * dialogCount));
    state.counters["dialogs"] = static_cast<double>(dialogCount);
    std::filesystem::remove_all(folder);
}

void BM_ReadGenerated(benchmark::State& state)
{
    ReadScript(state, morvane::bench::GeneratedScript(static_cast<int>(state.range(0))));
}

void BM_ConvertGenerated(benchmark::State& state)
{
    ConvertWholeScript(state, morvane::bench::GeneratedScript(static_cast<int>(state.range(0))));
}

void BM_ReadReal(benchmark::State& state)
{
    if (RealScript().empty()) {
        state.SkipWithError("MORVANE_BENCH_REAL_SCRIPT not set or unreadable");
        return;
    }
    ReadScript(state, RealScript());
}

void BM_ConvertReal(benchmark::State& state)
{
    if (RealScript().empty()) {
        state.SkipWithError("MORVANE_BENCH_REAL_SCRIPT not set or unreadable");
        return;
    }
    ConvertWholeScript(state, RealScript());
}

}  // namespace

BENCHMARK(BM_ReadGenerated)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertGenerated)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertReal)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
