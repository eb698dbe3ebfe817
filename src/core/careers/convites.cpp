/*
 * Draws job offers for human coaches and carries out the one chosen. Each generator (unemployed,
 * mid-season, end of season) first empties m.convites, whose four slots hold -1 when empty. It
 * then fills slots with non-human clubs taken from division standings. mostra_convites hands the
 * filled slots to the decision object, moves the coach with assume_time and empties the slots
 * again. convites_do_dia and convites_de_fim_de_temporada walk the human coaches, setting
 * m.estado.tecnico_atual before each coach's offers are drawn and shown.
 */
#include "careers/convites.h"

#include <algorithm>
#include <array>

#include "careers/carreira_tecnico.h"
#include "careers/emails.h"
#include "match/decisoes.h"
#include "season/tipos_competicao.h"
#include "world/contrato.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

bool modo_10(const Mundo& m) {
    return m.estado.modo_divisoes == 4;
}

std::int32_t divisoes_de(const Mundo& m, std::int32_t k) {
    if (!indice_valido(m.paises, k)) return 0;
    return std::clamp(m.paises[static_cast<std::size_t>(k)].num_divisoes, 0, max_divisoes);
}

// The club at position `pos` (from 1) of division `d` of country-in-play record `k`, -1 for none.
std::int32_t na_tabela(const Mundo& m, std::int32_t k, std::int32_t d, std::int32_t pos) {
    // Rejects a division beyond the country's count and a position outside 1..max_clubes_divisao
    // before indexing classificacao. divisoes_de gives 0 for an invalid k, so an invalid country
    // yields no club.
    if (d < 1 || d > divisoes_de(m, k) || pos < 1 || pos > max_clubes_divisao) return -1;
    const std::int32_t c = m.paises[static_cast<std::size_t>(k)].classificacao[d - 1][pos - 1];
    return indice_valido(m.times, c) ? c : -1;
}

bool oferecido(const Mundo& m, std::int32_t c) {
    return std::find(m.convites.begin(), m.convites.end(), c) != m.convites.end();
}

bool oferece(Mundo& m, std::int32_t c) {
    if (!indice_valido(m.times, c) || oferecido(m, c)) return false;
    // The first empty slot takes the club; when all four are filled, the offer is dropped and
    // false returned.
    for (std::int32_t& v : m.convites)
        if (v < 0) {
            v = c;
            return true;
        }
    return false;
}

bool humano(const Mundo& m, std::int32_t c) {
    return m.times[static_cast<std::size_t>(c)].humano != 0;
}

// From position `de` to `ate` (either direction) of a division's standings, the first club that is not
// human-run (and passes `aceita`) becomes the next offer; an empty place ends the search.
template <class F>
void procura_na_tabela(Mundo& m, std::int32_t k, std::int32_t d, std::int32_t de, std::int32_t ate,
                       F&& aceita) {
    const std::int32_t passo = de <= ate ? 1 : -1;
    // The direction follows de and ate. The search stops at ate, at the first empty place or at
    // the first acceptable club, so each call makes at most one offer.
    for (std::int32_t pos = de;; pos += passo) {
        const std::int32_t c = na_tabela(m, k, d, pos);
        if (c < 0) return;
        if (!humano(m, c) && !oferecido(m, c) && aceita(c)) {
            oferece(m, c);
            return;
        }
        if (pos == ate) return;
    }
}
void procura_na_tabela(Mundo& m, std::int32_t k, std::int32_t d, std::int32_t de, std::int32_t ate) {
    procura_na_tabela(m, k, d, de, ate, [](std::int32_t) { return true; });
}

// A country in play other than record `proprio`, drawn uniformly; -1 when there is none.
std::int32_t outro_pais(Mundo& m, std::int32_t proprio) {
    const auto n = static_cast<std::int32_t>(m.paises.size());
    // Example: with five countries and proprio 2, a draw of 2 becomes 3, so each of the other four
    // countries has exactly one draw value. With proprio -1 any country can come.
    if (proprio < 0) return n > 0 ? m.Random(n) : -1;
    if (n < 2) return -1;
    std::int32_t k = m.Random(n - 1);
    if (k >= proprio) ++k;
    return k;
}

