// The local store on a file: one durable write, a full save of a whole record's worth of keys
// in one transaction, and reads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"

namespace {

constexpr int kRecordKeys = 1500;

// Deletes the database and its -wal and -shm companions, so that a benchmark starts from an empty
// store each time its function is called.
std::string StoreFile(const char* name) {
    auto path = std::filesystem::temp_directory_path() / name;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return path.string();
}

// Keys shaped like a record's: lists with an index, a few long code strings.
std::vector<std::string> RecordKeys() {
    std::vector<std::string> keys;
    // Makes list0_0 to list14_99, fifteen lists of 100 keys.
    for (int i = 0; i < kRecordKeys; ++i)
        keys.push_back("list" + std::to_string(i / 100) + "_" + std::to_string(i % 100));
    return keys;
}

// Writes every key inside one batch, with the kind chosen by index modulo 4: int, bool, long,
// string. With 1500 keys that is 375 of each. The round goes into the values, so consecutive saves
// do not write the same data: ints rise by one, bools flip, and strings are 36 copies of the
// round's last digit.
void FullSave(engine::Prefs& p, const std::vector<std::string>& keys, int64_t round) {
    engine::Prefs::Batch batch(p);
    for (size_t i = 0; i < keys.size(); ++i) {
        switch (i % 4) {
            case 0:
                p.SetInt(keys[i], static_cast<int32_t>(round + i));
                break;
            case 1:
                p.SetBool(keys[i], (round + i) % 2 == 0);
                break;
            case 2:
                p.SetLong(keys[i], round * 1000000007LL);
                break;
            default:
                p.SetString(keys[i], std::string(36, static_cast<char>('0' + round % 10)));
                break;
        }
    }
    batch.Commit();
}

void BM_SingleDurableWrite(benchmark::State& state) {
    engine::Prefs p(StoreFile("changgo-bench-prefs-single.db"));
    int64_t gold = 0;
    // The value grows each time, so no iteration writes what is already stored.
    for (auto _ : state) benchmark::DoNotOptimize(p.SetLong("gold", ++gold));
}
BENCHMARK(BM_SingleDurableWrite)->Unit(benchmark::kMicrosecond);

void BM_SingleDurableWriteCodeList(benchmark::State& state) {
    engine::Prefs p(StoreFile("changgo-bench-prefs-codes.db"));
    // A full bag of 18-digit weapon codes joined by "_".
    std::string codes;
    // 200 codes of 18 digits and 199 separators make 3799 bytes per write, the size used for the
    // throughput below.
    for (int i = 0; i < 200; ++i)
        codes += (i ? "_" : "") + std::string(18, static_cast<char>('1' + i % 9));
    for (auto _ : state) benchmark::DoNotOptimize(p.SetString("weaponList", codes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_SingleDurableWriteCodeList)->Unit(benchmark::kMicrosecond);

void BM_FullSave(benchmark::State& state) {
    engine::Prefs p(StoreFile("changgo-bench-prefs-full.db"));
    // The keys are built before the timed loop, so only the save itself is measured.
    std::vector<std::string> keys = RecordKeys();
    int64_t round = 0;
    for (auto _ : state) FullSave(p, keys, ++round);
    state.counters["keys"] = kRecordKeys;
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

// One key at a time across the record; the argument picks the kind: 0 ints, 3 strings.
void BM_ReadOne(benchmark::State& state) {
    engine::Prefs p(StoreFile("changgo-bench-prefs-read.db"));
    std::vector<std::string> keys = RecordKeys();
    FullSave(p, keys, 1);
    // The argument is also the first index, and its remainder by 4 matches the kinds that FullSave
    // wrote.
    size_t i = static_cast<size_t>(state.range(0));
    const bool strings = i % 4 == 3;
    state.SetLabel(strings ? "string" : "int");
    for (auto _ : state) {
        if (strings)
            benchmark::DoNotOptimize(p.GetString(keys[i]));
        else
            benchmark::DoNotOptimize(p.GetInt(keys[i]));
        // Steps of 4 stay within one kind. The wrap does too, because 1500 is a multiple of 4:
        // from 3 the index reaches 1499 and then returns to 3.
        i = (i + 4) % keys.size();
    }
}
BENCHMARK(BM_ReadOne)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_ReadWholeRecord(benchmark::State& state) {
    engine::Prefs p(StoreFile("changgo-bench-prefs-readall.db"));
    std::vector<std::string> keys = RecordKeys();
    FullSave(p, keys, 1);
    // One iteration reads all 1500 keys, so the reported time is for the whole record, not for one
    // key.
    for (auto _ : state)
        for (const std::string& key : keys) benchmark::DoNotOptimize(p.Get(key));
    state.counters["keys"] = kRecordKeys;
}
BENCHMARK(BM_ReadWholeRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
