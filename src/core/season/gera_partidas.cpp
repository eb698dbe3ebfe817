#include "season/gera_partidas.h"

#include "season/berger.h"
#include "season/calendario.h"
#include "season/copa.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/tipos.h"

#include <algorithm>

namespace {

// Both turns of the league of one country, by the Berger table of its division size: turn by turn,
// round by round, division by division, the matches of the round in table order.
int32_t gera_liga(std::vector<partida_>& partidas, const calendario_& cal, const pais_& pais, int32_t indice,
                  int32_t modo_divisoes) {
    int32_t rodadas = 0, jogos = 0;
    par_ (*tabela)(int32_t, int32_t, int32_t) = nullptr;
    if (modo_divisoes == 2) {
        rodadas = 19, jogos = 10, tabela = par_berger20;
    } else if (modo_divisoes == 4) {
        rodadas = 9, jogos = 5, tabela = par_berger10;
    } else {
        return 0;
    }
    const std::vector<double> datas = datas_do_tipo(cal, tipo_liga);
    const int32_t divisoes = std::clamp(pais.num_divisoes, 0, max_divisoes);
    const std::size_t antes = partidas.size();
    for (int32_t turno = 1; turno <= 2; ++turno)
        for (int32_t rodada = 1; rodada <= rodadas; ++rodada) {
            const std::size_t n = static_cast<std::size_t>(rodada - 1 + (turno == 2 ? rodadas : 0));
            if (n >= datas.size()) continue; // the calendar has no date for this round
            for (int32_t d = 0; d < divisoes; ++d)
                for (int32_t j = 1; j <= jogos; ++j) {
                    const par_ p = tabela(rodada, turno, j);
                    const int32_t mandante = pais.divisoes[d][p.mandante - 1];
                    const int32_t visitante = pais.divisoes[d][p.visitante - 1];
                    if (mandante < 0 || visitante < 0)
                        continue; // an empty place of the division plays no match
                    const std::size_t i =
                        nova_partida(partidas, mandante, visitante, -1, turno, indice, tipo_liga, rodada);
                    partidas[i].data = datas[n];
                }
        }
    return static_cast<int32_t>(partidas.size() - antes);
}

} // namespace

int32_t gera_partidas(std::vector<partida_>& partidas, const calendario_& cal,
                      const std::vector<pais_>& paises, int32_t modo_divisoes, int32_t tipo, int32_t indice) {
    switch (tipo) {
    case tipo_liga:
        if (!indice_valido(paises, indice)) return 0;
        return gera_liga(partidas, cal, paises[static_cast<std::size_t>(indice)], indice, modo_divisoes);
    case tipo_copa:
        return gera_copa(partidas, cal, paises, modo_divisoes, indice, copa_grande(modo_divisoes, paises));
    default:
        return 0;
    }
}

int32_t gera_partidas(Mundo& m, int32_t tipo, int32_t indice) {
    return gera_partidas(m.partidas, m.calendario, m.paises, m.estado.modo_divisoes, tipo, indice);
}
