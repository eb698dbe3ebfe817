/*
 * Moves player strength day by day and renews squads at the turn of the season. On league and
 * state days, evolui_jogadores sends juniors to desenvolve_junior. It sends other players to
 * cresce with ganho_diario up to age 31, and to declina with perda_diaria after that; each adds
 * the day's fraction to evolucao and turns a whole point into one point of forca.
 * envelhece_e_aposenta ages every player with a club and retires computer-club veterans through
 * aposenta. aposenta may turn the player into an unemployed coach and fills his place with a
 * newcomer or a junior. Finally squads are recounted and captains named where needed.
 */
#include "careers/desenvolvimento.h"

#include "club/contratos.h"
#include "club/elenco_time.h"
#include "club/financas.h"
#include "club/juniores.h"
#include "club/renovacao.h"
#include "match/em_campo.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

#include <algorithm>

namespace {

const time_* clube_de(const Mundo& m, const jogador_& j) {
    return indice_valido(m.times, j.time) ? &m.times[static_cast<std::size_t>(j.time)] : nullptr;
}

// Base gain by the club's level and the player's age (points over a season, before the divisor).
std::int32_t ganho_base(std::int32_t nivel, std::int32_t idade) {
    static constexpr std::int32_t tabela[4][10] = {
        {3, 3, 2, 1, 1, 1, 1, 1, 1, 1}, // below 11
        {4, 5, 4, 4, 4, 4, 4, 4, 5, 5}, // 11..14
        {6, 5, 5, 6, 6, 6, 6, 5, 5, 5}, // 15..18
        {7, 7, 6, 7, 7, 6, 5, 5, 5, 4}, // 19 and above
    };
    // Example: a club of level 16 and a player of 20 give row 2, column 3, a base of 6.
    const std::int32_t linha = nivel < 11 ? 0 : nivel <= 14 ? 1 : nivel <= 18 ? 2 : 3;
    std::int32_t coluna;
    if (idade <= 17)
        coluna = 0;
    else if (idade <= 22)
        coluna = idade - 17; // 18..22 -> 1..5
    else if (idade <= 24)
        coluna = 6;
    else if (idade == 25)
        coluna = 7;
    else if (idade <= 28)
        coluna = 8;
    else
        coluna = 9;
    return tabela[linha][coluna];
}

// The strength above which a player of the division no longer grows (no cap in the first division or
// outside them).
std::int32_t teto_divisao(std::int32_t divisao) {
    switch (divisao) {
    case 2:
        return 80;
    case 3:
        return 60;
    case 4:
        return 40;
    default:
        return 100;
    }
}

void cresce(Mundo& m, jogador_& j, double g) {
    const time_* t = clube_de(m, j);
    // Growth is at most one point per call, even when evolucao has built up past 2; the remainder
    // stays for later days.
    j.evolucao = static_cast<float>(j.evolucao + g);
    // The cap is the last strength that still grows: 80 reaches 81 in the second division, 81 stays.
    if (j.evolucao >= 1 && j.forca < 100 && t && j.forca <= teto_divisao(t->divisao)) {
        ++j.forca;
        j.evolucao -= 1;
    }
    // With desenvolvimento set, talent below 8 holds strength at 92 and talent below 9 at 95. A
    // higher value is pulled back too, not only the point just gained.
    if (j.desenvolvimento > 0) {
        if (j.forca > 92 && j.talento < 8) j.forca = 92;
        if (j.forca > 95 && j.talento < 9) j.forca = 95;
    }
}

void declina(jogador_& j, double e) {
    if (e <= 0) return;
    j.evolucao = static_cast<float>(j.evolucao + e);
    // Decline is at most one point per call, and strength never falls below 1 here.
    if (j.evolucao >= 1 && j.forca > 1) {
        --j.forca;
        j.evolucao -= 1;
    }
}

// The clubs of the countries in play (not foreign pools, not national-team entries).
bool clube_dos_paises(const Mundo& m, const time_& t) {
    return indice_pais(m, t.pais) >= 0 && t.estado >= 0 && t.divisao >= 0 && t.divisao <= max_divisoes;
}

// Strength base of a newcomer professional by his club (one or two draws).
std::int32_t base_novato(Mundo& m, const time_& t) {
    // One draw picks a band and a second draw picks the value in it. Computer clubs of level 20
    // and above start strongest, those of level 18 or 19 next; human clubs share the lowest table
    // with all other clubs. Example: r=50 at a computer club of level 20 falls in the band below
    // 60, giving 14 plus Random(4).
    const std::int32_t r = m.Random(100);
    if (t.nivel >= 20 && !t.humano) {
        if (r < 10) return 10 + m.Random(2);
        if (r < 30) return 10 + m.Random(4);
        if (r < 40) return 12 + m.Random(4);
        if (r < 60) return 14 + m.Random(4);
        if (r < 80) return 15 + m.Random(4);
        if (r < 99) return 15 + m.Random(5);
        return 20 + m.Random(7);
    }
    if (t.nivel >= 18 && !t.humano) {
        if (r < 80) return r < 10 ? 8 + m.Random(2) : 8 + m.Random(4);
        if (r < 99) return 10 + m.Random(5);
        return 10 + m.Random(7);
    }
    if (r < 35) return 2 + m.Random(5);
    if (r < 80) return 4 + m.Random(8);
    if (r < 99) return 7 + m.Random(5);
    return 10 + m.Random(5);
}

std::int32_t bonus_novato(Mundo& m, std::int32_t forca) {
    // Random(3) is drawn before the strength test, also for old players under 35, who get no
    // bonus.
    const std::int32_t k = m.Random(3);
    if (forca >= 90) return k == 0 ? 30 : k == 1 ? 20 : 10;
    if (forca >= 70) return k == 0 ? 20 : k == 1 ? 15 : 10;
    if (forca >= 50) return k == 0 ? 10 : k == 1 ? 7 : 5;
    if (forca >= 35) return k == 0 ? 5 : k == 1 ? 3 : 2;
    return 0;
}

// A new professional in the place of `antigo`: his nationality, position and side, a characteristic
// pair of the position, and a talent grade read from his strength.
std::int32_t cria_novato(Mundo& m, const jogador_& antigo, std::int32_t clube, const std::string& nome) {
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    jogador_ j;
    j.pais = antigo.pais;
    j.posicao = antigo.posicao;
    j.lado = antigo.lado;
    j.time = clube;
    j.temporada_promovido = m.estado.temporada;
    const std::int32_t r = m.Random(100);
    // Age 20 with 35 in 100, 19 with 40, and 18 with 25.
    j.idade = r < 35 ? 20 : r < 75 ? 19 : 18;
    j.forca = base_novato(m, t) + bonus_novato(m, antigo.forca);
    // A star's replacement is a star with one chance in two; anyone else's with one in seventy. A
    // star gains 10 plus Random(10) more before the clamp to 1..100.
    j.estrela = (antigo.estrela ? m.Random(2) == 0 : m.Random(70) == 0) ? 1 : 0;
    if (j.estrela) j.forca += 10 + m.Random(10);
    j.forca = std::clamp(j.forca, 1, 100);
    j.energia = 100;
    j.moral = 3;
    j.nome.define(nome.empty() ? nome_gerado(m) : nome);
    sorteia_habilidades(m, j.posicao, j.habilidade1, j.habilidade2);
    j.funcao = calcula_funcao(j.posicao, j.habilidade1, j.habilidade2);
    j.talento = talento_do_novato(j.forca);
    // The player is appended before his price and wage are set, because valor_mercado,
    // salario_justo and contrato_semanas take his index. novo is bound only after push_back, which
    // can move the vector.
    const auto p = static_cast<std::int32_t>(m.jogadores.size());
    m.jogadores.push_back(j);
    jogador_& novo = m.jogadores.back();
    novo.passe = std::int64_t{valor_mercado(m, p)} * escala_dinheiro;
    novo.preco_venda = novo.passe;
    novo.salario = std::int64_t{salario_justo(m, p)} * escala_dinheiro;
    contrato_semanas(m, p, 10 + m.Random(30));
    // The new wage enters the club's payroll, coming from no club (-1).
    move_folha(m, -1, clube, rnd_fracao(novo.salario, escala_dinheiro));
    return p;
}

// A coach record for a retired player: unemployed, working in his club's country.
std::int32_t cria_tecnico(Mundo& m, const jogador_& j, const time_& t) {
    tecnico_ c;
    c.nome.define(j.nome.utf8());
    c.time = -1;
    c.time_anterior = -1;
    c.pais_trabalho = t.pais;
    c.divisao = t.divisao;
    c.nacionalidade = j.pais;
    m.tecnicos.push_back(c);
    return static_cast<std::int32_t>(m.tecnicos.size()) - 1;
}

} // namespace

