#pragma once
// A small world for the match tests: two clubs of 18 players each, a league day, and helpers to play a
// whole match the way the match-day driver does.
#include <cstdint>
#include <string>
#include <vector>

#include "match/calcula_forca.h"
#include "match/grupo.h"
#include "match/jogo.h"
#include "match/tecnico_computador.h"
#include "season/tipos_competicao.h"
#include "world/data.h"
#include "world/mundo.h"

namespace teste_partida {

// Position, side and first characteristic of the 18 players of a test squad.
struct molde_ {
    std::int32_t posicao;
    std::int32_t lado;
    std::int32_t habilidade1;
};

inline const std::vector<molde_> elenco_padrao{
    {goleiro, 0, hab_reflexo},     {goleiro, 1, hab_colocacao},      {lateral, 0, hab_cruzamento},
    {lateral, 1, hab_velocidade},  {lateral, 0, hab_marcacao},       {zagueiro, 0, hab_desarme},
    {zagueiro, 1, hab_cabeceio},   {zagueiro, 0, hab_marcacao},      {zagueiro, 1, hab_desarme},
    {meio_campo, 0, hab_passe},    {meio_campo, 1, hab_armacao},     {meio_campo, 0, hab_desarme},
    {meio_campo, 1, hab_drible},   {meio_campo, 0, hab_resistencia}, {atacante, 0, hab_finalizacao},
    {atacante, 1, hab_velocidade}, {atacante, 0, hab_cabeceio},      {atacante, 1, hab_drible},
};

inline double hoje() {
    return data_de(2015, 3, 1);
}

// Appends a club with 18 players of strength `forca` (energy 100, age 25); returns its index.
inline std::int32_t acrescenta_clube(Mundo& m, const std::string& nome, std::int32_t forca,
                                     bool humano = false) {
    time_ t;
    t.nome.define(nome);
    t.humano = humano ? 1 : 0;
    t.pais = pais_brasil;
    t.reputacao = 3;
    t.nivel = 10;
    t.divisao = 1;
    t.escalacao = -1;
    t.batedor = 0;
    m.times.push_back(t);
    const auto clube = static_cast<std::int32_t>(m.times.size() - 1);
    std::int32_t n = 0;
    for (const molde_& molde : elenco_padrao) {
        jogador_ j;
        j.nome.define(nome + " " + std::to_string(++n));
        j.time = clube;
        j.posicao = molde.posicao;
        j.lado = molde.lado;
        j.habilidade1 = molde.habilidade1;
        j.habilidade2 = molde.posicao == goleiro ? hab_saida_gol : hab_passe;
        j.forca = forca;
        j.energia = 100;
        j.idade = 25;
        j.pais = pais_brasil;
        m.jogadores.push_back(j);
    }
    return clube;
}

// Player 0 placeholder, a league day on `hoje()`, and two clubs of the given strengths (0 home, 1 away).
inline Mundo mundo_dois_clubes(std::uint64_t semente, std::int32_t forca_casa = 60,
                               std::int32_t forca_fora = 60, bool casa_humana = false,
                               bool fora_humana = false) {
    Mundo m;
    m.rng.semeia(semente);
    m.jogadores.resize(1);
    m.jogadores[0].time = -1;
    m.estado.tipo_dia = tipo_liga;
    m.estado.dia_atual = 60;
    m.calendario.dias[60].numero = 60;
    m.calendario.dias[60].data = hoje();
    m.calendario.dias[60].tipo = tipo_liga;
    acrescenta_clube(m, "Casa", forca_casa, casa_humana);
    acrescenta_clube(m, "Fora", forca_fora, fora_humana);
    return m;
}

// Line-ups of the day for both clubs (computer rules for humans too: their screen is not here) and a
// group holding the one match 0 x 1, kicked off. Returns the match index.
inline std::int32_t prepara_jogo(Mundo& m) {
    for (std::int32_t c : {0, 1})
        if (m.times[c].humano) monta_escalacao(m, c);
    prepara_dia(m, {0, 1});
    novo_grupo(m);
    const std::int32_t jogo = acrescenta_jogo(m, 0, 1);
    inicia_partida(m, jogo);
    return jogo;
}

// Player n (0..17, in the order of elenco_padrao) of club 0 or 1 of mundo_dois_clubes.
inline std::int32_t jogador_do(std::int32_t clube, std::int32_t n) {
    return 1 + 18 * clube + n;
}

struct no_campo_ {
    std::int32_t n;    // player of the club, 0..17
    std::int32_t slot; // pitch slot
};

// A line-up of club 0 or 1 built by hand: the first starter goes into the goalkeeper's entry 11, the
// others into entries 1..10; the bench holds players n of the club. Made the club's line-up, on the
// pitch, strength computed. Returns its index.
inline std::int32_t escalacao_manual(Mundo& m, std::int32_t clube, const std::vector<no_campo_>& titulares,
                                     const std::vector<std::int32_t>& banco) {
    escalacao_ e;
    for (std::size_t i = 0; i < titulares.size(); ++i) {
        const auto entrada = i == 0 ? entrada_goleiro : static_cast<std::int32_t>(i);
        const std::int32_t p = jogador_do(clube, titulares[i].n);
        e.titulares[entrada] = p;
        e.posicao_campo[entrada] = titulares[i].slot;
        m.jogadores[p].escalado = 1;
        m.jogadores[p].jogou = 1;
    }
    for (std::size_t i = 0; i < banco.size(); ++i)
        e.reservas[i + 1] = jogador_do(clube, banco[i]);
    m.escalacoes.push_back(e);
    const auto indice = static_cast<std::int32_t>(m.escalacoes.size() - 1);
    m.times[clube].escalacao = indice;
    calcula_forca(m, indice);
    return indice;
}

// A 4-4-2 of formation 4 with everybody in position; bench: the second goalkeeper, a lateral, a zagueiro,
// two meio-campos and two atacantes.
inline const std::vector<no_campo_> quatro_quatro_dois{
    {0, 1}, {14, 22}, {15, 24}, {9, 11}, {10, 13}, {11, 14}, {12, 16}, {3, 2}, {2, 9}, {5, 6}, {6, 8}};
inline const std::vector<std::int32_t> banco_padrao{1, 4, 7, 13, 8, 16, 17};

// Both clubs in that 4-4-2 and a group holding the match 0 x 1 (not kicked off). Returns the match.
inline std::int32_t jogo_manual(Mundo& m) {
    escalacao_manual(m, 0, quatro_quatro_dois, banco_padrao);
    escalacao_manual(m, 1, quatro_quatro_dois, banco_padrao);
    novo_grupo(m);
    return acrescenta_jogo(m, 0, 1);
}

// The 190 ticks of the clock after kick-off.
inline void joga_ate_o_fim(Mundo& m) {
    for (std::int32_t relogio = 1; relogio <= passos_partida; ++relogio)
        passo_grupo(m, relogio, false);
}

// FNV-1a over the event list and the score: any change in the engine's behaviour changes it.
inline std::uint64_t resumo(const Mundo& m) {
    std::uint64_t h = 1469598103934665603ull;
    auto mistura = [&](std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    for (const evento_& e : m.eventos_do_dia) {
        mistura(e.tipo);
        mistura(e.clube);
        mistura(e.jogador);
        mistura(e.extra);
        mistura(e.passo);
        mistura(e.jogo);
    }
    for (std::size_t i = 1; i < m.jogos.size(); ++i) {
        mistura(m.jogos[i].gols[time_casa]);
        mistura(m.jogos[i].gols[time_fora]);
    }
    return h;
}

} // namespace teste_partida
