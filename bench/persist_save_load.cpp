// The save file at the end of every game and at start-up: SaveData (document, cipher, write, fsync,
// rename, folder fsync) and LoadData (read, decrypt, parse, fill) of a record holding the whole catalogue.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <pugixml.hpp>

#include "main/GameSession.h"
#include "persist/SaveLoadManager.h"

namespace {

using pellark::SaveLoadManager;

// A booted game on a temporary data folder, its record owning every other catalogue item.
class SaveBench {
public:
    SaveBench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellark-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
        pellark::Options o;
        o.headless = true;
        o.dataDir = dir_.string();
        session_ = std::make_unique<pellark::GameSession>(o);
        session_->Boot();
        session_->StepFrame();
        save = SaveLoadManager::instance();
        auto doc = SaveLoadManager::LoadDefaultXml();
        bool own = false;
        for (const pugi::xpath_node& n : doc->select_nodes("/Data/Items/Item"))
            save->gameData.AddItem(n.node().attribute("id").value(), own = !own);
        save->gameData.stats = {123456, 7890, 98765};
    }
    ~SaveBench() {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    SaveLoadManager* save = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<pellark::GameSession> session_;
};

void BM_SaveData(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        bench.save->gameData.stats.tickets++;
        if (!bench.save->SaveData("")) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of a save that is not the disk: document, cipher and Base64.
void BM_GetEncryptedData(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.save->GetEncryptedData(""));
}
BENCHMARK(BM_GetEncryptedData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadData(benchmark::State& state) {
    SaveBench bench;
    if (!bench.save->SaveData("")) state.SkipWithError("the save failed");
    for (auto _ : state) benchmark::DoNotOptimize(bench.save->LoadData());
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
