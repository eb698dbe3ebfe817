// quintavo-gerabase: writes the default game folder (clubs, national teams, pictures, sounds and the name
// pool) from a seed. The same seed gives the same bytes.
//
//   quintavo-gerabase --saida DIR [--semente N] [--paises ID,ID,...]
//
// --paises limits the clubs and national teams to the countries given (the shared pictures, sounds and
// name pool are always written); every file it writes is the same as in a full run.
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bandeiras.h"
#include "clubes.h"
#include "database/banco_nomes.h"
#include "database/varre_clubes.h"
#include "gravacao.h"
#include "imagens_gerais.h"
#include "selecoes.h"
#include "sons.h"
#include "tabela_paises.h"
#include "textos.h"
#include "world/nomes.h"

namespace fs = std::filesystem;

namespace {

// The seed used when --semente is not given.
constexpr std::uint64_t semente_padrao = 2015;

struct opcoes {
    fs::path saida;
    std::uint64_t semente = semente_padrao;
    std::set<int> paises; // empty = all
};

void uso() {
    std::cerr << "Uso: quintavo-gerabase --saida PASTA [--semente N] [--paises ID,ID,...]\n";
}

// Reads the arguments in order. An unknown flag, or a flag in the last position with no value,
// fails, and so does a run without --saida. A repeated --saida or --semente overwrites the earlier
// value, while --paises lists accumulate.
bool le_opcoes(int argc, char** argv, opcoes& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool tem_valor = i + 1 < argc;
        if (a == "--saida" && tem_valor) {
            o.saida = argv[++i];
        } else if (a == "--semente" && tem_valor) {
            try {
                std::size_t fim = 0;
                const std::string v = argv[++i];
                // stoull stops at the first character it cannot read, so fim is compared with the
                // length to reject values such as "12x"; non-numeric or out-of-range input throws
                // and lands in the catch.
                o.semente = std::stoull(v, &fim);
                if (fim != v.size()) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                std::cerr << "Semente inválida: " << argv[i] << "\n";
                return false;
            }
        } else if (a == "--paises" && tem_valor) {
            std::stringstream lista(argv[++i]);
            for (std::string item; std::getline(lista, item, ',');) {
                try {
                    // stoi reads leading digits, so an item such as "29a" counts as 29; an empty
                    // item, as in "1,,2", throws.
                    o.paises.insert(std::stoi(item));
                } catch (const std::exception&) {
                    std::cerr << "País inválido: " << item << "\n";
                    return false;
                }
            }
        } else {
            return false;
        }
    }
    return !o.saida.empty();
}

// Empties what an earlier run wrote, so no stale club survives; refuses a folder that does not look like
// a generated one (it holds files but no name pool).
bool prepara_pasta(const fs::path& saida) {
    std::error_code erro;
    // Only a folder that exists, holds something and lacks the name pool file is refused; a
    // missing or empty folder goes ahead.
    if (fs::exists(saida, erro) && !fs::is_empty(saida, erro) && !fs::exists(saida / arquivo_nomes, erro)) {
        std::cerr << "A pasta " << saida.string()
                  << " não está vazia e não parece uma base gerada; nada foi feito.\n";
        return false;
    }
    // Only the generated subfolders and the name pool file are removed; other entries directly
    // under saida stay.
    for (const char* sub : {"teams", "img", "sons"})
        fs::remove_all(saida / sub, erro);
    fs::remove(saida / arquivo_nomes, erro);
    // sav is created here but never emptied above, so what an earlier run left there survives.
    for (const char* sub : {"teams/selecoes", "teams/escudos", "teams/camisas", "teams/camisas2",
                            "teams/camisas3", "img/flags", "sons", "sav"}) {
        fs::create_directories(saida / sub, erro);
        if (erro) {
            std::cerr << "Não foi possível criar " << (saida / sub).string() << ": " << erro.message()
                      << "\n";
            return false;
        }
    }
    return true;
}

// What one country's task produced, for the figures.
struct resumo_pais {
    int pais = 0;
    int clubes = 0;
    int jogaveis = 0;
    bool selecao = false;
    // One count per state, indexed by clube_gerado::estado (0..26); it stays all zero except for
    // country 29.
    std::vector<int> por_estado = std::vector<int>(27, 0);
    std::string erro;
};