std::int32_t talento_do_novato(std::int32_t forca) {
    // Example: strength 37 gives 7; 3 gives 0, raised to 1; 60 gives 12, held at 10.
    return std::clamp(forca / 5, 1, 10);
}

double ganho_diario(const Mundo& m, std::int32_t jogador) {
    // Index 0 is never evolved: the loops start at 1, and this returns 0 for it.
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return 0;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const time_* t = clube_de(m, j);
    if (!t) return 0;
    const bool estaduais = m.estado.jogar_estaduais != 0;
    const bool vinte = m.estado.modo_divisoes == 2;
    std::int32_t a;
    // a is the divisor that spreads the table's base gain over days. It is larger with state
    // championships on and with modo_divisoes 2. Computer clubs choose it by level; human clubs
    // have their own row.
    if (!t->humano && t->nivel >= 21)
        a = estaduais ? (vinte ? 45 : 30) : (vinte ? 38 : 22);
    else if (!t->humano && t->nivel >= 19)
        a = estaduais ? (vinte ? 47 : 32) : (vinte ? 40 : 25);
    else if (t->humano)
        a = estaduais ? (vinte ? 40 : 28) : (vinte ? 35 : 22);
    else
        a = estaduais ? (vinte ? 53 : 33) : (vinte ? 53 : 36);
    // The adjustments are whole hundredths: the gain X / a + c / 100 is kept as the fraction
    // (100 X + a c) / (100 a), so a gain of exactly 0 is seen as 0 (and becomes 0.01), not as the
    // residue of a sum in floating point.
    std::int32_t c = 0;
    if (j.jogou) c += 5;
    if (j.moral == 3) c += 1;
    if (j.forca >= 30 && j.forca <= 40)
        c -= 3;
    else if (j.forca >= 41 && j.forca <= 50)
        c -= 4;
    else if (j.forca >= 51 && j.forca <= 70)
        c -= 5;
    else if (j.forca >= 71)
        c -= 6;
    if (j.desenvolvimento > 0) {
        if (j.desenvolvimento < 50)
            c -= 10;
        else if (j.desenvolvimento < 80)
            c -= 5;
        if (j.talento > 7) c += 5;
    }
    // Example: a computer club of level 16 with neither option on (a=36), and a player of 20 (base
    // 6) who played (+5), has moral 3 (+1) and strength 45 (-4). Then c=2, numerador is
    // 600+72=672, and the gain is 672/3600, about 0.187, so one point every 6 days.
    const std::int32_t numerador = 100 * ganho_base(t->nivel, j.idade) + a * c;
    // A numerator at or below zero still grows by 0.01, so a young player under his cap keeps a
    // positive gain.
    return numerador <= 0 ? 0.01 : static_cast<double>(numerador) / (100.0 * a);
}