// Where a first-division offer starts: later rules override earlier ones.
std::int32_t inicio_primeira(const time_& t, std::int32_t p) {
    // Example: a champion whose cup position is 2 starts at 4; if its state position is also 3, it
    // starts at 5.
    std::int32_t s = 1;
    if (p == 1) s = 3;
    if (t.colocacao[tipo_copa] == 2) s = 4;
    if (t.colocacao[tipo_estadual] == 3) s = 5;
    return s;
}

// What a stand-in does with the offers: an unemployed coach takes the first; an employed one takes the
// first club of a higher division, or of the first division with a stronger side than his own.
std::int32_t sugestao_convite(const Mundo& m, std::int32_t tecnico, const std::vector<std::int32_t>& clubes) {
    if (clubes.empty()) return -1;
    const std::int32_t atual = m.tecnicos[static_cast<std::size_t>(tecnico)].time;
    // An unemployed coach is suggested the first offer, index 0. The result is an index into
    // clubes, and -1 suggests refusing all.
    if (!indice_valido(m.times, atual)) return 0;
    const time_& t = m.times[static_cast<std::size_t>(atual)];
    for (std::size_t i = 0; i < clubes.size(); ++i) {
        const time_& o = m.times[static_cast<std::size_t>(clubes[i])];
        // A current division of 0 accepts any club of a numbered division.
        if (o.divisao >= 1 && (t.divisao == 0 || o.divisao < t.divisao ||
                               (o.divisao == 1 && t.divisao == 1 && o.nivel > t.nivel)))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool empregado(const Mundo& m, std::int32_t tecnico) {
    return indice_valido(m.times, m.tecnicos[static_cast<std::size_t>(tecnico)].time);
}

} // namespace

void convites_desempregado(Mundo& m, std::int32_t pais, std::int32_t tecnico) {
    m.convites = {-1, -1, -1, -1};
    if (!indice_valido(m.tecnicos, tecnico) || m.paises.empty()) return;
    const tecnico_& tc = m.tecnicos[static_cast<std::size_t>(tecnico)];
    std::int32_t c = indice_pais(m, pais);
    // The coach's nationality, when it is a country in play, takes precedence over the country
    // passed in.
    if (const std::int32_t nac = indice_pais(m, tc.nacionalidade); nac >= 0) c = nac;
    // A job market outside the countries in play looks in the first of them.
    if (c < 0) c = 0;
    const bool dez = modo_10(m);
    std::int32_t n = 1 + m.Random(4);
    // Outside modo_10, a coach of division 0 or of division 4 and below gets at most two offers.
    // From division 3 down, all his offers come from one country.
    if (!dez && (tc.divisao == 0 || tc.divisao >= 4)) n = std::min(n, 2);
    const bool so_c = !dez && (tc.divisao == 0 || tc.divisao >= 3);
    std::int32_t b = std::clamp(tc.divisao, 0, max_divisoes);
    const auto paises = static_cast<std::int32_t>(m.paises.size());
    for (std::int32_t s = 0; s < n; ++s) {
        // A slot where no club qualifies is left empty after a bounded number of draws.
        for (std::int32_t sorteio = 0; sorteio < sorteios_por_convite; ++sorteio) {
            // The first slot always searches that country; the others draw any country unless so_c
            // holds.
            const std::int32_t k = s == 0 || so_c ? c : m.Random(paises);
            const std::int32_t nd = divisoes_de(m, k);
            if (nd <= 0) continue;
            // A coach without a division takes the country's lowest, and b keeps that value for
            // every later draw and slot.
            if (b == 0) b = nd;
            std::int32_t l;
            // In 69 of 100 draws the offer comes from the same division. Otherwise, in 20 of 100
            // draws it comes from one division higher when b is at most 3; if not, from one
            // division lower, or from the lowest when there is none below. Example: b 2 in a
            // four-division country gives 2, 1 or 3.
            if (m.Random(100) < 69)
                l = b;
            else if (m.Random(100) < 20 && b <= 3)
                l = b - 1;
            else
                l = nd > b ? b + 1 : nd;
            l = std::clamp(l, 1, nd);
            std::int32_t pos;
            // The place is drawn counting down from the bottom part of the table. In the
            // division-4 case its range depends on the league turn.
            if (dez)
                pos = 10 - m.Random(7);
            else if (l == 4)
                pos = m.estado.turno_liga <= 1 ? 15 - m.Random(10) : 12 - m.Random(6);
            else
                pos = 20 - m.Random(11);
            const std::int32_t clube = na_tabela(m, k, l, pos);
            // A failed draw (no club, a human club, the coach's previous club or a club already
            // offered) tries again until the draws run out.
            if (clube < 0 || humano(m, clube) || clube == tc.time_anterior || oferecido(m, clube)) continue;
            oferece(m, clube);
            break;
        }
    }
}

void convites_fim_temporada(Mundo& m, std::int32_t clube) {
    m.convites = {-1, -1, -1, -1};
    if (!indice_valido(m.times, clube)) return;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const std::int32_t p = t.colocacao[tipo_liga];
    const std::int32_t proprio = indice_pais(m, t.pais);
    // This needs 89 in 100 draws, a top-four first-division club with cd above 80, and a world of
    // at least two countries.
    if (m.Random(100) < 89 && t.divisao == 1 && m.paises.size() >= 2 && t.cd > 80 && p >= 1 && p <= 4) {
        const std::int32_t k = outro_pais(m, proprio);
        // With none of the rules below the range is 4, between the champion's 3 and the 6 of a good
        // state championship. A state position of 0 (no state championship) does not count.
        std::int32_t alcance = 4;
        if (p == 1) alcance = 3;
        if (t.colocacao[tipo_copa] == 2) alcance = 4;
        if (t.colocacao[tipo_estadual] >= 1 && t.colocacao[tipo_estadual] < 4) alcance = 6;
        if (m.Random(100) == 0) alcance = 2;
        // If outro_pais finds no country, k is -1 and the search ends at once with no offer.
        procura_na_tabela(m, k, 1, 1 + m.Random(alcance), 10);
    }
    // The rest applies only to a Brazilian club in a top-ten first-division place whose country
    // has four divisions.
    if (t.pais != pais_brasil || proprio < 0 || divisoes_de(m, proprio) != 4 || t.divisao != 1 || p < 1 ||
        p > 10)
        return;
    const bool estaduais = m.estado.jogar_estaduais != 0;
    // Searches division 4 upward to place 4. With state championships played, only clubs with a
    // state division qualify.
    procura_na_tabela(m, proprio, 4, 10 + m.Random(5), 4, [&](std::int32_t c) {
        return !estaduais || m.times[static_cast<std::size_t>(c)].divisao_estadual > 0;
    });
    // Up to two more offers come from the home first division: one from the upper places for a
    // champion, and one from the lower places; each search stops at place 20.
    if (m.Random(100) < 69 && p == 1) procura_na_tabela(m, proprio, 1, 2 + m.Random(4), 20);
    if (m.Random(100) < 69) procura_na_tabela(m, proprio, 1, 12 + m.Random(7), 20);
}

void convites_meio_temporada(Mundo& m, std::int32_t clube) {
    m.convites = {-1, -1, -1, -1};
    if (!indice_valido(m.times, clube) || m.paises.empty()) return;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const std::int32_t p = t.colocacao[tipo_liga];
    const std::int32_t d = t.divisao;
    const bool dez = modo_10(m);
    // The worst league place, by division (index 0 unused), at which a club still gets mid-season
    // offers. Example: division 2 in the 20-club format needs place 1 to 4.
    static constexpr std::array<std::int32_t, 5> limite10{0, 2, 3, 2, 2};
    static constexpr std::array<std::int32_t, 5> limite20{0, 3, 4, 4, 3};
    if (d < 1 || d > 4) return;
    const std::int32_t limite = (dez ? limite10 : limite20)[static_cast<std::size_t>(d)];
    if (t.cd <= 80 || p < 1 || p > limite) return;
    const std::int32_t proprio = indice_pais(m, t.pais);
    // A first-division club is offered clubs abroad; a lower division draws from all countries,
    // its own included.
    const std::int32_t k =
        d == 1 ? outro_pais(m, proprio) : m.Random(static_cast<std::int32_t>(m.paises.size()));
    if (k < 0) return;
    if (dez) {
        switch (d) {
        case 4: {
            std::int32_t alvo;
            // Division 4 offers mostly come from division 3 or 2 and rarely from division 1; each
            // search goes upward from place 6 to 1.
            if (m.Random(100) > 98)
                alvo = 1;
            else
                alvo = m.Random(100) > 30 ? 3 : 2;
            procura_na_tabela(m, k, alvo, 6, 1);
            break;
        }
        case 3:
            procura_na_tabela(m, k, m.Random(100) < 89 ? 2 : 1, 6, 1);
            break;
        case 2:
            procura_na_tabela(m, k, 1, inicio_primeira(t, p), 10);
            break;
        default: {
            std::int32_t s = inicio_primeira(t, p);
            if (m.Random(100) == 0) s = 2;
            procura_na_tabela(m, k, 1, s, 10);
            break;
        }
        }
        return;
    }
    // Division 4 and 3 clubs search the division above, from a start drawn from inicios up to
    // place 4.
    static constexpr std::array<std::int32_t, 5> inicios{19, 18, 16, 13, 10};
    switch (d) {
    case 4:
        procura_na_tabela(m, k, 3, inicios[static_cast<std::size_t>(m.Random(5))], 4);
        break;
    case 3:
        procura_na_tabela(m, k, 2, inicios[static_cast<std::size_t>(m.Random(5))], 4);
        break;
    case 2: {
        const std::int32_t s = m.Random(100) < 19 ? 8 + m.Random(8) : 14 + m.Random(6);
        procura_na_tabela(m, k, 1, s, 5);
        break;
    }
    default: {
        // The first division's start depends on the place: a leader's range of starts is narrower
        // than a third place's.
        const std::int32_t s = p == 1 ? 2 + m.Random(3) : p == 2 ? 2 + m.Random(4) : 2 + m.Random(5);
        procura_na_tabela(m, k, 1, s, 10);
        break;
    }
    }
}

void assume_time(Mundo& m, std::int32_t tecnico, std::int32_t clube) {
    // A club run by a human cannot be taken over, and taking one's own club does nothing.
    if (!indice_valido(m.tecnicos, tecnico) || !indice_valido(m.times, clube) || humano(m, clube)) return;
    const std::int32_t atual = m.tecnicos[static_cast<std::size_t>(tecnico)].time;
    if (atual == clube) return;
    const std::int32_t outro = m.times[static_cast<std::size_t>(clube)].tecnico;
    // The target's coach is released first so that he is free to be hired at the coach's old club.
    if (indice_valido(m.tecnicos, outro)) libera_tecnico(m, clube, outro);
    if (indice_valido(m.times, atual)) {
        // The two coaches change places.
        libera_tecnico(m, atual, tecnico);
        // When the target had no coach, the old club gets a new computer coach of its country and
        // division.
        contrata_tecnico(m, atual,
                         indice_valido(m.tecnicos, outro)
                             ? outro
                             : novo_tecnico_computador(m, m.times[static_cast<std::size_t>(atual)].pais,
                                                       m.times[static_cast<std::size_t>(atual)].divisao));
    }
    contrata_tecnico(m, clube, tecnico);
    // Applies to the new club's professionals whether or not the coach is human.
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        if (j.time != clube || j.junior) continue;
        j.moral = 3;
        j.jogos_sem_jogar = 1;
        // A borrowed player's contract date is his loan's end.
        if (j.emprestimo != 2) define_contrato(m, static_cast<std::int32_t>(p), 10 + m.Random(30));
    }
    envia_email(m, clube, email_boas_vindas, 1);
}