// Runs on a worker thread and generates and writes one country's clubs, then its national team.
// The first write failure stops the country, leaving the message in erro and the counts reached so
// far.
resumo_pais gera_pais(const pais_base& p, const opcoes& o) {
    resumo_pais r;
    r.pais = p.id;
    const std::vector<clube_gerado> clubes = gera_clubes_pais(p, o.semente);
    for (const clube_gerado& c : clubes) {
        if (!grava_clube(o.saida, c, o.semente, &r.erro)) return r;
        ++r.clubes;
        if (monta_arquivo_clube(c).cabecalho.elenco_completo) ++r.jogaveis;
        // Country 29 is the only one tallied by state, matching the check before the per-state
        // line printed below.
        if (p.id == 29) ++r.por_estado[static_cast<std::size_t>(c.estado)];
    }
    // Only countries with a positive nivel_selecao get a national team, which is built from the
    // clubs just generated.
    if (p.nivel_selecao > 0) {
        if (!grava_selecao(o.saida, gera_selecao(p, clubes, o.semente), o.semente, &r.erro)) return r;
        r.selecao = true;
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    opcoes o;
    if (!le_opcoes(argc, argv, o)) {
        uso();
        // Exit code 2 is for bad usage; failures after that return 1.
        return 2;
    }
    const auto inicio = std::chrono::steady_clock::now();
    if (!prepara_pasta(o.saida)) return 1;

    // Countries, largest first so the workers finish together.
    std::vector<const pais_base*> tarefas;
    for (const pais_base& p : paises_base())
        if (o.paises.empty() || o.paises.count(p.id)) tarefas.push_back(&p);
    // stable_sort keeps table order among countries with equal club counts, so the task order is
    // the same on every run.
    std::stable_sort(tarefas.begin(), tarefas.end(), [](const pais_base* a, const pais_base* b) {
        return clubes_do_pais(*a) > clubes_do_pais(*b);
    });

    std::vector<resumo_pais> resumos(tarefas.size());
    std::atomic<std::size_t> proxima{0};
    // Each call takes the next index from the shared atomic counter until it passes the end, so
    // each country is generated once, whichever thread takes it. Each task writes only its own
    // slot of resumos, so no lock is needed.
    auto trabalha = [&] {
        for (std::size_t i = proxima++; i < tarefas.size(); i = proxima++)
            resumos[i] = gera_pais(*tarefas[i], o);
    };
    // Between 1 and 4 threads in total, counting the main thread, which is why k starts at 1; a
    // hardware_concurrency of 0 clamps to 1.
    const unsigned n_threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned k = 1; k < n_threads; ++k)
        threads.emplace_back(trabalha);

    // The shared files, on this thread while the workers draw the clubs.
    bool ok = true;
    std::string erro;
    // Each step runs even after an earlier one failed; putting "&& ok" second keeps the call from
    // being skipped.
    const resultado_bandeiras bandeiras = grava_bandeiras(o.saida);
    ok = bandeiras.ok && ok;
    ok = grava_imagens_gerais(o.saida) && ok;
    ok = grava_sons(o.saida / "sons") && ok;
    const std::vector<std::string> nomes = nomes_do_banco(o.semente);
    ok = grava_nomes(o.saida, nomes, &erro) && ok;
    // Once the shared files are written, the main thread joins the country queue before waiting
    // for the workers.
    trabalha();
    for (auto& t : threads)
        t.join();

    // Figures.
    std::sort(resumos.begin(), resumos.end(), [](const auto& a, const auto& b) { return a.pais < b.pais; });
    int total = 0, selecoes = 0;
    std::vector<int> estados(27, 0);
    std::printf("Clubes por país:\n");
    for (const resumo_pais& r : resumos) {
        if (!r.erro.empty()) {
            std::fprintf(stderr, "%s\n", r.erro.c_str());
            ok = false;
        }
        total += r.clubes;
        selecoes += r.selecao ? 1 : 0;
        if (r.clubes > 0) {
            std::string nome(nome_pais(r.pais));
            // Pads by character count rather than bytes, so accented names still fill the
            // 22-column field.
            nome.append(static_cast<std::size_t>(std::max(0, 22 - num_caracteres(nome))), ' ');
            std::printf("  %3d %s %4d clubes (%d jogáveis)%s\n", r.pais, nome.c_str(), r.clubes, r.jogaveis,
                        r.selecao ? ", seleção" : "");
        }
        for (int e = 0; e < 27; ++e)
            estados[static_cast<std::size_t>(e)] += r.por_estado[static_cast<std::size_t>(e)];
    }
    if (o.paises.empty() || o.paises.count(29)) {
        std::printf("Clubes do Brasil por estado:\n ");
        for (int e = 0; e < 27; ++e)
            std::printf(" %s %d", std::string(sigla_estado(e)).c_str(), estados[static_cast<std::size_t>(e)]);
        std::printf("\n");
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("Total: %d clubes, %d seleções, %zu nomes no banco, bandeiras %d copiadas e %d desenhadas.\n",
                total, selecoes, nomes.size(), bandeiras.copiadas, bandeiras.desenhadas);
    std::printf("Base gerada em %s com a semente %llu em %.2f s.\n", o.saida.string().c_str(),
                static_cast<unsigned long long>(o.semente), segundos);

    // How long the new-game scan takes over what was written.
    const auto antes_varredura = std::chrono::steady_clock::now();
    // Times the scan over the files just written, separately from generation.
    const lista_clubes_ varridos = varre_clubes(o.saida);
    const double varredura =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - antes_varredura).count();
    std::printf("varre_clubes: %zu arquivos lidos em %.3f s.\n", varridos.clubes.size(), varredura);
    // No flag was copied, so every flag was drawn.
    if (bandeiras.copiadas == 0)
        std::fprintf(
            stderr,
            "Aviso: o pacote iso-flags-png-320x240 não foi encontrado; as bandeiras foram desenhadas.\n");
    if (!erro.empty()) std::fprintf(stderr, "%s\n", erro.c_str());
    return ok ? 0 : 1;
}