double perda_diaria(const Mundo& m, std::int32_t jogador) {
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return 0;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const time_* t = clube_de(m, j);
    // Only players past 31 lose strength. Those at or below a division floor (35, 25 and 10 in
    // divisions 1, 2 and 3) are spared.
    if (!t || j.idade <= 31) return 0;
    if ((t->divisao == 1 && j.forca <= 35) || (t->divisao == 2 && j.forca <= 25) ||
        (t->divisao == 3 && j.forca <= 10))
        return 0;
    // Example: age 34 at a club below level 20 with strength 60 gives d=3 and e=3.6. With 20-club
    // mode and state championships, D=70, a loss of about 0.051 a day. At level 20 or above,
    // decline starts two years later. An e below 1 means no loss, so age 32 with strength 50 or
    // less loses nothing.
    const double d = j.idade - (t->nivel >= 20 ? 33 : 31);
    const double fator = j.forca <= 50 ? 0.8 : j.forca <= 70 ? 1.2 : 1.5;
    const double e = d * fator;
    if (e < 1) return 0;
    const bool estaduais = m.estado.jogar_estaduais != 0;
    const double D = m.estado.modo_divisoes == 2 ? (estaduais ? 70 : 60) : (estaduais ? 50 : 30);
    return e / D;
}

void evolui_jogadores(Mundo& m, std::int32_t tipo) {
    if (tipo != tipo_liga && tipo != tipo_estadual) return;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        const time_* t = clube_de(m, j);
        if (!t) continue;
        // Juniors never take the professional path, and past 20 they do not develop here at all.
        if (j.junior) {
            if (j.idade <= 20) desenvolve_junior(m, static_cast<std::int32_t>(p));
            continue;
        }
        // On a league day, players of regional clubs (division 0 or below) are left alone; a state
        // day covers them too.
        if (tipo == tipo_liga && t->divisao <= 0) continue;
        const auto i = static_cast<std::int32_t>(p);
        if (j.idade > 31)
            declina(j, perda_diaria(m, i));
        else
            cresce(m, j, ganho_diario(m, i));
    }
}

void limita_jogadores(Mundo& m) {
    for (jogador_& j : m.jogadores) {
        // Players without a club (time below 0) are left unclamped.
        if (j.time < 0) continue;
        j.forca = std::clamp(j.forca, 1, 100);
        j.idade = std::clamp(j.idade, 16, 70);
    }
}