std::int32_t mostra_convites(Mundo& m, std::int32_t tecnico, decisoes& d) {
    std::int32_t tomado = -1;
    // Offers are shown only when the first slot holds a valid club of a country in play; a
    // generator that filled nothing leaves it at -1.
    if (indice_valido(m.tecnicos, tecnico) && indice_valido(m.times, m.convites[0]) &&
        indice_pais(m, m.times[static_cast<std::size_t>(m.convites[0])].pais) >= 0) {
        pedido_convites_ p;
        p.tecnico = tecnico;
        for (std::int32_t c : m.convites)
            if (indice_valido(m.times, c)) p.clubes.push_back(c);
        p.sugestao = sugestao_convite(m, tecnico, p.clubes);
        const std::int32_t i = d.escolhe_convite(m, p);
        // marca_oferta is reset whenever offers are shown, whether one is taken or not.
        m.tecnicos[static_cast<std::size_t>(tecnico)].marca_oferta = 0;
        // The chosen club is checked again for a human coach before the move.
        if (indice_valido(p.clubes, i) && !humano(m, p.clubes[static_cast<std::size_t>(i)])) {
            tomado = p.clubes[static_cast<std::size_t>(i)];
            assume_time(m, tecnico, tomado);
        }
    }
    // The slots are emptied in every case, so no offer carries over to the next coach.
    m.convites = {-1, -1, -1, -1};
    return tomado;
}

