/*
 * Turns two line-ups into a difference index from attacking totals, reputations and continents;
 * the index gives win/draw/loss percentages, and goal tables then give the score. `prepara_placar`
 * runs this at kick-off, stores the index and the neutral flag in the match record, and appends
 * one scheduled goal per drawn goal to `m.gols_agendados`. `aplica_gols_agendados`, called per
 * step, later turns the entries for that step into goal events. `previsao_resultado` walks every
 * roll of the same tables once and needs no generator, so its expectations match what
 * `sorteia_resultado` draws.
 */
#include "match/modelo_resultado.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "match/contexto_partida.h"
#include "match/jogo.h"
#include "match/observador.h"
#include "match/partida.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

// Matches none of the continents that earn the bonus, so an invalid club gets no bonus.
constexpr std::int32_t sem_continente = -1;

std::int32_t limita_indice(std::int32_t e) {
    return std::clamp(e, -indice_maximo, indice_maximo);
}

// Continent of a club's country; a national team's entry plays in its own continent (a country can
// belong to another continent for national-team tournaments than for club competitions).
std::int32_t continente_clube(const Mundo& m, std::int32_t clube) {
    // A club that is a national team's entry takes the continent stored with that national team.
    // The first matching national team in `m.selecoes` wins.
    if (!indice_valido(m.times, clube)) return sem_continente;
    for (const selecao_& s : m.selecoes)
        if (s.time == clube) return s.continente;
    return continente_de(m.times[clube].pais);
}

// Cumulative percentages of the winner's goals 1, 2, 3, ... by class 1..5; 0 ends a row. The last
// figure of each row is 100 and accepts every roll.
constexpr std::array<std::array<std::int32_t, 10>, 6> tabela_favorito{{
    {},
    {35, 75, 93, 99, 100},
    {30, 70, 95, 99, 100},
    {15, 55, 80, 95, 100},
    {15, 35, 73, 85, 97, 100},
    {5, 25, 50, 70, 87, 99, 100},
}};
// Upset winners score less. In class 5 an upset gives one goal on rolls below 85 and two goals
// otherwise. Row 0 of both tables is unused.
constexpr std::array<std::array<std::int32_t, 10>, 6> tabela_zebra{{
    {},
    {35, 85, 100},
    {40, 80, 100},
    {60, 100},
    {75, 100},
    {85, 100},
}};

} // namespace

bool local_neutro(std::int32_t tipo_competicao) {
    return tipo_competicao == 5 || tipo_competicao == 7 || tipo_competicao == 8 || tipo_competicao == 9 ||
           tipo_competicao == 10;
}

std::int32_t indice_confronto(const Mundo& m, const escalacao_& casa, const escalacao_& fora,
                              std::int32_t clube_casa, bool neutro, std::int32_t clube_fora) {
    // Attacking totals are scaled down by 10 and rounded. Example: 620 against 540 gives 62 and
    // 54, so d = 8. On a home pitch that home lead counts 8/2 = 4. On neutral ground the same lead
    // counts 8/3 rounded, and an away lead of 8 counts -8/3 rounded.
    const std::int64_t th = rnd_fracao(casa.total_ataque, 10);
    const std::int64_t ta = rnd_fracao(fora.total_ataque, 10);
    const std::int64_t d = th - ta;
    // A home lead counts half, an away lead a third; on neutral ground both count a third.
    std::int64_t s = 0;
    if (neutro || th < ta)
        s = rnd_fracao(d, 3);
    else if (th > ta)
        s = rnd_fracao(d, 2);

    const std::int64_t rep_casa = indice_valido(m.times, clube_casa) ? m.times[clube_casa].reputacao : 0;
    const std::int64_t rep_fora = indice_valido(m.times, clube_fora) ? m.times[clube_fora].reputacao : 0;

    // Europe and South America gain 5 against every other continent, home or away, not against each other.
    const std::int32_t ch = continente_clube(m, clube_casa);
    const std::int32_t ca = continente_clube(m, clube_fora);
    std::int64_t bonus = 0;
    // The four tests cancel out between two clubs of the same favoured continent and never fire
    // for Europe against South America. Europe against Asia gives +5 at home and -5 away.
    if (ch == continente_europa && ca != continente_america_sul) bonus += 5;
    if (ca == continente_europa && ch != continente_america_sul) bonus -= 5;
    if (ch == continente_america_sul && ca != continente_europa) bonus += 5;
    if (ca == continente_america_sul && ch != continente_europa) bonus -= 5;

    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(s + (rep_casa - rep_fora) + bonus, -indice_maximo, indice_maximo));
}

