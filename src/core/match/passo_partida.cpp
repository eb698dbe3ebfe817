// One step of a match: possession, the event of the step and its counters.
#include <algorithm>
#include <array>

#include "match/calcula_forca.h"
#include "match/contexto_partida.h"
#include "match/disciplina.h"
#include "match/em_campo.h"
#include "match/observador.h"
#include "match/partida.h"
#include "match/penaltis.h"
#include "match/substituicoes.h"
#include "world/arredonda.h"

namespace {

using tabela_zonas = std::array<std::int32_t, num_zonas + 1>;

// Indexed by zone 1..12 in the attacking side's own numbering.
constexpr tabela_zonas chance_chute{0, 0, 0, 0, 1, 1, 1, 10, 20, 10, 60, 85, 60};
// Base percent of a misplaced pass per zone, before ajusta shifts it by the defence–attack gap.
constexpr tabela_zonas passe_errado_base{0, 5, 3, 5, 30, 30, 30, 50, 45, 50, 40, 40, 40};
// Base percent of a failed advance per zone, shifted the same way with a smaller factor.
constexpr tabela_zonas avanco_falho_base{0, 5, 3, 5, 20, 20, 20, 40, 40, 40, 30, 30, 30};
// Percent chance of a foul before any duel, checked only when the defence has someone in the
// mirror zone.
constexpr tabela_zonas falta_direta{0, 5, 3, 5, 10, 10, 10, 10, 10, 10, 10, 2, 10};
constexpr tabela_zonas falta_avanco{0, 5, 3, 5, 20, 20, 20, 40, 40, 40, 30, 2, 30};
// Four pass-target tables. Row 3 is the default, and rows 0, 1 and 2 are tried in turn, each taken
// when its draw exceeds 50.
constexpr std::array<tabela_zonas, 4> alvo_passe{{
    {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 12, 11},
    {0, 5, 4, 5, 8, 7, 8, 11, 12, 11, 12, 10, 10},
    {0, 3, 6, 1, 9, 9, 12, 12, 10, 10, 8, 8, 8},
    {0, 2, 8, 2, 5, 11, 5, 8, 5, 8, 7, 9, 9},
}};

// Rounded base plus f times (defence − attack). Example: base 40, f 0.5, ATT 20, DEF 30 gives 40 +
// 5 = 45.
std::int32_t ajusta(std::int32_t base, double f, std::int32_t ataque, std::int32_t defesa) {
    return arredonda32(base + f * (defesa - ataque));
}

// Index 0 is never a match, so the group is counted from 1.
bool jogo_valido(const Mundo& m, std::int32_t jogo) {
    return jogo >= 1 && static_cast<std::size_t>(jogo) < m.jogos.size();
}

// Energy lost every 15 steps, by age.
std::int32_t desgaste_por_idade(std::int32_t idade) {
    // Example: a 30-year-old loses 2 per drain, and anyone over 60 loses 7.
    if (idade <= 26) return 1;
    if (idade <= 33) return 2;
    if (idade <= 36) return 3;
    if (idade <= 42) return 4;
    if (idade <= 55) return 5;
    if (idade <= 60) return 6;
    return 7;
}

// Open-play goals of the engine stand only now and then for a side that already scored a lot.
bool gol_vetado(Mundo& m, std::int32_t gols, std::int32_t passo) {
    // First half, two goals or more: the goal stands only when the draw is at most the limit. With
    // 3 goals it is vetoed when Random(100) > 70; from 5 goals up the limit is 1.
    if (passo <= 91 && gols >= 2) {
        const std::int32_t limite = gols == 2 ? 80 : gols == 3 ? 70 : gols == 4 ? 30 : 1;
        return m.Random(100) > limite;
    }
    // Second half, from four goals up. With 9 or more goals the limit is 0, so the goal stands
    // only on a draw of 0.
    if (passo >= 92 && gols >= 4) {
        const std::int32_t limite = gols == 4 ? 80 : gols == 5 ? 50 : gols == 6 ? 3 : gols <= 8 ? 1 : 0;
        return m.Random(100) > limite;
    }
    return false;
}

// A ball zone 1..12, a team 1 or 2 and a match of the group.
bool estado_valido(const Mundo& m, std::int32_t z, std::int32_t t, std::int32_t jogo) {
    return jogo_valido(m, jogo) && (t == time_casa || t == time_fora) && z >= 1 && z <= num_zonas;
}

// A line-up index that resolves to nothing counts as regular.
bool alguma_irregular(const Mundo& m, const jogo_& j) {
    const escalacao_* casa = escalacao_em(m, j.escalacao[time_casa]);
    const escalacao_* fora = escalacao_em(m, j.escalacao[time_fora]);
    return (casa && casa->formacao_irregular) || (fora && fora->formacao_irregular);
}

const escalacao_ vazia{};

// A missing line-up reads as a default-built one instead of failing the lookup.
const escalacao_& escalacao_ou_vazia(const Mundo& m, std::int32_t indice) {
    const escalacao_* e = escalacao_em(m, indice);
    return e ? *e : vazia;
}

} // namespace

