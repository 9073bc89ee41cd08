// Import of bets: a text file holding every column of fourteen triples (3^14 bets),
// read, derived and mapped onto its system; and an AD243 file of 999,992 bets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/importacion.h"
#include "engine/motor.h"

namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kTodas = 4782969;  // 3^14

// Column i of the full system of fourteen triples, as sign characters.
void Columna(std::int64_t i, char* out) {
    // Writes exactly 14 characters, most significant digit in out[0], and no terminator. For i =
    // 5, out[12] is 'X' and out[13] is '2'.
    for (int m = 13; m >= 0; --m) {
        out[m] = "1X2"[i % 3];
        i /= 3;
    }
}

// The file is built on first use and reused for the whole process. Each of the 4,782,969 lines is
// 16 bytes (14 signs plus CR LF), 76,527,504 bytes in all. The process id in the name keeps runs
// that overlap from sharing the file.
const fs::path& FicheroTexto() {
    static const fs::path ruta = [] {
        fs::path p =
            fs::temp_directory_path() / ("mv_bench_import_" + std::to_string(::getpid()) + ".txt");
        std::string bytes;
        bytes.resize(static_cast<std::size_t>(kTodas) * 16);
        for (std::int64_t i = 0; i < kTodas; ++i) {
            char* l = bytes.data() + i * 16;
            Columna(i, l);
            l[14] = '\r';
            l[15] = '\n';
        }
        // The whole buffer goes out in one write.
        std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        std::atexit([] { fs::remove(FicheroTexto()); });
        return p;
    }();
    return ruta;
}

// The file is a 124-byte header record followed by 124,999 records of 124 bytes. Each record holds
// eight 14-character columns from offset 10 to 121, with '0' at offsets 122 and 123.
const fs::path& FicheroAD243() {
    static const fs::path ruta = [] {
        fs::path p = fs::temp_directory_path() /
                     ("mv_bench_import_" + std::to_string(::getpid()) + ".ad243");
        const int registros = 124999;  // 999,992 bets
        std::string bytes(static_cast<std::size_t>(registros + 1) * 124, ' ');
        bytes.replace(21, 6, "999992");
        bytes.replace(29, 6, "124999");
        std::int64_t b = 0;
        for (int r = 1; r <= registros; ++r) {
            char* reg = bytes.data() + static_cast<std::size_t>(r) * 124;
            reg[9] = '8';
            // Taking every fourth column of the full system keeps all 999,992 bets distinct; the
            // largest index used, 3,999,964, stays below 3^14.
            for (int j = 0; j < 8; ++j) Columna(b++ * 4, reg + 10 + 14 * j);
            reg[122] = '0';
            reg[123] = '0';
        }
        std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        std::atexit([] { fs::remove(FicheroAD243()); });
        return p;
    }();
    return ruta;
}

void BM_ImportarTexto3a14(benchmark::State& state) {
    const fs::path& ruta = FicheroTexto();
    for (auto _ : state) {
        mv::Modelo m;
        // Checks the bet count, the derived system size and that nothing was counted as repeated;
        // any mismatch marks the run as an error.
        const auto r = mv::ImportarApuestas(m, ruta, false, {});
        if (r.apuestas != kTodas || m.comb.base.ColumnasSistema() != kTodas || r.repetidas != 0)
            state.SkipWithError("wrong import");
        benchmark::DoNotOptimize(m.SistemaImportadoMarcas.data());
    }
    state.SetItemsProcessed(state.iterations() * kTodas);
}
BENCHMARK(BM_ImportarTexto3a14)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LeerTexto3a14(benchmark::State& state) {
    const fs::path& ruta = FicheroTexto();
    for (auto _ : state) {
        mv::LecturaApuestas l;
        std::string error;
        mv::LeerFicheroTextoApuestas(ruta, {}, l, error);
        benchmark::DoNotOptimize(l.apuestas.data());
    }
    state.SetItemsProcessed(state.iterations() * kTodas);
}
BENCHMARK(BM_LeerTexto3a14)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Mapear3a14(benchmark::State& state) {
    mv::LecturaApuestas l;
    std::string error;
    // Reading and deriving the base happen once, outside the timed loop, so only the mapping is
    // measured.
    mv::LeerFicheroTextoApuestas(FicheroTexto(), {}, l, error);
    mv::QuinielaBase base;
    mv::DerivarBase(l, base);
    std::vector<std::uint8_t> marcas;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mv::MapearApuestasImportadas(l.apuestas, base, marcas));
    }
    state.SetItemsProcessed(state.iterations() * kTodas);
}
BENCHMARK(BM_Mapear3a14)->Unit(benchmark::kMillisecond)->UseRealTime();

// The player's whole road: import the file, then condition only the imported columns
// with the four sign-count filters on.
void BM_ImportarYCondicionar3a14(benchmark::State& state) {
    const fs::path& ruta = FicheroTexto();
    for (auto _ : state) {
        mv::Modelo m;
        const auto r = mv::ImportarApuestas(m, ruta, false, {});
        if (r.apuestas != kTodas) state.SkipWithError("wrong import");
        // With desdeFichero set, the imported marks are passed to Condicionar so that only the
        // imported columns are conditioned.
        m.comb.desdeFichero = true;
        auto& f = m.comb.filtros;
        // These values are marked allowed on top of whatever the fresh Modelo's definitions
        // already hold.
        for (int v : {4, 5, 6, 7, 8}) f.numeroSignos.NumeroSignosUnos[v] = 1;
        for (int v = 0; v <= 5; ++v) f.signosSeguidos.SignosSeguidosUnos[v] = 1;
        for (int v = 5; v <= 12; ++v) f.interrupciones.InterrupcionesNormales[v] = 1;
        for (int v = 0; v <= 6; ++v) f.distancias.DistanciasUnos[v] = 1;
        for (int k : {0, 1, 2, 16}) m.comb.chkCondicionar[k] = true;
        const auto c = mv::Condicionar(m.comb, &m.SistemaImportadoMarcas, {}, m.PrecioApuesta);
        if (c.estado != mv::ResultadoCondicionar::Estado::Completado || c.condicionadas.empty())
            state.SkipWithError("wrong run");
        benchmark::DoNotOptimize(c.condicionadas.data());
    }
    state.SetItemsProcessed(state.iterations() * kTodas);
}
BENCHMARK(BM_ImportarYCondicionar3a14)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportarAD243(benchmark::State& state) {
    const fs::path& ruta = FicheroAD243();
    for (auto _ : state) {
        mv::Modelo m;
        const auto r = mv::ImportarApuestas(m, ruta, true, {});
        // 124,999 records of eight bets each make 999,992.
        if (r.apuestas != 999992) state.SkipWithError("wrong import");
        benchmark::DoNotOptimize(m.SistemaImportadoMarcas.data());
    }
    state.SetItemsProcessed(state.iterations() * 999992);
}
BENCHMARK(BM_ImportarAD243)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