// At e = 0 away from home: 46 home, 29 draw, 25 away. At e = 30 the draw formula goes negative and
// becomes 0, then the e > 24 rule sets it to 5, leaving 93 / 5 / 2. At e = -30: 0 / 11 / 89.
probabilidades_resultado_ probabilidades_resultado(std::int32_t e, bool neutro) {
    e = limita_indice(e);
    probabilidades_resultado_ p;
    if (!neutro) {
        // pW = rnd(1.56 e + 46.47), pD = rnd(-0.03 e² - 0.29 e + 29.48), in hundredths.
        p.vitoria_casa =
            static_cast<std::int32_t>(std::max<std::int64_t>(0, rnd_fracao(156 * e + 4647, 100)));
        p.empate =
            static_cast<std::int32_t>(std::max<std::int64_t>(0, rnd_fracao(-3 * e * e - 29 * e + 2948, 100)));
        if (e > 24) p.empate = 5;
        p.vitoria_fora = std::max(0, 100 - p.vitoria_casa - p.empate);
        return p;
    }
    // Symmetric: the table of the stronger side, swapped when it is the away side.
    const std::int64_t a = std::abs(e);
    p.vitoria_casa = static_cast<std::int32_t>(std::max<std::int64_t>(0, rnd_fracao(176 * a + 3500, 100)));
    p.empate =
        static_cast<std::int32_t>(std::max<std::int64_t>(0, rnd_fracao(-3 * a * a - 19 * a + 3000, 100)));
    p.vitoria_fora = std::max(0, 100 - p.vitoria_casa - p.empate);
    if (e < 0) std::swap(p.vitoria_casa, p.vitoria_fora);
    return p;
}

// Example: e = -12 has magnitude 12 and falls in class 3.
std::int32_t classe_indice(std::int32_t e) {
    const std::int32_t a = std::abs(limita_indice(e));
    if (a <= 5) return 1;
    if (a <= 10) return 2;
    if (a <= 15) return 3;
    if (a <= 25) return 4;
    return 5;
}

// Rolls are cumulative thresholds. In class 1 as favourite, r2 = 50 fails 35 and passes 75, giving
// 2 goals. r2 = 100 passes no threshold but reaches the row's last figure, giving 5. A class
// outside 1..5 gives 0.
std::int32_t gols_vencedor(std::int32_t classe, bool favorito, std::int32_t r2) {
    if (classe < 1 || classe > 5) return 0;
    const auto& linha = favorito ? tabela_favorito[classe] : tabela_zebra[classe];
    for (std::size_t g = 0; g < linha.size() && linha[g] > 0; ++g) {
        const bool ultima = g + 1 == linha.size() || linha[g + 1] == 0;
        if (r2 < linha[g] || ultima) return static_cast<std::int32_t>(g) + 1;
    }
    return 0;
}

// Example: a = 20 and r3 = 95 give 3, then the second reduction gives 1. a = 12 and r3 = 98 give
// 4, reduced to 3.
std::int32_t gols_perdedor(std::int32_t a, std::int32_t r3) {
    std::int32_t g = 4;
    if (r3 <= 40)
        g = 0;
    else if (r3 <= 70)
        g = 1;
    else if (r3 <= 90)
        g = 2;
    else if (r3 <= 96)
        g = 3;
    // A clearly weaker loser scores less (a = 15 falls in the first range first).
    if (a >= 10 && a <= 15 && g > 3)
        g -= 1;
    else if (a >= 15 && a <= 30 && g > 2)
        g -= 2;
    return g;
}

// Rolls 1..200 give 0 (25 %), 201..500 give 1, 501..700 give 2, 701..790 give 3, 791..799 give 4,
// and only 800 gives 5.
std::int32_t gols_empate(std::int32_t r4) {
    if (r4 <= 200) return 0;
    if (r4 <= 500) return 1;
    if (r4 <= 700) return 2;
    if (r4 <= 790) return 3;
    if (r4 <= 799) return 4;
    return 5;
}