// One draw is always consumed, so the draw order stays fixed whatever the outcome. a ≤ 0 is never
// true. Example: chance(m, 30, 100) holds when the draw + 1 ≤ 30.
bool chance(Mundo& m, std::int32_t a, std::int32_t b) {
    return a >= m.Random(b) + 1;
}

void desgaste_energia(Mundo& m, std::int32_t escalacao, std::int32_t passo) {
    escalacao_* e = escalacao_em(m, escalacao);
    if (!e) return;
    for (std::int32_t j = 1; j <= num_titulares; ++j) {
        const std::int32_t p = e->titulares[j];
        if (!em_campo(m, p)) continue;
        // The goalkeeper is spared until step 90 but drained at steps 105, 120 and so on.
        if (e->posicao_campo[j] == slot_goleiro && passo <= 90) continue;
        jogador_& jog = m.jogadores[p];
        jog.energia -= desgaste_por_idade(jog.idade);
        // A star over 33 gets one point back, so a 35-year-old star loses 2 instead of 3.
        if (jog.estrela && jog.idade > 33) jog.energia += 1;
        // Energy stays within 1..100 and never reaches 0.
        jog.energia = std::clamp(jog.energia, 1, 100);
    }
}

lance_ lance_normal(Mundo& m, std::int32_t z, std::int32_t t, std::int32_t k, std::int32_t jogo) {
    // An invalid state gives the ball back unchanged with no event code.
    if (!estado_valido(m, z, t, jogo)) return {z, t, k};
    const jogo_& j = m.jogos[jogo];
    const escalacao_& Lt = escalacao_ou_vazia(m, j.escalacao[t]);
    const escalacao_& Lo = escalacao_ou_vazia(m, j.escalacao[outro_time(t)]);
    const std::int32_t o = outro_time(t);
    // The tables are indexed by y, the attacker's own zone number. The defence is read at the
    // mirror of y, in the defender's numbering.
    const std::int32_t y = zona_propria(z, t);
    const std::int32_t ATT = Lt.ataque[y];
    const std::int32_t DEF = Lo.defesa[zona_espelho(y)];
    const std::int32_t G = Lo.forca_goleiro;
    lance_ r;

    // A goal kick lands in midfield.
    if (k == 3) {
        // Roll 1..100: 1–33 lands in zone 5, 34–66 in zone 6, 67–80 in zone 4, 81–85 in zone 8,
        // 86–91 in zone 9, and the rest in zone 7. Code 2 books it as a completed pass.
        const std::int32_t rolo = m.Random(100) + 1;
        const std::int32_t queda = rolo <= 33   ? 5
                                   : rolo <= 66 ? 6
                                   : rolo <= 80 ? 4
                                   : rolo <= 85 ? 8
                                   : rolo <= 91 ? 9
                                                : 7;
        r.zona = zona_propria(queda, t);
        r.posse = t;
        r.codigo = 2;
        return r;
    }
    // Passed into a zone where the side has nobody.
    if (k == 2 && ATT == 0) return {z, o, 0, 10};
    // Code 5 leaves the ball with the fouled side. sorteia_lance turns it into a pending foul.
    if (DEF > 0 && m.Random(100) < falta_direta[y]) return {z, t, 0, 5};

    // Example in zone 5: base 20, ATT 10, DEF 20 gives 20 + 3 = 23% that the advance fails.
    const std::int32_t v_avanco = ajusta(avanco_falho_base[y], 0.3, ATT, DEF);
    // An attacker with nobody marking him skips the duel entirely.
    const bool sem_marcacao = ATT > 0 && DEF == 0;
    if (!sem_marcacao && chance(m, v_avanco, 100)) {
        // A failed advance ends in a foul, keeping the ball, or a steal (code 1) by the other
        // side.
        if (m.Random(100) < falta_avanco[y]) return {z, t, 0, 5};
        return {z, o, 0, 1};
    }

    if (m.Random(100) < chance_chute[y]) {
        // Save chance is v out of d. Example: G 10, ATT 10 gives v = 92 with d = 98. A weaker
        // keeper faces a larger d, which saves less often.
        const std::int32_t v = arredonda32(92 + 0.2 * (G - ATT));
        const std::int32_t d = G <= 5 ? 108 : G <= 9 ? 105 : 98;
        // Unsaved: code 4, with the ball already handed to the conceding side o.
        if (!chance(m, v, d)) return {z, o, 0, 4};
        m.Random(100); // drawn and never used
        // A saved shot gives either a goal kick to o (code 3) or a corner for t (code 7) in zone
        // 12 or 10.
        if (m.Random(100) > 50) return {zona_tiro_meta(o), o, 0, 3};
        const std::int32_t canto = m.Random(100) <= 50 ? 12 : 10;
        return {zona_propria(canto, t), t, 0, 7};
    }

    const std::int32_t v_passe = ajusta(passe_errado_base[y], 0.5, ATT, DEF);
    if (chance(m, v_passe, 100)) return {z, o, 0, 9};
    std::int32_t tabela = 3;
    if (m.Random(100) > 50)
        tabela = 0;
    else if (m.Random(100) > 50)
        tabela = 1;
    else if (m.Random(100) > 50)
        tabela = 2;
    std::int32_t alvo = alvo_passe[tabela][y];
    // Through balls into an unguarded part of the opponent's defence.
    const bool meio = y == 4 || y == 5 || y == 6;
    // Holes in the opponent's defence override the table target, taking the checks in order 2,
    // then 1, then 3.
    if (Lo.defesa[2] == 0 && (y == 2 || meio))
        alvo = 11;
    else if (Lo.defesa[1] == 0 && meio)
        alvo = 12;
    else if (Lo.defesa[3] == 0 && meio)
        alvo = 10;
    return {zona_propria(alvo, t), t, 0, 2};
}