std::int32_t convites_do_dia(Mundo& m, std::int32_t tipo, decisoes& d) {
    if (tipo != tipo_liga && tipo != tipo_estadual) return 0;
    std::int32_t aceitos = 0;
    const std::int32_t r = m.estado.rodada_liga;
    // Mid-season offers come from the second season on, in the league's second turn and on even
    // rounds 4 to 16, and only to employed coaches.
    if (tipo == tipo_liga && m.estado.temporada >= 2 && m.estado.turno_liga == 2 && r >= 4 && r <= 16 &&
        r % 2 == 0)
        for (std::int32_t h = 0; h < max_humanos; ++h) {
            const std::int32_t k = m.estado.tecnicos_humanos[h];
            if (!indice_valido(m.tecnicos, k) || !empregado(m, k)) continue;
            m.estado.tecnico_atual = k;
            convites_meio_temporada(m, m.tecnicos[static_cast<std::size_t>(k)].time);
            if (mostra_convites(m, k, d) >= 0) ++aceitos;
        }
    // Unemployed coaches get offers on two of three draws of the day, on league and state days
    // alike. A coach who took a mid-season offer is now employed and is skipped here.
    if (m.Random(3) >= 1)
        for (std::int32_t h = 0; h < max_humanos; ++h) {
            const std::int32_t k = m.estado.tecnicos_humanos[h];
            if (!indice_valido(m.tecnicos, k) || empregado(m, k)) continue;
            m.estado.tecnico_atual = k;
            convites_desempregado(m, m.tecnicos[static_cast<std::size_t>(k)].pais_trabalho, k);
            if (mostra_convites(m, k, d) >= 0) ++aceitos;
        }
    return aceitos;
}

std::int32_t convites_de_fim_de_temporada(Mundo& m, decisoes& d) {
    // There are no end-of-season offers while modo_10 holds.
    if (modo_10(m)) return 0;
    std::int32_t aceitos = 0;
    for (std::int32_t h = 0; h < max_humanos; ++h) {
        const std::int32_t k = m.estado.tecnicos_humanos[h];
        if (!indice_valido(m.tecnicos, k) || !empregado(m, k)) continue;
        m.estado.tecnico_atual = k;
        convites_fim_temporada(m, m.tecnicos[static_cast<std::size_t>(k)].time);
        if (mostra_convites(m, k, d) >= 0) ++aceitos;
    }
    return aceitos;
}
