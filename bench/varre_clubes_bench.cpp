// Times the new-game scan of the club database and the editor's full load over the default database
// folder: QUINTAVO_BASE when set, else "base" in the build folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "database/varre_clubes.h"

namespace {

namespace fs = std::filesystem;

// Picks the database folder: a non-empty QUINTAVO_BASE wins; otherwise the executable's folder and
// then its parent are tried for a "base" holding "teams", and the first match is returned.
fs::path pasta_base() {
    if (const char* env = std::getenv("QUINTAVO_BASE"); env && *env) return fs::path(env);
    std::error_code ec;
    // Reading /proc/self/exe only works where that link exists; when it fails, ec is set and the
    // working folder's "base" is used instead.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The benchmark lives in <build>/bench/; the database in <build>/base.
        for (const fs::path& p : {exe.parent_path() / "base", exe.parent_path().parent_path() / "base"})
            if (fs::is_directory(p / "teams", ec)) return p;
        // With neither candidate holding "teams", the parent's "base" is returned anyway, so the
        // skip message names the expected path.
        return exe.parent_path().parent_path() / "base";
    }
    return fs::current_path(ec) / "base";
}

// True means the benchmark was marked skipped and the caller must return before its timing loop.
bool pula_sem_base(benchmark::State& state, const fs::path& pasta) {
    std::error_code ec;
    if (fs::is_directory(pasta / "teams", ec)) return false;
    const std::string msg =
        "sem base de clubes em " + pasta.string() + " (defina QUINTAVO_BASE ou gere <build>/base)";
    state.SkipWithError(msg.c_str());
    return true;
}

void BM_varre_clubes(benchmark::State& state) {
    const fs::path pasta = pasta_base();
    if (pula_sem_base(state, pasta)) return;
    std::size_t clubes = 0;
    for (auto _ : state) {
        lista_clubes_ lista = varre_clubes(pasta);
        clubes = lista.clubes.size();
        benchmark::DoNotOptimize(lista);
    }
    state.counters["clubes"] = static_cast<double>(clubes);
    // An iteration-invariant rate multiplies clubes by the iteration count and divides by elapsed
    // time: 500 clubs over 20 iterations in 2 s gives 5000 clubs/s.
    state.counters["clubes/s"] =
        benchmark::Counter(static_cast<double>(clubes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_varre_clubes)->Unit(benchmark::kMillisecond);

void BM_carrega_base(benchmark::State& state) {
    const fs::path pasta = pasta_base();
    if (pula_sem_base(state, pasta)) return;
    std::size_t clubes = 0;
    for (auto _ : state) {
        base_editor_ base = carrega_base(pasta);
        clubes = base.clubes.size();
        benchmark::DoNotOptimize(base);
    }
    state.counters["clubes"] = static_cast<double>(clubes);
}
BENCHMARK(BM_carrega_base)->Unit(benchmark::kMillisecond);

void BM_lista_arquivos(benchmark::State& state) {
    const fs::path pasta = pasta_base();
    if (pula_sem_base(state, pasta)) return;
    // Times only the listing of club files in "teams", without reading them.
    for (auto _ : state)
        benchmark::DoNotOptimize(lista_arquivos(pasta / "teams", extensao_clube));
}
BENCHMARK(BM_lista_arquivos)->Unit(benchmark::kMillisecond);

} // namespace