// The checks run in a fixed order: substitution, card, injury, set piece, open play. Each one that
// fires returns early, so the later checks draw nothing.
lance_ sorteia_lance(Mundo& m, std::int32_t z, std::int32_t t, std::int32_t k, std::int32_t jogo) {
    if (!estado_valido(m, z, t, jogo)) return {z, t, k};
    const jogo_& j = m.jogos[jogo];
    const std::int32_t o = outro_time(t);
    const std::int32_t Lt = j.escalacao[t];
    const std::int32_t Lo = j.escalacao[o];
    const std::int32_t passo = j.passo;

    // Tactical substitution of a computer side holding the ball.
    if (!clube_humano(m, j.clube[t]) && passo % 4 == 0) {
        const troca_ troca = substituicao_computador(m, Lt, jogo, t);
        if (troca.completa()) return {z, t, k, evento_substituicao, t, troca.sai, troca.entra};
    }
    // Card for the side that fouled on the step before.
    if (k == pendente_falta) {
        // Lo is the side that fouled, because a pending foul leaves the ball with the fouled side.
        const cartao_ c = cartao_apos_falta(m, Lo, passo);
        if (c.jogador > 0) return {z, t, pendente_cartao, evento_cartao, o, c.jogador, c.tipo};
    }
    // After a card, maybe an injury to the fouled side.
    if (k == pendente_cartao) {
        // The injured player belongs to the fouled side, and his substitute travels in extra.
        const lesao_ l = lesao_apos_falta(m, Lt, z, jogo);
        if (l.lesionado > 0) return {z, t, pendente_lesao, evento_lesao, t, l.lesionado, l.substituto};
    }
    // Set piece: a free kick, or now and then a penalty.
    if (k == pendente_lesao || k == pendente_cartao) {
        const escalacao_* eo = escalacao_em(m, Lo);
        const std::int32_t G = eo ? eo->forca_goleiro : 0;
        // A draw below 91 means a free kick; anything else means a penalty.
        if (m.Random(100) < 91) {
            const std::int32_t autor = cobranca_falta(m, Lt, G);
            if (autor > 0) return {zona_saida(o), o, pendente_reinicio, evento_gol_falta, t, autor};
        } else {
            penalti_ p;
            // A human club on either side gets the human penalty flow when a person can decide.
            // Otherwise the computer takes it.
            const bool pessoa = pessoa_pode_decidir(m);
            if (pessoa && clube_humano(m, j.clube[t]))
                p = penalti_humano(m, jogo, t);
            else if (pessoa && clube_humano(m, j.clube[o]))
                p = penalti_contra_humano(m, jogo, t);
            else
                p = penalti_computador(m, Lt, G, -1);
            if (p.batedor > 0) {
                if (p.resultado == penalti_gol)
                    return {zona_saida(o), o, pendente_reinicio, evento_gol_penalti, t, p.batedor};
                return {zona_tiro_meta(o), o, pendente_reinicio, evento_penalti_perdido, t, p.batedor,
                        penalti_perdido};
            }
        }
    }

    // Open play.
    lance_ r = lance_normal(m, z, t, k, jogo);
    const std::int32_t c = r.codigo;
    if (c == 4) {
        // r.posse conceded and kicks off.
        const std::int32_t sofre = r.posse;
        // An own goal happens only on a draw of 0, and its scorer comes from the conceding
        // line-up's defence.
        const bool contra = m.Random(100) == 0;
        const std::int32_t autor = contra ? escolhe_autor_gol(m, j.escalacao[sofre], true)
                                          : escolhe_autor_gol(m, j.escalacao[outro_time(sofre)], false);
        // The conceding side kicks off, and the event is credited to the scoring side.
        return {zona_saida(sofre), sofre, pendente_reinicio, 4, outro_time(sofre), autor};
    }
    // The foul becomes pending so the next step can card the fouler. equipe names the fouler.
    if (c == 5) return {r.zona, r.posse, pendente_falta, 5, outro_time(r.posse), -1};
    // Any other code is also left pending, for lance_normal to read on the next step.
    return {r.zona, r.posse, c, c, r.posse, -1};
}

