/*
 * Turns a club's squad columns into world players. slot_do_elenco gathers one slot's columns into
 * a slot_clube_. carrega_elenco passes each occupied slot, with its number and club, to
 * carrega_jogador_slot, together with the world's generator.
 */
#include "database/carrega_elenco.h"

#include "world/mundo.h"

slot_clube_ slot_do_elenco(const elenco_clube_& elenco, int slot) {
    slot_clube_ s;
    // A slot number outside 1..40 returns the default-constructed slot.
    if (slot < 1 || slot > slots_clube) return s;
    const auto i = static_cast<std::size_t>(slot - 1);
    // The name is taken in its code page 1252 form, not UTF-8.
    s.nome = elenco.nome[i].cp1252();
    s.estrela = elenco.estrela[i];
    s.pais = elenco.nacionalidade[i];
    s.idade = elenco.idade[i];
    s.posicao = elenco.posicao[i];
    s.titular = elenco.titular[i];
    s.habilidade1 = elenco.habilidade1[i];
    s.habilidade2 = elenco.habilidade2[i];
    s.lado = elenco.lado[i];
    s.talento = elenco.talento[i];
    return s;
}

int carrega_elenco(Mundo& m, const elenco_clube_& elenco, std::int32_t clube) {
    int carregados = 0;
    for (int k = 1; k <= slots_clube; ++k) {
        // Free and empty slots are skipped before carrega_jogador_slot runs, so they never reach
        // the generator.
        if (!slot_ocupado(elenco, k)) continue;
        m.jogadores.push_back(carrega_jogador_slot(slot_do_elenco(elenco, k), k, clube, m.rng));
        ++carregados;
    }
    return carregados;
}