// Each percentage point of an outcome adds that outcome's expected goals to each side. When the
// home side is the favourite (e ≥ 0), its wins use the favourite column and away wins use the
// upset column. Dividing by 100 turns the sums into expected goals per match.
previsao_resultado_ previsao_resultado(std::int32_t e, bool neutro) {
    e = limita_indice(e);
    const probabilidades_resultado_ p = probabilidades_resultado(e, neutro);
    const std::int32_t a = std::abs(e);
    previsao_resultado_ prev;

    // Expected goals of a drawn match.
    double empate = 0;
    for (std::int32_t r4 = 1; r4 <= 800; ++r4) {
        const std::int32_t g = gols_empate(r4);
        empate += (a >= 15 && g >= 4) ? 1.0 : g; // Random(3) averages 1
    }
    empate /= 800;

    // Expected goals of winner and loser, as favourite and as upset.
    const auto vitoria = [&](bool favorito, double& vencedor, double& perdedor) {
        vencedor = perdedor = 0;
        for (std::int32_t r2 = 1; r2 <= 100; ++r2) {
            const std::int32_t v = gols_vencedor(classe_indice(e), favorito, r2);
            for (std::int32_t r3 = 1; r3 <= 100; ++r3) {
                const std::int32_t l = gols_perdedor(a, r3);
                vencedor += v;
                // This mirrors `sorteia_resultado`, which zeroes a loser score that reaches the
                // winner's.
                perdedor += l < v ? l : 0;
            }
        }
        vencedor /= 10000;
        perdedor /= 10000;
    };
    double fav_v = 0, fav_p = 0, zeb_v = 0, zeb_p = 0;
    vitoria(true, fav_v, fav_p);
    vitoria(false, zeb_v, zeb_p);

    for (std::int32_t r = 1; r <= 100; ++r) {
        if (r <= p.vitoria_casa) {
            prev.vitoria_casa += 1;
            prev.gols_casa += e >= 0 ? fav_v : zeb_v;
            prev.gols_fora += e >= 0 ? fav_p : zeb_p;
        } else if (r <= p.vitoria_casa + p.empate) {
            prev.empate += 1;
            prev.gols_casa += empate;
            prev.gols_fora += empate;
        } else {
            prev.vitoria_fora += 1;
            prev.gols_fora += e < 0 ? fav_v : zeb_v;
            prev.gols_casa += e < 0 ? fav_p : zeb_p;
        }
    }
    prev.gols_casa /= 100;
    prev.gols_fora /= 100;
    return prev;
}

// When the percentages leave less than 100, the rolls above home win plus draw all fall to an away
// win.
resultado_sorteado_ sorteia_resultado(Mundo& m, std::int32_t e, bool neutro) {
    e = limita_indice(e);
    const probabilidades_resultado_ p = probabilidades_resultado(e, neutro);
    const std::int32_t a = std::abs(e);
    resultado_sorteado_ res;

    const std::int32_t r = m.Random(100) + 1;
    if (r <= p.vitoria_casa)
        res.desfecho = resultado_vitoria_casa;
    else if (r <= p.vitoria_casa + p.empate)
        res.desfecho = resultado_empate;
    else
        res.desfecho = resultado_vitoria_fora;

    if (res.desfecho == resultado_empate) {
        std::int32_t g = gols_empate(m.Random(800) + 1);
        // In a one-sided draw (|e| ≥ 15), four or more goals each are replaced by Random(3).
        if (a >= 15 && g >= 4) g = m.Random(3);
        res.gols_casa = g;
        res.gols_fora = g;
        return res;
    }

    const bool casa_vence = res.desfecho == resultado_vitoria_casa;
    // An index of 0 counts the home side as favourite.
    const bool favorito = (e >= 0 && casa_vence) || (e < 0 && !casa_vence);
    const std::int32_t vencedor = gols_vencedor(classe_indice(e), favorito, m.Random(100) + 1);
    std::int32_t perdedor = gols_perdedor(a, m.Random(100) + 1);
    if (perdedor >= vencedor) perdedor = 0;
    res.gols_casa = casa_vence ? vencedor : perdedor;
    res.gols_fora = casa_vence ? perdedor : vencedor;
    return res;
}

