#include "carreiras.h"

#include "world/estado_jogo.h"
#include "world/indice.h"
#include "world/mundo.h"

void decisoes_carreiras::mostra_demissao(const Mundo& m, const aviso_demissao_& a) {
    // A resignation (pedido set) is not a firing, so only real firings reach either count.
    if (a.pedido) return;
    ++demissoes[a.tecnico];
    ++demissoes_temporada[m.estado.temporada];
}

void conta_trocas(const Mundo& m, carreiras_sim_& c) {
    // A change with the reason 0 is one half of a swap: the club that lost its coach to the fired
    // club's board took the fired coach, so a swap is one firing.
    std::int64_t n = 0, trocas = 0;
    for (const troca_tecnico_& t : m.trocas_tecnicos) {
        if (t.motivo == 0)
            ++trocas;
        else
            ++n;
    }
    // With 3 changes of other reasons and 2 of reason 0, the season gets 3 + 2/2 = 4 firings; an
    // odd count of reason-0 changes rounds down.
    c.demitidos[m.estado.temporada] += n + trocas / 2;
}

void fecha_carreiras(const Mundo& m, const decisoes_carreiras& d, carreiras_sim_& c) {
    // Hires are rebuilt from the whole record each call, so they cover every season up to now.
    c.contratados.clear();
    for (const contratacao_tecnico_& h : m.contratacoes_tecnicos)
        ++c.contratados[h.temporada];
    for (const auto& [s, n] : d.demissoes_temporada)
        c.demitidos[s] += n;
}

void imprime_carreiras(std::ostream& o, const Mundo& m, const decisoes_carreiras& d,
                       const carreiras_sim_& c) {
    o << "\nTécnicos humanos\n";
    for (std::int32_t h = 0; h < max_humanos; ++h) {
        const std::int32_t k = m.estado.tecnicos_humanos[h];
        if (!indice_valido(m.tecnicos, k)) continue;
        const tecnico_& t = m.tecnicos[static_cast<std::size_t>(k)];
        o << "  " << t.nome.utf8() << ": ";
        // The club of the new game is his first (coach record i coached club i then).
        bool primeiro = true;
        // Shown with the first season's year, since seasons count from 1; a coach record beyond
        // the played clubs has no starting club.
        if (indice_valido(m.times, k) && k < m.estado.num_clubes) {
            o << m.times[static_cast<std::size_t>(k)].nome.utf8() << " (" << ano_base_temporada + 1 << ")";
            primeiro = false;
        }
        for (const contratacao_tecnico_& c2 : m.contratacoes_tecnicos) {
            if (c2.tecnico != k || !indice_valido(m.times, c2.clube)) continue;
            o << (primeiro ? "" : ", ") << m.times[static_cast<std::size_t>(c2.clube)].nome.utf8() << " ("
              << ano_base_temporada + c2.temporada << ")";
            primeiro = false;
        }
        const auto it = d.demissoes.find(k);
        // A coach never notified has no map entry and counts as never fired.
        const std::int32_t vezes = it == d.demissoes.end() ? 0 : it->second;
        o << (primeiro ? "" : "; ");
        if (vezes == 0)
            o << "nunca demitido";
        else
            o << "demitido " << vezes << (vezes == 1 ? " vez" : " vezes");
        o << (indice_valido(m.times, t.time)
                  ? "; hoje no " + m.times[static_cast<std::size_t>(t.time)].nome.utf8()
                  : std::string("; hoje desempregado"))
          << '\n';
    }
    o << "\nTrocas de técnicos por temporada\n";
    // The union of the seasons in both maps, ascending, so a season with only firings or only
    // hirings still gets a line, with 0 for the other figure.
    std::map<std::int32_t, bool> temporadas;
    for (const auto& [s, v] : c.demitidos)
        temporadas[s] = true;
    for (const auto& [s, v] : c.contratados)
        temporadas[s] = true;
    for (const auto& [s, v] : temporadas) {
        const auto a = c.demitidos.find(s);
        const auto b = c.contratados.find(s);
        o << "  " << ano_base_temporada + s << ": " << (a == c.demitidos.end() ? 0 : a->second)
          << " demitidos, " << (b == c.contratados.end() ? 0 : b->second) << " contratados\n";
    }
}
