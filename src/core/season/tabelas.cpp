/*
 * Keeps each club's counters for every competition kind and ranks clubs from them.
 * contabiliza_resultado feeds the counters match by match. timesort_do_clube reads one kind's
 * counters into a row, and classifica sorts the rows with compara_times. exibe_posicao applies
 * empatados to adjacent rows of an already sorted table.
 */
#include "season/tabelas.h"

#include <algorithm>

#include "world/indice.h"
#include "world/mundo.h"

namespace {

bool tipo_com_tabela(std::int32_t tipo) {
    // Kind 0 and kinds from num_tipos_time up keep no counters.
    return tipo >= 1 && tipo < num_tipos_time;
}

void conta(time_& t, std::int32_t k, std::int32_t pro, std::int32_t contra) {
    ++t.disputados[k];
    t.gols_pro[k] += pro;
    t.gols_contra[k] += contra;
    if (pro > contra) {
        ++t.vitorias[k];
        t.pontos[k] += 3;
    } else if (pro < contra) {
        ++t.derrotas[k];
    } else {
        // A draw adds a point but neither a win nor a loss; draws are derived later as played
        // minus wins minus losses.
        t.pontos[k] += 1;
    }
}

} // namespace

timesort_ timesort_do_clube(const Mundo& m, std::int32_t clube, std::int32_t tipo) {
    timesort_ r;
    r.clube = clube;
    if (!indice_valido(m.times, clube) || tipo < 0 || tipo >= num_tipos_time) return r;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const auto k = static_cast<std::size_t>(tipo);
    r.pontos = t.pontos[k];
    r.jogos = t.disputados[k];
    r.vitorias = t.vitorias[k];
    r.derrotas = t.derrotas[k];
    // For example, 10 played, 6 won and 1 lost gives 3 drawn.
    r.empates = r.jogos - r.vitorias - r.derrotas;
    r.gols_pro = t.gols_pro[k];
    r.gols_contra = t.gols_contra[k];
    r.saldo = r.gols_pro - r.gols_contra;
    return r;
}

bool compara_times(const timesort_& a, const timesort_& b) {
    if (a.pontos != b.pontos) return a.pontos > b.pontos;
    if (a.vitorias != b.vitorias) return a.vitorias > b.vitorias;
    if (a.saldo != b.saldo) return a.saldo > b.saldo;
    if (a.gols_pro != b.gols_pro) return a.gols_pro > b.gols_pro;
    // The final index tiebreak makes the order strict, so std::sort always yields the same table
    // for the same counters.
    return a.clube < b.clube;
}

bool empatados(const timesort_& a, const timesort_& b) {
    return a.pontos == b.pontos && a.vitorias == b.vitorias && a.saldo == b.saldo && a.gols_pro == b.gols_pro;
}

bool exibe_posicao(std::span<const timesort_> tabela, std::size_t i) {
    if (i >= tabela.size()) return false;
    // Expects a table sorted with compara_times; a club level with the one above it shows no
    // position number.
    return i == 0 || !empatados(tabela[i - 1], tabela[i]);
}

std::vector<timesort_> classifica(const Mundo& m, std::span<const std::int32_t> clubes, std::int32_t tipo) {
    std::vector<timesort_> tabela;
    tabela.reserve(clubes.size());
    for (std::int32_t c : clubes)
        if (indice_valido(m.times, c)) tabela.push_back(timesort_do_clube(m, c, tipo));
    std::sort(tabela.begin(), tabela.end(), compara_times);
    return tabela;
}

void contabiliza_resultado(Mundo& m, std::int32_t tipo, std::int32_t mandante, std::int32_t gols_mandante,
                           std::int32_t gols_visitante, std::int32_t visitante) {
    if (!tipo_com_tabela(tipo)) return;
    if (indice_valido(m.times, mandante))
        conta(m.times[static_cast<std::size_t>(mandante)], tipo, gols_mandante, gols_visitante);
    if (indice_valido(m.times, visitante))
        conta(m.times[static_cast<std::size_t>(visitante)], tipo, gols_visitante, gols_mandante);
}