// Worked example: an index of 28 between two computer clubs whose home level number is the higher
// becomes 31, clamped to 30. When only the away side is human, or both are, no level adjustment is
// made.
void prepara_placar(Mundo& m, std::int32_t jogo) {
    if (jogo < 1 || !indice_valido(m.jogos, jogo)) return;
    jogo_& j = m.jogos[jogo];
    const std::int32_t ec = j.escalacao[time_casa];
    const std::int32_t ef = j.escalacao[time_fora];
    if (!indice_valido(m.escalacoes, ec) || !indice_valido(m.escalacoes, ef)) return;
    const std::int32_t cc = j.clube[time_casa];
    const std::int32_t cf = j.clube[time_fora];

    const bool neutro = local_neutro(m.estado.tipo_dia);
    std::int32_t e = indice_confronto(m, m.escalacoes[ec], m.escalacoes[ef], cc, neutro, cf);

    // Level 1..25: the home club profits from a level gap either way when it is human.
    const bool humano_casa = indice_valido(m.times, cc) && m.times[cc].humano != 0;
    const bool humano_fora = indice_valido(m.times, cf) && m.times[cf].humano != 0;
    const std::int32_t nh = indice_valido(m.times, cc) ? m.times[cc].nivel : 0;
    const std::int32_t na = indice_valido(m.times, cf) ? m.times[cf].nivel : 0;
    if (!humano_casa && !humano_fora) {
        if (na < nh)
            e += 3;
        else if (nh < na)
            e -= 2;
    } else if (humano_casa && !humano_fora) {
        if (na < nh)
            e += 4;
        else if (nh < na)
            e += 2;
    }
    e = limita_indice(e);
    // Stored so later readers of the match use the index with the level adjustment.
    j.indice_diferenca = e;
    j.neutro = neutro ? 1 : 0;

    const resultado_sorteado_ res = sorteia_resultado(m, e, neutro);
    const std::int32_t n = res.gols_casa + res.gols_fora;
    std::array<std::int32_t, passos_partida> passos{};
    // Rejection sampling gives every goal its own step in 1..passos_partida and ends because at
    // most passos_partida goals are placed. The first `gols_casa` entries are home goals.
    for (std::int32_t i = 0; i < n && i < passos_partida; ++i) {
        std::int32_t passo = 0;
        do {
            passo = m.Random(passos_partida) + 1;
        } while (std::find(passos.begin(), passos.begin() + i, passo) != passos.begin() + i);
        passos[i] = passo;
        m.gols_agendados.push_back({jogo, i < res.gols_casa ? time_casa : time_fora, passo});
    }
}

void aplica_gols_agendados(Mundo& m, std::int32_t passo, std::int32_t jogo, bool exibe) {
    if (jogo < 1 || !indice_valido(m.jogos, jogo)) return;
    {
        const jogo_& j = m.jogos[jogo];
        for (std::int32_t t = time_casa; t <= time_fora; ++t) {
            const std::int32_t e = j.escalacao[t];
            // Once a line-up is irregular the engine's own open-play goals count instead.
            if (indice_valido(m.escalacoes, e) && m.escalacoes[e].formacao_irregular != 0) return;
        }
    }
    // By index: registering a goal never touches this list, but stays correct if it grew.
    for (std::size_t i = 0; i < m.gols_agendados.size(); ++i) {
        const gol_agendado_ g = m.gols_agendados[i];
        if (g.jogo != jogo || g.passo != passo) continue;
        // Any scheduled side other than 2 counts as home.
        const std::int32_t equipe = g.equipe == time_fora ? time_fora : time_casa;
        // Own goals take the scorer from the opposing line-up, but the goal is still credited to
        // the scheduled side.
        const bool contra = m.Random(40) < 2;
        const std::int32_t lado = contra ? outro_time(equipe) : equipe;
        const std::int32_t autor = escolhe_autor_gol(m, m.jogos[jogo].escalacao[lado], contra);
        if (autor <= 0) continue; // nobody to score it: the goal is lost
        const std::int32_t evento = registra_evento(m, equipe, autor, jogo, 0, evento_gol);
        jogo_& j = m.jogos[jogo];
        // A scheduled goal also counts as a shot, so shots never fall below goals.
        j.gols[equipe] += 1;
        j.finalizacoes[equipe] += 1;
        if (exibe && evento >= 0) anuncia_evento(m, observador_do_dia(m), jogo, evento);
    }
}
