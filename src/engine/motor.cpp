#include "engine/motor.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/familias.h"
#include "platform/memoria.h"

namespace mv {

namespace {

// The stop flag is tested before every 5000th column of a pass.
constexpr std::int64_t kPasoParada = 5000;

// The system as two halves: the columns are every first-half pattern (matches before
// `corte`) followed by every second-half pattern, in system order, so column
// c = h * nLo + l. A half pattern holds match m's sign at bits 2m..2m+1. The alive
// columns are a bit set per first-half pattern (`W` words each), so a filter pass is
// word operations over tables prepared per half.
struct Sistema {
    int corte = 7;
    std::vector<std::uint32_t> hi, lo;
    std::vector<std::uint8_t> signosHi, signosLo;  // the patterns unpacked, 14 signs each
    std::int64_t nHi = 0, nLo = 0, n = 0;
    std::size_t W = 0;
    std::vector<std::uint64_t> vivas;
};

std::vector<std::uint32_t> DesarrollarMitad(const QuinielaBase& base, int desde, int hasta) {
    std::vector<std::uint32_t> r{0};
    for (int m = desde; m < hasta; ++m) {
        std::vector<std::uint32_t> sig;
        sig.reserve(r.size() * 3);
        for (std::uint32_t x : r)
            for (std::uint32_t s = 0; s < 3; ++s)
                if (base.signos[m][s]) sig.push_back(x | s << (2 * m));
        r.swap(sig);
    }
    return r;
}

// Splits where the two halves hold about as many patterns each.
int ElegirCorte(const QuinielaBase& base) {
    double logs[14];
    for (int m = 0; m < 14; ++m) {
        const int k = base.NumSignos(m);
        if (k == 0) return 7;
        logs[m] = std::log(double(k));
    }
    int mejor = 7;
    double dif = 1e300;
    for (int c = 1; c <= 13; ++c) {
        double a = 0, b = 0;
        for (int m = 0; m < c; ++m) a += logs[m];
        for (int m = c; m < 14; ++m) b += logs[m];
        if (std::abs(a - b) < dif - 1e-9) {
            dif = std::abs(a - b);
            mejor = c;
        }
    }
    return mejor;
}

inline void Desempaquetar(std::uint32_t x, std::uint8_t* s) {
    for (int m = 0; m < 14; ++m) s[m] = (x >> (2 * m)) & 3;
}

std::atomic<unsigned> hilosMotor{0};
thread_local bool enHiloMotor = false;  // no threads inside the engine's own threads

// Runs f(desde, hasta) over [0, n) split across threads, exceptions carried back.
template <class F>
void EnParalelo(std::int64_t n, std::int64_t costePorElemento, F f) {
    const unsigned pedidos = hilosMotor.load();
    unsigned hilos =
        pedidos ? pedidos : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    if (enHiloMotor || hilos <= 1 || n < 2 || n * costePorElemento < (1 << 16)) {
        f(std::int64_t{0}, n);
        return;
    }
    hilos = unsigned(std::min<std::int64_t>(hilos, n));
    std::vector<std::thread> ts;
    ts.reserve(hilos);  // so that only the thread constructor itself can fail below
    std::vector<std::exception_ptr> errores(hilos);
    const std::int64_t trozo = (n + hilos - 1) / hilos;
    std::int64_t sinHilo = n;  // where the pieces no thread could take begin
    for (unsigned t = 0; t < hilos; ++t) {
        const std::int64_t a = t * trozo, b = std::min(n, a + trozo);
        if (a >= b) break;
        try {
            ts.emplace_back([&, t, a, b] {
                enHiloMotor = true;
                try {
                    f(a, b);
                } catch (...) {
                    errores[t] = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            sinHilo = a;  // no more threads: this thread does the rest
            break;
        }
    }
    std::exception_ptr propio;
    if (sinHilo < n) {
        try {
            f(sinHilo, n);
        } catch (...) {
            propio = std::current_exception();
        }
    }
    for (auto& th : ts) th.join();
    if (propio) std::rethrow_exception(propio);
    for (auto& e : errores)
        if (e) std::rethrow_exception(e);
}

// One test prepared over the halves: the class of each first-half pattern and, per
// class, the bit set of the second-half patterns that pass with it.
struct Tabla {
    std::vector<std::int32_t> claseHi;
    std::vector<std::uint64_t> mapas;  // class * W words
};

// The classes of the summaries of one half. Nearly every summary is short (up to 15
// bytes) and goes to an open-addressing table; longer ones to a map.
class IndiceResumenes {
  public:
    explicit IndiceResumenes(std::size_t n) {
        while (capacidad_ < 2 * n + 16) capacidad_ *= 2;
        huecos_.assign(capacidad_, Hueco{});
    }

    // The class of `k`; a new one gets `siguiente`.
    std::int32_t Clase(const std::string& k, std::int32_t siguiente) {
        if (k.size() > 15) return largos_.try_emplace(k, siguiente).first->second;
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, k.data(), std::min<std::size_t>(8, k.size()));
        if (k.size() > 8) std::memcpy(&b, k.data() + 8, k.size() - 8);
        b |= std::uint64_t(k.size()) << 56;
        for (std::size_t i = Mezclar(a ^ Mezclar(b)) & (capacidad_ - 1);;
             i = (i + 1) & (capacidad_ - 1)) {
            Hueco& h = huecos_[i];
            if (h.clase < 0) {
                h = {a, b, siguiente};
                return siguiente;
            }
            if (h.a == a && h.b == b) return h.clase;
        }
    }

  private:
    struct Hueco {
        std::uint64_t a = 0, b = 0;
        std::int32_t clase = -1;
    };
    static std::uint64_t Mezclar(std::uint64_t x) {
        x += 0x9e3779b97f4a7c15ULL;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        return x ^ (x >> 31);
    }
    std::size_t capacidad_ = 16;
    std::vector<Hueco> huecos_;
    std::unordered_map<std::string, std::int32_t> largos_;
};

// The classes of a half's patterns by the test's summaries. When the test reads fewer
// matches of the half than it has patterns, patterns equal on those matches share one
// summary, taken once: a dense index over the read matches' signs gives each its
// reading.
std::vector<std::int32_t> Clasificar(const Prueba& p, const std::vector<std::uint32_t>& mitad,
                                     const std::vector<std::uint8_t>& signos, int desde, int hasta,
                                     std::vector<std::uint32_t>& reps) {
    std::vector<std::int32_t> clase(mitad.size());
    std::string clave;
    int leidos[14], nLeidos = 0;
    const unsigned partidos = p.Partidos();
    for (int m = desde; m < hasta; ++m)
        if ((partidos >> m) & 1) leidos[nLeidos++] = m;
    std::size_t lecturas = 1;
    for (int k = 0; k < nLeidos && lecturas < mitad.size(); ++k) lecturas *= 3;
    if (lecturas < mitad.size()) {
        std::vector<std::int32_t> claseLectura(lecturas, -1);
        IndiceResumenes indice(lecturas);
        for (std::size_t i = 0; i < mitad.size(); ++i) {
            const std::uint8_t* s = &signos[i * 14];
            std::size_t lectura = 0;
            for (int k = 0; k < nLeidos; ++k) lectura = lectura * 3 + s[leidos[k]];
            std::int32_t& c = claseLectura[lectura];
            if (c < 0) {
                clave.clear();
                p.Resumen(s, desde, hasta, clave);
                const std::int32_t siguiente = std::int32_t(reps.size());
                c = indice.Clase(clave, siguiente);
                if (c == siguiente) reps.push_back(mitad[i]);
            }
            clase[i] = c;
        }
        return clase;
    }
    IndiceResumenes indice(mitad.size());
    for (std::size_t i = 0; i < mitad.size(); ++i) {
        clave.clear();
        p.Resumen(&signos[i * 14], desde, hasta, clave);
        const std::int32_t siguiente = std::int32_t(reps.size());
        clase[i] = indice.Clase(clave, siguiente);
        if (clase[i] == siguiente) reps.push_back(mitad[i]);
    }
    return clase;
}

Tabla Preparar(const Prueba& p, const Sistema& s) {
    Tabla t;
    if (p.Tabla(s.hi, s.lo, s.corte, t.claseHi, t.mapas)) return t;
    std::vector<std::uint32_t> repHi, repLo;
    t.claseHi = Clasificar(p, s.hi, s.signosHi, 0, s.corte, repHi);
    const std::vector<std::int32_t> claseLo = Clasificar(p, s.lo, s.signosLo, s.corte, 14, repLo);
    const std::int64_t nCH = std::int64_t(repHi.size()), nCL = std::int64_t(repLo.size());
    t.mapas.assign(std::size_t(nCH) * s.W, 0);
    EnParalelo(nCH, nCL * 20 + s.nLo, [&](std::int64_t a, std::int64_t b) {
        std::vector<std::uint8_t> fila(std::size_t(nCL), 0);
        std::uint8_t sig[14];
        for (std::int64_t ch = a; ch < b; ++ch) {
            for (std::int64_t cl = 0; cl < nCL; ++cl) {
                Desempaquetar(repHi[ch] | repLo[cl], sig);
                fila[cl] = p.Pasa(sig);
            }
            std::uint64_t* m = &t.mapas[std::size_t(ch) * s.W];
            for (std::int64_t w = 0; w * 64 < s.nLo; ++w) {
                const std::int64_t fin = std::min<std::int64_t>(64, s.nLo - w * 64);
                const std::int32_t* c = &claseLo[std::size_t(w * 64)];
                std::uint64_t bits = 0;
                for (std::int64_t i = 0; i < fin; ++i) bits |= std::uint64_t{fila[c[i]]} << i;
                m[w] = bits;
            }
        }
    });
    return t;
}

// Eliminates the alive columns of bits [desde, hasta) of one block that `pasa` rejects.
inline std::int64_t Aplicar(std::uint64_t* vivas, const std::uint64_t* pasa, std::int64_t desde,
                            std::int64_t hasta) {
    if (desde >= hasta) return 0;
    std::int64_t cuenta = 0;
    const std::int64_t w0 = desde >> 6, w1 = (hasta - 1) >> 6;
    for (std::int64_t w = w0; w <= w1; ++w) {
        std::uint64_t mascara = ~std::uint64_t{0};
        if (w == w0) mascara &= ~std::uint64_t{0} << (desde & 63);
        if (w == w1 && (hasta & 63)) mascara &= (std::uint64_t{1} << (hasta & 63)) - 1;
        const std::uint64_t fuera = vivas[w] & ~pasa[w] & mascara;
        if (fuera) {  // late filters meet mostly dead words
            cuenta += std::popcount(fuera);
            vivas[w] &= ~fuera;
        }
    }
    return cuenta;
}

class Motor {
  public:
    Motor(const Combinacion& comb, const Trabajo& trabajo, double precio, ResultadoCondicionar& r)
        : comb_(comb), trabajo_(trabajo), r_(r) {
        ctx_.precioApuesta = precio;
    }

    void Desarrollar(const std::vector<std::uint8_t>* importadas) {
        s_.corte = ElegirCorte(comb_.base);
        s_.hi = DesarrollarMitad(comb_.base, 0, s_.corte);
        s_.lo = DesarrollarMitad(comb_.base, s_.corte, 14);
        s_.nHi = std::int64_t(s_.hi.size());
        s_.nLo = std::int64_t(s_.lo.size());
        s_.n = s_.nHi * s_.nLo;
        s_.W = std::size_t((s_.nLo + 63) / 64);
        for (auto [mitad, signos] : {std::pair{&s_.hi, &s_.signosHi}, {&s_.lo, &s_.signosLo}}) {
            signos->resize(mitad->size() * 14);
            for (std::size_t i = 0; i < mitad->size(); ++i)
                Desempaquetar((*mitad)[i], &(*signos)[i * 14]);
        }
        s_.vivas.assign(std::size_t(s_.nHi) * s_.W, 0);
        for (std::int64_t h = 0; h < s_.nHi; ++h) {
            std::uint64_t* a = &s_.vivas[std::size_t(h) * s_.W];
            for (std::int64_t l = 0; l < s_.nLo; ++l) {
                const std::int64_t c = h * s_.nLo + l;
                const bool viva = !importadas || (std::size_t(c) < importadas->size() &&
                                                  (*importadas)[std::size_t(c)] == 0);
                if (viva) a[l >> 6] |= std::uint64_t{1} << (l & 63);
            }
        }
    }

    // The filter loop: positions 1..22, filters sharing one in index order. False when
    // stopped.
    bool Filtrar() {
        for (int p = 1; p <= kNumFiltros; ++p)
            for (int f = 0; f < kNumFiltros; ++f)
                if (comb_.OrdenFiltros[f + 1] == p && comb_.chkCondicionar[f])
                    if (!Filtro(f)) return false;
        return true;
    }

    std::int64_t Vivas() const {
        std::int64_t vivas = 0;
        for (std::uint64_t w : s_.vivas) vivas += std::popcount(w);
        return vivas;
    }

    // A column's fifteen bytes as two words (byte 15 zero).
    struct Palabras {
        std::uint64_t a = 0, b = 0;
    };
    static Palabras PalabrasDe(std::uint32_t mitad) {
        Columna c{};
        Desempaquetar(mitad, c.data());
        Palabras p;
        std::memcpy(&p.a, c.data(), 8);
        std::memcpy(&p.b, c.data() + 8, 7);
        return p;
    }

    // Copies the survivors out in system order, with their marks. A column is two
    // words: the first half's signs come from its block and the second half's from a
    // table made once, each with zeros where the other half's matches are, so that one
    // OR joins them. The result is sized once and its blocks written by several threads
    // when the system is large.
    void Recoger() {
        // Where each block's survivors start in the result.
        std::vector<std::int64_t> inicio(std::size_t(s_.nHi) + 1, 0);
        for (std::int64_t h = 0; h < s_.nHi; ++h) {
            std::int64_t n = 0;
            for (std::size_t w = 0; w < s_.W; ++w)
                n += std::popcount(s_.vivas[std::size_t(h) * s_.W + w]);
            inicio[std::size_t(h) + 1] = inicio[std::size_t(h)] + n;
        }
        const std::size_t total = std::size_t(inicio.back());
        r_.marcas.reserve(std::size_t(s_.n));
        PedirPaginasGrandes(r_.marcas.data(), r_.marcas.capacity());
        r_.marcas.assign(std::size_t(s_.n), 1);
        r_.condicionadas.reserve(total);
        PedirPaginasGrandes(r_.condicionadas.data(), total * sizeof(Columna));
        r_.condicionadas.assign(total, Columna{});
        std::vector<Palabras> lo(std::size_t(s_.nLo));
        for (std::int64_t l = 0; l < s_.nLo; ++l) lo[std::size_t(l)] = PalabrasDe(s_.lo[l]);
        EnParalelo(s_.nHi, s_.nLo, [&](std::int64_t desde, std::int64_t hasta) {
            // The table is far larger than the caches: wherever the place written is
            // 16-byte aligned, sixteen columns (240 bytes) are gathered and stored past
            // the cache, which spares reading each line of the table in before writing it.
            auto* p = reinterpret_cast<unsigned char*>(r_.condicionadas.data() +
                                                       inicio[std::size_t(desde)]);
            alignas(16) unsigned char grupo[256];
            int k = 0;
            auto poner = [&](std::uint64_t a, std::uint64_t b) {
#if defined(__SSE2__)
                if (k > 0 || (reinterpret_cast<std::uintptr_t>(p) & 15) == 0) {
                    unsigned char* c = grupo + 15 * k;
                    std::memcpy(c, &a, 8);
                    std::memcpy(c + 8, &b, 8);  // its 16th byte is the next column's first
                    if (++k < 16) return;
                    for (int i = 0; i < 15; ++i)
                        _mm_stream_si128(
                            reinterpret_cast<__m128i*>(p) + i,
                            _mm_load_si128(reinterpret_cast<const __m128i*>(grupo) + i));
                    p += 240;
                    k = 0;
                    return;
                }
#endif
                std::memcpy(p, &a, 8);
                std::memcpy(p + 8, &b, 7);
                p += 15;
            };
            for (std::int64_t h = desde; h < hasta; ++h) {
                const std::uint64_t* vivas = &s_.vivas[std::size_t(h) * s_.W];
                std::uint8_t* marcas = &r_.marcas[std::size_t(h * s_.nLo)];
                const Palabras hi = PalabrasDe(s_.hi[std::size_t(h)]);
                for (std::size_t w = 0; w < s_.W; ++w) {
                    std::uint64_t bits = vivas[w];
                    while (bits) {
                        const std::size_t l = w * 64 + std::size_t(std::countr_zero(bits));
                        bits &= bits - 1;
                        marcas[l] = 0;
                        poner(hi.a | lo[l].a, hi.b | lo[l].b);
                    }
                }
            }
            if (k > 0) std::memcpy(p, grupo, std::size_t(k) * 15);
#if defined(__SSE2__)
            _mm_sfence();  // the streamed stores are seen by the threads that join this one
#endif
        });
    }

  private:
    // Walks the filter's steps from its family. The filter's count takes each stretch
    // of steps when the stretch ends; a group counter takes its walk when the walk
    // ends, or as it goes when the family's counters stand between runs.
    bool Filtro(int f) {
        const FamiliaMotor& familia = FamiliaDe(f);
        const GruposFiltro grupos = familia.grupos(f);
        auto& cuentasGrupo = r_.grupos[std::size_t(f)];
        cuentasGrupo.assign(std::size_t(std::max(0, grupos.numero)) + 1, std::nullopt);
        const std::vector<PasoFiltro> pasos = familia.pasos(f, comb_, ctx_);
        std::int64_t total = 0, tramo = 0;
        for (const PasoFiltro& p : pasos) {
            if (!p.mismoTramo) {
                total += tramo;
                tramo = 0;
                r_.eliminadas[std::size_t(f) + 1] = total;
            }
            const bool conGrupo = p.grupo >= 1 && p.grupo <= grupos.numero;
            auto& cuentaGrupo = cuentasGrupo[conGrupo ? std::size_t(p.grupo) : 0];
            if (conGrupo && grupos.conservan) cuentaGrupo = cuentaGrupo.value_or(0);
            if (p.anunciar) trabajo_.Informar(p.titulo, 0);
            std::int64_t c = 0;
            const bool completo = Recorrer(p.pasada, p.titulo, c);
            if (conGrupo && (completo || grupos.conservan))
                cuentaGrupo = cuentaGrupo.value_or(0) + c;
            if (!completo) return false;
            tramo += c;
        }
        r_.eliminadas[std::size_t(f) + 1] = total + tramo;
        return true;
    }

    bool Recorrer(const Pasada& p, const std::string& titulo, std::int64_t& cuenta) {
        if (!p.EnUso() || s_.n == 0) return true;
        std::vector<Tabla> tablas(p.pruebas.size());
        EnParalelo(std::int64_t(tablas.size()), (s_.nHi + s_.nLo) << 4,
                   [&](std::int64_t a, std::int64_t b) {
                       for (std::int64_t t = a; t < b; ++t) tablas[t] = Preparar(*p.pruebas[t], s_);
                   });
        // Joint hits: the flags of the numbers of tests passed, 0..number of tests.
        std::vector<std::uint8_t> acertadas(tablas.size() + 1, 0);
        for (std::size_t n = 0; n < acertadas.size() && n < p.acertadas.size(); ++n)
            acertadas[n] = p.acertadas[n] == 1;
        std::vector<const std::uint64_t*> mapas(tablas.size());
        std::vector<std::uint64_t> tmp(s_.W);
        std::int64_t parada = kPasoParada - 1;  // 0-based column before which to test
        for (std::int64_t h = 0; h < s_.nHi; ++h) {
            for (std::size_t t = 0; t < tablas.size(); ++t)
                mapas[t] = &tablas[t].mapas[std::size_t(tablas[t].claseHi[h]) * s_.W];
            const std::uint64_t* pasa = mapas[0];
            if (p.conjunta) {
                Contar(mapas, acertadas, tmp.data());
                pasa = tmp.data();
            } else if (tablas.size() > 1) {
                std::copy(pasa, pasa + s_.W, tmp.begin());
                for (std::size_t t = 1; t < tablas.size(); ++t)
                    for (std::size_t w = 0; w < s_.W; ++w) tmp[w] &= mapas[t][w];
                pasa = tmp.data();
            }
            std::uint64_t* vivas = &s_.vivas[std::size_t(h) * s_.W];
            const std::int64_t base = h * s_.nLo;
            std::int64_t desde = 0;
            while (parada < base + s_.nLo) {
                cuenta += Aplicar(vivas, pasa, desde, parada - base);
                desde = parada - base;
                trabajo_.Informar(titulo, parada + 1);
                if (trabajo_.Detenido()) return false;
                parada += kPasoParada;
            }
            cuenta += Aplicar(vivas, pasa, desde, s_.nLo);
        }
        return true;
    }

    // Per column, how many of the bit sets hold it (as bit planes of a counter), and
    // whether that number is allowed.
    void Contar(const std::vector<const std::uint64_t*>& mapas,
                const std::vector<std::uint8_t>& acertadas, std::uint64_t* pasa) const {
        constexpr int kPlanos = 8;  // counts up to 255 tests
        for (std::size_t w = 0; w < s_.W; ++w) {
            std::uint64_t plano[kPlanos] = {};
            for (const std::uint64_t* m : mapas) {
                std::uint64_t acarreo = m[w];
                for (int j = 0; j < kPlanos && acarreo; ++j) {
                    const std::uint64_t t = plano[j] & acarreo;
                    plano[j] ^= acarreo;
                    acarreo = t;
                }
            }
            std::uint64_t si = 0;
            for (std::size_t n = 0; n < acertadas.size(); ++n) {
                if (!acertadas[n]) continue;
                std::uint64_t igual = ~std::uint64_t{0};
                for (int j = 0; j < kPlanos; ++j) igual &= (n >> j & 1) ? plano[j] : ~plano[j];
                si |= igual;
            }
            pasa[w] = si;
        }
    }

    const Combinacion& comb_;
    const Trabajo& trabajo_;
    ContextoFiltros ctx_;
    ResultadoCondicionar& r_;
    Sistema s_;
};

}  // namespace

void FijarHilosMotor(unsigned hilos) { hilosMotor = hilos; }

void AnotarGrupos(const ResultadoCondicionar& r,
                  std::array<std::vector<std::int64_t>, kNumFiltros>& eliminadasPorGrupo) {
    for (int f = 0; f < kNumFiltros; ++f) {
        const GruposFiltro grupos = FamiliaDe(f).grupos(f);
        auto& modelo = eliminadasPorGrupo[std::size_t(f)];
        modelo.resize(std::size_t(std::max(0, grupos.numero)) + 1, 0);
        if (!grupos.conservan) std::fill(modelo.begin(), modelo.end(), 0);
        const auto& run = r.grupos[std::size_t(f)];
        for (std::size_t g = 1; g < run.size() && g < modelo.size(); ++g)
            if (run[g]) modelo[g] = *run[g];
    }
}

namespace {
ResultadoCondicionar Ejecutar(const Combinacion& comb,
                              const std::vector<std::uint8_t>* sistemaImportadoMarcas,
                              const Trabajo& trabajo, double precioApuesta, bool recoger) {
    ResultadoCondicionar r;
    try {
        trabajo.Informar("Generando apuestas ...", 0);
        Motor motor(comb, trabajo, precioApuesta, r);
        motor.Desarrollar(sistemaImportadoMarcas);
        if (!motor.Filtrar()) {
            r.estado = ResultadoCondicionar::Estado::Detenido;
            return r;
        }
        trabajo.Informar("Guardando apuestas ...", 0);
        r.supervivientes = motor.Vivas();
        if (recoger) motor.Recoger();
        return r;
    } catch (const std::bad_alloc&) {
        ResultadoCondicionar sin;
        sin.estado = ResultadoCondicionar::Estado::SinMemoria;
        return sin;
    }
}
}  // namespace

ResultadoCondicionar Condicionar(const Combinacion& comb,
                                 const std::vector<std::uint8_t>* sistemaImportadoMarcas,
                                 const Trabajo& trabajo, double precioApuesta) {
    return Ejecutar(comb, sistemaImportadoMarcas, trabajo, precioApuesta, true);
}

ResultadoCondicionar CondicionarSoloCuentas(const Combinacion& comb,
                                            const std::vector<std::uint8_t>* sistemaImportadoMarcas,
                                            const Trabajo& trabajo, double precioApuesta) {
    return Ejecutar(comb, sistemaImportadoMarcas, trabajo, precioApuesta, false);
}

}  // namespace mv
