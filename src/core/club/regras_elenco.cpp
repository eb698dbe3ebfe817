/*
 * Works out which squad buttons and menu entries are enabled for one player, and swaps shirt
 * numbers within a club. regras_do_jogador only reads the shared `Mundo` arrays, using the squad
 * counts, the loan state and the contract end. da_numero writes the numbers of the player and of
 * his team-mates.
 */
#include "club/regras_elenco.h"

#include "season/temporada_nova.h"
#include "transfers/transferencia.h"
#include "world/indice.h"
#include "world/mundo.h"

double dias_de_contrato(const Mundo& m, std::int32_t jogador) {
    // An index outside the array counts as 0 days, so contrato_expirado then answers false.
    if (!indice_valido(m.jogadores, jogador)) return 0;
    return m.jogadores[static_cast<std::size_t>(jogador)].contrato_ate - data_do_dia(m);
}

bool contrato_expirado(const Mundo& m, std::int32_t jogador) {
    return dias_de_contrato(m, jogador) < 0;
}

regras_jogador_ regras_do_jogador(const Mundo& m, std::int32_t jogador) {
    regras_jogador_ r;
    // Index 0 and below, or a club index outside the team array, leave every entry false.
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return r;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!indice_valido(m.times, j.time)) return r;
    const time_& t = m.times[static_cast<std::size_t>(j.time)];
    const bool emprestado = j.emprestimo == emprestimo_aqui;
    const bool elenco_vende = t.nelenco >= 12 && t.disponiveis >= 11;

    r.menu_vender = elenco_vende && !emprestado;
    // The menu entry skips the goalkeeper rule: with a single keeper whose contract has ended, the
    // button is off while the menu still offers the sale.
    r.vender =
        r.menu_vender && !(j.posicao == goleiro && contrato_expirado(m, jogador) && t.nposicao[goleiro] < 2);
    r.contrato = !emprestado;
    r.aposentar = !emprestado && j.idade >= 32;
    r.retirar_lista = j.avenda != 0;

    r.menu_propor_contrato = r.contrato;
    r.menu_aposentar = r.aposentar;
    if (emprestado) {
        r.menu_cancelar_emprestimo_visivel = true;
        r.menu_comprar_visivel = true;
        // The cash is checked against what the purchase will charge: the player's value.
        r.menu_comprar = emprestimo_do_jogador(m, jogador) >= 0 &&
                         t.caixa >= std::int64_t{preco_compra_emprestado(m, jogador)} * escala_dinheiro;
        return r;
    }
    r.menu_emprestimo_visivel = true;
    if (j.emprestimo == emprestimo_oferecido) {
        r.menu_nao_emprestar = true;
        r.menu_emprestimo = true;
        return r;
    }
    // Players lent out count with the ones offered.
    std::int32_t oferecidos = 0;
    // Example: one player of the club marked as offered plus one loan record owned by the club
    // count as 2.
    for (const jogador_& o : m.jogadores)
        if (o.time == j.time && o.emprestimo == emprestimo_oferecido) ++oferecidos;
    for (const emprestimo_& e : m.emprestimos)
        if (e.jogador > 0 && e.dono == j.time) ++oferecidos;
    r.menu_emprestimo = oferecidos < max_cedidos;
    return r;
}

bool da_numero(Mundo& m, std::int32_t jogador, std::int32_t numero) {
    if (numero < numero_minimo || numero > numero_maximo) return false;
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return false;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (j.time < 0) return false;
    if (j.numero == numero) return true;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& o = m.jogadores[p];
        // Every team-mate wearing the number takes the old one. For example, a player wearing 10
        // asks for 9, and the team-mate with 9 gets 10. Slot 0 is skipped.
        if (static_cast<std::int32_t>(p) != jogador && o.time == j.time && o.numero == numero)
            o.numero = j.numero;
    }
    j.numero = numero;
    return true;
}
