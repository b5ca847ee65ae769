#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/data/DataManage.h"
#include "game/record/UserData.h"

namespace {

namespace fs = std::filesystem;

/// A save happens after most rewards and on every way out, so it must never be felt.
constexpr double saveBudgetMs = 5;

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A profile of its own, gone at the end.
class ScratchProfile {
public:
    ScratchProfile() {
        std::string pattern = (fs::temp_directory_path() / "gulpmaw-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchProfile() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// One save of a far advanced player, whose record is as long as records get: the main record, read back, and its
/// backup, each one durable transaction.
void saveRecord(benchmark::State& state) {
    const ScratchProfile profile;
    Log::setEnabled(false);
    Config::text("");
    Settings::open(profile.path());
    DataManage::Instance().loadShippedTables();
    UserData& user = UserData::Manage();
    user.Init();
    user.setAllData();

    std::vector<double> times;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        const auto start = std::chrono::steady_clock::now();
        user.Save();
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(milliseconds / 1000);
        times.push_back(milliseconds);
    }
    const double typical = median(times);
    state.counters["median_ms"] = typical;
    state.counters["record_bytes"] = static_cast<double>(Settings::getString(UserData::PlayerPrefKey, "").size());
    state.SetLabel(typical < saveBudgetMs ? "within budget" : "over budget");
    Settings::close();
}

}  // namespace

BENCHMARK(saveRecord)->Name("Save")->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
