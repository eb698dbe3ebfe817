/*
 * Appends records to the season's fixture list and finds them by linear scans in list order; each
 * lookup returns the first match or -1.
 */
#include "season/partidas.h"

std::size_t nova_partida(std::vector<partida_>& partidas, int32_t mandante, int32_t visitante,
                         int32_t auxiliar, int32_t turno, int32_t competicao, int32_t tipo, int32_t rodada) {
    // Value-initialisation zeroes every field not set here, including the score, the played flag,
    // the date and the reserved bytes.
    partida_ p{};
    p.mandante = mandante;
    p.visitante = visitante;
    p.auxiliar = auxiliar;
    p.turno = turno;
    p.competicao = competicao;
    p.tipo = tipo;
    p.rodada = rodada;
    partidas.push_back(p);
    // An index is returned rather than a reference because a later push_back can move the records.
    return partidas.size() - 1;
}

std::size_t acrescenta_partida(std::vector<partida_>& partidas, int32_t mandante, int32_t visitante,
                               int32_t auxiliar, int32_t turno, int32_t competicao, int32_t tipo,
                               int32_t rodada, double data) {
    const std::size_t i =
        nova_partida(partidas, mandante, visitante, auxiliar, turno, competicao, tipo, rodada);
    partidas[i].data = data;
    return i;
}

int32_t busca_partida(const std::vector<partida_>& partidas, int32_t competicao, int32_t tipo,
                      int32_t rodada) {
    for (std::size_t i = 0; i < partidas.size(); ++i) {
        const partida_& p = partidas[i];
        if (p.competicao == competicao && p.tipo == tipo && p.rodada == rodada)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t partida_do_clube_na_data(const std::vector<partida_>& partidas, int32_t clube, double data) {
    if (clube < 0) // -1 marks the open places of undrawn ties, not a club
        return -1;
    for (std::size_t i = 0; i < partidas.size(); ++i) {
        const partida_& p = partidas[i];
        // Dates are compared exactly, so a club matches only on the identical day value.
        if (p.data == data && (p.mandante == clube || p.visitante == clube)) return static_cast<int32_t>(i);
    }
    return -1;
}

bool amistoso_marcado(const std::vector<partida_>& partidas, double data) {
    for (const partida_& p : partidas)
        if (p.tipo == 0 && p.jogada == 0 && p.data == data) return true;
    return false;
}
