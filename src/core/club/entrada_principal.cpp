/*
 * Runs the steps that begin a human coach's turn at the main screen, in the order they must
 * happen. The market-mood draw comes first and uses the shared random stream. The day's sale and
 * the squad morale events run before the club morale is recomputed. The squad recount and contract
 * notices come after those steps, so they see whatever those steps changed.
 */
#include "club/entrada_principal.h"

#include "club/elenco_time.h"
#include "club/renovacao.h"
#include "season/temporada_nova.h"
#include "transfers/negociacao.h"
#include "world/indice.h"
#include "world/mundo.h"

// Any r below 4, including negatives, gives 0; 8 and above gives −0.1.
float humor_mercado_sorteado(std::int32_t r) {
    if (r < 4) return 0.0f;
    if (r < 8) return 0.1f;
    return -0.1f;
}

entrada_principal_ entra_tela_principal(Mundo& m, bool primeira_tela, bool retomada) {
    entrada_principal_ r;
    const std::int32_t clube = m.estado.clube_atual;
    // The draw happens before the club check, so it uses up a random number even when
    // `clube_atual` is invalid.
    if (!retomada) r.humor_mercado = humor_mercado_sorteado(m.Random(10));
    if (!indice_valido(m.times, clube)) return r;
    if (!primeira_tela) {
        r.vendidos = venda_diaria(m);
        r.eventos = eventos_moral_elenco(m, clube);
        calcula_moral_time(m, clube);
    } else {
        const std::int32_t moral = m.times[static_cast<std::size_t>(clube)].moral_time;
        // A morale outside 1..3 is treated as never computed.
        if (moral < 1 || moral > 3) calcula_moral_time(m, clube);
    }
    conta_elenco_time(m, clube, data_do_dia(m));
    r.avisos_contrato = avisos_de_contrato(m, clube);
    return r;
}

std::int32_t eventos_apos_entrada(Mundo& m, bool primeira_tela) {
    if (primeira_tela) return -1;
    return morte_na_equipe(m, m.estado.clube_atual);
}
