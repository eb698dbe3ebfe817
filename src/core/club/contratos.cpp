/*
 * Prices players from their own record and their club's record. The market value starts from a
 * base by continent and club level, is adjusted for stars, starters and age, then scaled by forca
 * squared and by goals per season. The salary starts from a base by country and division, is
 * adjusted for cash, level and position, then scaled by forca. All of this is done in int64 and
 * clamped into int32 at the end. The `Mundo` overloads look up the player's club and the current
 * season and return 0 when either index is invalid.
 */
#include "club/contratos.h"

#include <algorithm>
#include <limits>

#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

// Only European clubs vary by level: 21 and up gives 750, 20 gives 600, 18–19 gives 500, 12–17
// gives 400 and below 12 gives 366. Any continent not listed gets 300.
std::int64_t base_valor(std::int32_t continente, std::int32_t nivel) {
    switch (continente) {
    case continente_europa:
        return nivel >= 21 ? 750 : nivel == 20 ? 600 : nivel >= 18 ? 500 : nivel >= 12 ? 400 : 366;
    case continente_america_sul:
        return 366;
    case continente_africa:
    case continente_asia:
        return 326;
    default:
        return 300;
    }
}

// Saturates instead of wrapping, so a huge int64 value becomes INT32_MAX.
std::int32_t limita32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The five countries whose leagues pay more.
bool liga_rica(std::int32_t pais) {
    return pais == 3 || pais == 65 || pais == 72 || pais == 97 || pais == 104;
}

} // namespace

std::int32_t valor_mercado(const jogador_& j, const time_& clube, std::int32_t temporada) {
    const std::int32_t k = continente_de(clube.pais);
    std::int64_t b = base_valor(k, clube.nivel);
    if (j.estrela) {
        // The European checks come first, so a star at a European club of level 22 is only tripled
        // and never gets the fractional raise of the last branch.
        if (k == continente_europa && clube.nivel >= 22)
            b *= 3;
        else if (k == continente_europa && clube.nivel == 21)
            b *= 2;
        else
            b += rnd_fracao(6 * b, 10);
    }
    if (j.titular == 1) b += rnd_fracao(2 * b, 10);
    const std::int64_t a = j.idade;
    // Age raises the base, for example by 28 × (32 − 24) = 224 for a 24-year-old in Europe or by
    // 50 × (35 − 33) = 100 at 33. From 35 on it lowers it, and a base of 366 at age 36 would drop
    // to −34, so it is floored to 100.
    if (a < 20)
        b += 27 * (32 - a);
    else if (a <= 25)
        b += (k == continente_europa ? 28 : 20) * (32 - a);
    else if (a <= 31)
        b += 15 * (32 - a);
    else if (a <= 33)
        b += 50 * (35 - a);
    else {
        b -= 200 * (a - 34);
        if (b <= 0) b = 100;
    }
    const std::int64_t forca = j.forca;
    // Computed in int64, because for example b = 500 and forca = 10 already give 200 000 before
    // the goals raise.
    std::int64_t v = b * 4 * forca * forca;
    // Goals per season over the seasons played, capped at 100. A season below 1 gives 0 and avoids
    // dividing by zero; for example 20 goals after 2 seasons gives 10, so v grows by 10 %.
    const std::int64_t gols =
        temporada < 1 ? 0 : std::min<std::int64_t>(rnd_fracao(j.gols_total, temporada), 100);
    if (gols > 0) v += rnd_produto(v, gols, 100);
    // `temporada_promovido` is 0 for a player who never came from the academy.
    const bool promovido_agora = j.temporada_promovido > 0 && j.temporada_promovido == temporada;
    // The division comes first, so v = 200 000 with talento 5 becomes 6 666 × 5 = 33 330.
    if (j.junior || promovido_agora) v = (v / 30) * j.talento;
    return limita32(v);
}

std::int32_t salario_justo(const jogador_& j, const time_& clube) {
    // Indexed by division 0..max_divisoes; the clamp below keeps out-of-range divisions on the
    // first or last entry.
    static constexpr std::int64_t base_rica[max_divisoes + 1] = {450, 750, 550, 500, 450};
    static constexpr std::int64_t base_outras[max_divisoes + 1] = {400, 600, 500, 450, 400};
    const std::int32_t divisao = std::clamp(clube.divisao, 0, max_divisoes);
    std::int64_t s = (liga_rica(clube.pais) ? base_rica : base_outras)[divisao];
    // Cash is stored scaled, so the thresholds are scaled the same way.
    if (clube.caixa > 20'000'000 * escala_dinheiro)
        s += 100;
    else if (clube.caixa > 10'000'000 * escala_dinheiro)
        s += 50;
    if (clube.nivel > 20) s += 50;
    static constexpr std::int64_t ajuste_posicao[num_posicoes] = {-70, -30, -40, 0, 50};
    if (j.posicao >= 0 && j.posicao < num_posicoes) s += ajuste_posicao[j.posicao];
    const std::int64_t forca = j.forca;
    // Example: s = 500, forca 8 gives 4 000; a star adds 2 000 and age 34 takes away 600, giving 5
    // 400. The result never drops below salario_minimo.
    std::int64_t w = forca * s;
    if (j.estrela) w += 250 * forca;
    if (j.idade >= 32) w -= 300 * static_cast<std::int64_t>(j.idade - 32);
    return limita32(std::max<std::int64_t>(w, salario_minimo));
}

std::int32_t valor_mercado(const Mundo& m, std::int32_t jogador) {
    if (!indice_valido(m.jogadores, jogador)) return 0;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!indice_valido(m.times, j.time)) return 0;
    return valor_mercado(j, m.times[static_cast<std::size_t>(j.time)], m.estado.temporada);
}

std::int32_t salario_justo(const Mundo& m, std::int32_t jogador) {
    if (!indice_valido(m.jogadores, jogador)) return 0;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!indice_valido(m.times, j.time)) return 0;
    return salario_justo(j, m.times[static_cast<std::size_t>(j.time)]);
}
