/*
 * Counts league rounds and turns, ranks every division after each league day, and closes the
 * season. avanca_rodada_liga sets titulos_liga_pendentes on the day the second turn's last round
 * passes. atualiza_tabelas takes and clears that flag, then ranks each division with classifica
 * and writes the standings and positions. Only after that does it pass each division's table to
 * encerra_divisao for titles, prizes, the coach credit and placings.
 */
#include "season/tabelas_liga.h"

#include <algorithm>
#include <vector>

#include "careers/carreira_tecnico.h"
#include "club/financas.h"
#include "season/monta_ligas.h"
#include "season/tabelas.h"
#include "season/tipos_competicao.h"
#include "season/titulos.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

constexpr std::int32_t pontos_colocacao_primeira[10] = {12, 10, 8, 7, 6, 5, 4, 3, 2, 1};

// The season's end of one division, its table `tabela` already written.
void encerra_divisao(Mundo& m, const pais_& pais, std::int32_t divisao,
                     const std::vector<timesort_>& tabela) {
    // Champion and runner-up; a table of one club records only the champion.
    for (std::int32_t colocacao = 1; colocacao <= 2; ++colocacao) {
        if (tabela.size() < static_cast<std::size_t>(colocacao)) break;
        const std::int32_t clube = tabela[static_cast<std::size_t>(colocacao - 1)].clube;
        registra_titulo(m, tipo_liga, clube, pais.pais, colocacao, divisao);
        registra_titulo_tecnico(m, tipo_liga, clube, divisao, colocacao, pais.pais);
        paga_premio(m, clube, premio_liga(divisao, colocacao, m.estado.modo_divisoes));
    }
    if (!tabela.empty()) {
        // The table holds only valid club indices, so the champion's record is read directly; its
        // coach index is still checked.
        const std::int32_t tecnico = m.times[static_cast<std::size_t>(tabela[0].clube)].tecnico;
        if (indice_valido(m.tecnicos, tecnico))
            ++m.tecnicos[static_cast<std::size_t>(tecnico)].titulos_tecnico[tipo_liga];
        // Only a division-1 champion passes 25; every other division passes 0.
        credita_titulo_tecnico(m, tabela[0].clube, divisao == 1 ? 25 : 0);
    }
    // Placement points go to at most the first ten of division 1.
    if (divisao == 1)
        for (std::size_t i = 0; i < tabela.size() && i < std::size(pontos_colocacao_primeira); ++i)
            m.times[static_cast<std::size_t>(tabela[i].clube)].pontos_colocacao[tipo_liga - 1] +=
                pontos_colocacao_primeira[i];
    for (std::size_t i = 0; i < tabela.size(); ++i)
        registra_resultado_competicao(m, tabela[i].clube, tipo_liga, static_cast<std::int32_t>(i) + 1,
                                      divisao);
}

} // namespace

std::int32_t ultima_rodada_liga(std::int32_t modo_divisoes) {
    // With 20 clubs per division a turn has 19 rounds; an unknown mode has 0 clubs and gives 0.
    return std::max(clubes_por_divisao(modo_divisoes) - 1, 0);
}

bool liga_encerrada(const Mundo& m) {
    const std::int32_t ultima = ultima_rodada_liga(m.estado.modo_divisoes);
    // The league is finished only in turn 2 with the round past the last, which is the state
    // avanca_rodada_liga leaves behind.
    return ultima > 0 && m.estado.turno_liga >= 2 && m.estado.rodada_liga > ultima;
}

bool avanca_rodada_liga(Mundo& m) {
    const std::int32_t ultima = ultima_rodada_liga(m.estado.modo_divisoes);
    // With 19 rounds: turn 1 round 19 becomes 20, so turn 2 starts at round 1; turn 2 round 19
    // becomes 20 and the league finishes.
    if (ultima == 0 || liga_encerrada(m)) return false;
    estado_jogo_& e = m.estado;
    ++e.rodada_liga;
    if (e.rodada_liga <= ultima) return false;
    if (e.turno_liga < 2) {
        e.turno_liga = 2;
        e.rodada_liga = 1;
        return false;
    }
    // The round is held one past the last, which keeps liga_encerrada true for the rest of the
    // season.
    e.rodada_liga = ultima + 1;
    m.titulos_liga_pendentes = true;
    return true;
}

std::int32_t premio_liga(std::int32_t divisao, std::int32_t colocacao, std::int32_t modo_divisoes) {
    constexpr std::int32_t premios[max_divisoes][2] = {
        {7000000, 3500000}, {2500000, 2000000}, {1500000, 1000000}, {750000, 500000}};
    if (divisao < 1 || divisao > max_divisoes || colocacao < 1 || colocacao > 2) return 0;
    // Only the division-1 champion's prize depends on the mode.
    if (divisao == 1 && colocacao == 1 && modo_divisoes == 4) return 5000000;
    return premios[divisao - 1][colocacao - 1];
}

void atualiza_tabelas(Mundo& m) {
    // The flag is taken and cleared up front, so a finished league pays its titles on a single
    // call.
    const bool encerrou = m.titulos_liga_pendentes;
    m.titulos_liga_pendentes = false;
    const std::int32_t tamanho = clubes_por_divisao(m.estado.modo_divisoes);
    if (tamanho == 0) return;
    for (pais_& pais : m.paises) {
        const std::int32_t divisoes = std::clamp(pais.num_divisoes, 0, max_divisoes);
        for (std::int32_t d = 1; d <= divisoes; ++d) {
            const auto lista =
                std::span<const std::int32_t>(pais.divisoes[d - 1], static_cast<std::size_t>(tamanho));
            const std::vector<timesort_> tabela = classifica(m, lista, tipo_liga);
            std::int32_t* classificacao = pais.classificacao[d - 1];
            for (std::int32_t i = 0; i < tamanho; ++i) {
                // Places beyond the valid clubs become -1.
                const bool ocupada = static_cast<std::size_t>(i) < tabela.size();
                classificacao[i] = ocupada ? tabela[static_cast<std::size_t>(i)].clube : -1;
                if (ocupada) m.times[static_cast<std::size_t>(classificacao[i])].colocacao[tipo_liga] = i + 1;
            }
            // Titles are awarded from the standings just written.
            if (encerrou) encerra_divisao(m, pais, d, tabela);
        }
    }
}
