/*
 * Picks foreign opponents for a new game from the scanned club list. The scan is ranked once into
 * a list of pointers. Then each foreign country without a record in play takes clubs from that
 * ranking until its quota runs out. The chosen clubs go to the end of the world's club array and
 * file array together.
 */
#include "setup/clubes_estrangeiros.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "database/varre_clubes.h"
#include "setup/valores_iniciais.h"
#include "world/mundo.h"
#include "world/paises.h"

std::int32_t acrescenta_estrangeiros(Mundo& m, const lista_clubes_& lista,
                                     const std::filesystem::path& pasta) {
    // These are pointers into lista.clubes, so the ranking copies no headers, and lista must
    // outlive the loop below.
    std::vector<const clube_varrido_*> ordem;
    ordem.reserve(lista.clubes.size());
    for (const clube_varrido_& c : lista.clubes)
        ordem.push_back(&c);
    std::stable_sort(ordem.begin(), ordem.end(), [](const clube_varrido_* a, const clube_varrido_* b) {
        const cabecalho_clube_& x = a->cabecalho;
        const cabecalho_clube_& y = b->cabecalho;
        if (x.ranking != y.ranking) return x.ranking > y.ranking;
        if (x.nivel != y.nivel) return x.nivel > y.nivel;
        return x.pais < y.pais;
    });

    std::int32_t acrescentados = 0;
    for (std::int32_t p = 1; p <= num_paises_estrangeiros; ++p) {
        const std::int32_t pais = paises_estrangeiros[static_cast<std::size_t>(p - 1)];
        // A country that already has a record in m.paises is skipped, so only countries outside
        // play are filled here.
        if (indice_pais(m, pais) >= 0) continue;
        std::int32_t cota = cota_estrangeiros(p);
        for (const clube_varrido_* c : ordem) {
            if (cota == 0) break;
            const cabecalho_clube_& h = c->cabecalho;
            if (h.pais != pais || !cabecalho_jogavel(h)) continue;
            std::error_code ec;
            const std::u8string nome(c->arquivo.begin(), c->arquivo.end());
            // A file removed since the scan is passed over instead of failing the game; the error
            // code keeps is_regular_file from throwing.
            if (!std::filesystem::is_regular_file(pasta / "teams" / nome, ec)) continue;
            time_ t;
            t.nome = h.nome;
            t.pais = pais;
            m.times.push_back(t);
            // times and arquivos_clubes grow together, so index i of one matches index i of the
            // other, which le_arquivos relies on when it reads each club's file.
            m.arquivos_clubes.push_back(c->arquivo);
            ++acrescentados;
            --cota;
        }
    }
    m.estado.num_estrangeiros += acrescentados;
    return acrescentados;
}