std::int32_t limiar_aposentadoria(std::int32_t idade, bool e_goleiro) {
    struct faixa_ {
        std::int32_t ate, linha, gol;
    };
    // Each band holds up to its age, with one threshold for outfield players and one for
    // goalkeepers. For example, 35 gives 55 for an outfield player and 84 for a goalkeeper. Past
    // 48 the result is -1.
    static constexpr faixa_ faixas[] = {{32, 100, 100}, {34, 90, 84}, {35, 55, 84},
                                        {36, 30, 84},   {38, 15, 40}, {40, 5, 30},
                                        {42, 3, 10},    {44, 2, 3},   {48, 1, 1}};
    for (const faixa_& f : faixas)
        if (idade <= f.ate) return e_goleiro ? f.gol : f.linha;
    return -1;
}

aposentadoria_ aposenta(Mundo& m, std::int32_t jogador, const std::string& nome, std::int32_t posicao,
                        bool recontar) {
    aposentadoria_ r;
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return r;
    // The record is copied because cria_novato appends to m.jogadores, which can move it, and
    // antigo is still read afterwards.
    const jogador_ antigo = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!indice_valido(m.times, antigo.time)) return r;
    const std::int32_t clube = antigo.time;
    r.jogador = jogador;
    r.clube = clube;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    if (clube_dos_paises(m, t)) {
        // Only for clubs of the countries in play: one chance in n of becoming a coach. That is 1
        // in 3 for a star, 1 in 25 from the first division down to 1 in 70 from the fourth, 1 in
        // 120 from a regional club, and 1 in 100 otherwise.
        std::int32_t n = 100;
        if (antigo.estrela)
            n = 3;
        else if (t.divisao == 0)
            n = 120;
        else if (t.divisao == 1)
            n = 25;
        else if (t.divisao == 2)
            n = 50;
        else if (t.divisao == 3)
            n = 60;
        else if (t.divisao == 4)
            n = 70;
        if (m.Random(n) == 0) {
            r.virou_tecnico = true;
            r.tecnico = cria_tecnico(m, antigo, t);
        }
    }
    // The counts still include him here.
    const std::int32_t pos = std::clamp(antigo.posicao, 0, num_posicoes - 1);
    // A computer club short of players (fewer than 3 at his position, or a squad under 16), or any
    // club whose academy holds more than 17 juniors, gets a professional newcomer. Otherwise a
    // junior is made at `posicao`, or at the old player's position when `posicao` is negative.
    const bool precisa = !t.humano && !antigo.junior && (t.nposicao[pos] < 3 || t.nelenco < 16);
    const bool academia_cheia = t.njuniores > 17;
    deixa_o_clube(m, jogador, recontar);
    if (academia_cheia || precisa)
        r.novato = cria_novato(m, antigo, clube, nome);
    else
        r.novato = cria_junior(m, clube, posicao >= 0 ? posicao : antigo.posicao, -1, nome);
    // envelhece_e_aposenta passes false here and recounts every squad once at its end.
    if (recontar) conta_elenco_time(m, clube, data_do_dia(m));
    return r;
}

std::vector<aposentadoria_> envelhece_e_aposenta(Mundo& m) {
    std::vector<aposentadoria_> r;
    const std::size_t n = m.jogadores.size(); // newcomers appended below are not aged again
    for (std::size_t p = 1; p < n; ++p) {
        jogador_& j = m.jogadores[p];
        if (!indice_valido(m.times, j.time)) continue;
        ++j.idade;
        const time_& t = m.times[static_cast<std::size_t>(j.time)];
        // Players of human clubs age, but are neither reset nor retired here.
        if (t.humano) continue;
        j.avenda = 0;
        // avenda is cleared, and emprestimo is reset unless it is 2.
        if (j.emprestimo != 2) j.emprestimo = 0;
        if (j.idade < 33 || j.junior) continue;
        const std::int32_t limiar = limiar_aposentadoria(j.idade, j.posicao == goleiro);
        // A draw at or below the threshold keeps him; a draw above it retires him.
        if (m.Random(100) <= limiar) continue;
        r.push_back(aposenta(m, static_cast<std::int32_t>(p), {}, -1, false));
    }
    // The squads counted again once everybody has aged (the loop left the counts as they were), and the
    // clubs that lost their captain or taker pick new ones.
    conta_elencos(m, data_do_dia(m));
    std::vector<std::int32_t> sem_capitao;
    for (const aposentadoria_& a : r) {
        const time_& t = m.times[static_cast<std::size_t>(a.clube)];
        // A captain or taker of 0 sends the club to define_capitaes_e_batedores. A club can be
        // listed more than once when several of its players retired.
        if (t.capitao == 0 || t.batedor == 0) sem_capitao.push_back(a.clube);
    }
    define_capitaes_e_batedores(m, sem_capitao);
    return r;
}