std::int32_t passo_partida(Mundo& m, std::int32_t jogo) {
    if (!jogo_valido(m, jogo)) return -1;
    // No rule of a step adds or removes match records, so the reference stays good.
    jogo_& j = m.jogos[jogo];
    std::int32_t z = j.zona_bola;
    std::int32_t t = j.posse_bola;
    const std::int32_t k = j.codigo_pendente;
    // A missing holder is drawn, and a zone out of range resets to that side's kick-off zone.
    if (t != time_casa && t != time_fora) t = m.Random(2) + 1;
    if (z < 1 || z > num_zonas) z = zona_saida(t);

    const std::int32_t s = ++j.passo;
    // The end step is fixed at step 180: 184 plus a draw, plus 2 for every red card of either
    // side, capped at passos_partida.
    if (s == 180)
        j.ultimo_passo = std::min(passos_partida,
                                  184 + m.Random(4) + 2 * (j.vermelhos[time_casa] + j.vermelhos[time_fora]));
    if (s % 15 == 0) {
        desgaste_energia(m, j.escalacao[time_casa], s);
        desgaste_energia(m, j.escalacao[time_fora], s);
    }
    // Possession is credited to the side holding the ball at the start of the step.
    j.posse[t] += 1;

    const lance_ l = sorteia_lance(m, z, t, k, jogo);
    j.zona_bola = l.zona;
    j.posse_bola = l.posse;
    j.codigo_pendente = l.pendente;

    const std::int32_t t2 = l.posse;
    const std::int32_t o2 = outro_time(t2);
    const std::int32_t eq = l.equipe;
    std::int32_t evento = -1;
    switch (l.codigo) {
    case 1:
        j.roubadas[t2] += 1;
        break;
    case 2:
        j.passes_certos[t2] += 1;
        break;
    case 3:
        // After a saved shot o2 is the shooter, since the goal kick went to the other side.
        j.finalizacoes[o2] += 1;
        break;
    case 4:
        // gol_vetado is evaluated first, so its draw is consumed even when both line-ups are
        // regular and the goal is then discarded.
        if (!gol_vetado(m, j.gols[eq], s) && alguma_irregular(m, j) && jogador_existe(m, l.jogador)) {
            j.finalizacoes[eq] += 1;
            j.gols[eq] += 1;
            evento = registra_evento(m, eq, l.jogador, jogo, 0, evento_gol);
        }
        break;
    case 5:
        j.faltas[eq] += 1;
        break;
    case 7:
        j.finalizacoes[t2] += 1;
        break;
    case 9:
        j.passes_errados[o2] += 1;
        break;
    case 10:
        // The pass booked as completed on the step before is rebooked as misplaced for the passer.
        j.passes_errados[o2] += 1;
        j.passes_certos[o2] -= 1;
        break;
    case evento_cartao:
        evento = registra_evento(m, eq, l.jogador, jogo, l.extra, evento_cartao);
        // A straight red and a second yellow both count as reds.
        if (l.extra == cartao_amarelo)
            j.amarelos[eq] += 1;
        else
            j.vermelhos[eq] += 1;
        break;
    case evento_gol_falta:
        j.gols[eq] += 1;
        j.finalizacoes[eq] += 1;
        evento = registra_evento(m, eq, l.jogador, jogo, 0, evento_gol_falta);
        break;
    case evento_gol_penalti:
        j.gols[eq] += 1;
        j.finalizacoes[eq] += 1;
        j.penaltis_batidos[eq] += 1;
        evento = registra_evento(m, eq, l.jogador, jogo, 0, evento_gol_penalti);
        break;
    case evento_penalti_perdido:
        j.finalizacoes[eq] += 1;
        j.penaltis_batidos[eq] += 1;
        evento = registra_evento(m, eq, l.jogador, jogo, l.extra, evento_penalti_perdido);
        break;
    case evento_lesao:
        evento = registra_evento(m, eq, l.jogador, jogo, l.extra, evento_lesao);
        j.lesoes[eq] += 1;
        break;
    case evento_substituicao:
        evento = registra_evento(m, eq, l.jogador, jogo, l.extra, evento_substituicao);
        break;
    default:
        break;
    }

    // Cards, injuries, substitutions and energy change the strengths, so both sides are recomputed
    // after every step.
    calcula_forca(m, j.escalacao[time_casa]);
    calcula_forca(m, j.escalacao[time_fora]);
    // The observer hears the event only after it is logged and the counters are updated.
    if (evento >= 0) {
        observador_partida& o = observador_do_dia(m);
        anuncia_evento(m, o, jogo, evento);
        // An injury's substitute is its own record, right after it.
        const auto seguinte = static_cast<std::size_t>(evento) + 1;
        // The bounds check holds when no substitute record followed the injury.
        if (l.codigo == evento_lesao && seguinte < m.eventos_do_dia.size())
            anuncia_evento(m, o, jogo, static_cast<std::int32_t>(seguinte));
    }
    return evento;
}
