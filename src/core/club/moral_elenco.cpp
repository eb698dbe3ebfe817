/*
 * Runs a club's between-match squad mood and the club morale derived from it. Both work over the
 * club's professionals, found by scanning the player array from slot 1. eventos_moral_elenco
 * mutates each player's countdown, morale and idle count. It then rolls the fight and fan events,
 * sends an inbox message for each, and returns the events in the order they happened.
 * calcula_moral_time should follow it to reflect the new morale. morte_na_equipe only acts on
 * league days.
 */
#include "club/moral_elenco.h"

#include "careers/emails.h"
#include "club/elenco_time.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "transfers/transferencia.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <algorithm>

namespace {

// The club's professionals, in player order from slot 1.
std::vector<std::int32_t> profissionais(const Mundo& m, std::int32_t clube) {
    std::vector<std::int32_t> r;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time == clube && !m.jogadores[p].junior) r.push_back(static_cast<std::int32_t>(p));
    return r;
}

// Morale never drops below 1, so a player already at 1 is unchanged.
void perde_moral(jogador_& j) {
    j.moral = std::clamp(j.moral - 1, 1, 3);
}

} // namespace

std::int32_t limite_sem_jogar(std::int32_t modo_divisoes) {
    return modo_divisoes == 2 ? 10 : 7;
}

std::vector<evento_moral_> eventos_moral_elenco(Mundo& m, std::int32_t clube) {
    std::vector<evento_moral_> eventos;
    if (!indice_valido(m.times, clube)) return eventos;
    const std::vector<std::int32_t> elenco = profissionais(m, clube);
    const std::int32_t limite = limite_sem_jogar(m.estado.modo_divisoes);
    for (std::int32_t p : elenco) {
        jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
        if (j.contagem_moral == 1) {
            ++j.moral;
            j.contagem_moral = 0;
        } else if (j.contagem_moral > 1) {
            --j.contagem_moral;
        }
        // The Random(10) draw happens only for players past the limit, so the number of draws
        // depends on the squad's idle counts.
        if (j.jogos_sem_jogar > limite && m.Random(10) < 4) {
            j.jogos_sem_jogar = 0;
            j.marca_elenco = 1; // unhappy
            --j.moral;
            eventos.push_back({tipo_evento_moral::reclamacao, p, -1});
            envia_email(m, clube, email_jogador, email_reclamacao, 0, 0, p);
        }
        // Clamping after the countdown raise and the complaint drop keeps morale within 1..3,
        // whatever order the two adjust it in.
        j.moral = std::clamp(j.moral, 1, 3);
    }

    const auto n = static_cast<std::int32_t>(elenco.size());
    // Random(200) is drawn before the squad size check, so it is consumed even for squads of 0 or
    // 1. The n >= 2 guard guarantees the redraw loop can find a different player, since the list
    // holds distinct indices.
    if (m.Random(200) == 0 && n >= 2) {
        const std::int32_t a = elenco[static_cast<std::size_t>(m.Random(n))];
        std::int32_t b = a;
        while (b == a)
            b = elenco[static_cast<std::size_t>(m.Random(n))];
        perde_moral(m.jogadores[static_cast<std::size_t>(a)]);
        perde_moral(m.jogadores[static_cast<std::size_t>(b)]);
        eventos.push_back({tipo_evento_moral::briga, a, b});
        envia_email(m, clube, email_jogador, email_briga, 0, b, a);
    }
    // `ct` is checked first, so Random(30) is drawn only for clubs with `ct` below 20.
    if (m.times[static_cast<std::size_t>(clube)].ct < 20 && m.Random(30) == 0 && n >= 1) {
        const std::int32_t a = elenco[static_cast<std::size_t>(m.Random(n))];
        perde_moral(m.jogadores[static_cast<std::size_t>(a)]);
        eventos.push_back({tipo_evento_moral::torcida, a, -1});
        envia_email(m, clube, email_jogador, email_torcida, 0, 0, a);
    }
    return eventos;
}

std::int32_t moral_do_time(std::int32_t baixa, std::int32_t media, std::int32_t alta) {
    std::int32_t r = 2;
    // Example: low 2, middle 5, high 8 gives 7 < 8, so 3. Low 6, middle 4, high 3 gives 9 >= 4
    // with 3 < 6, so 1.
    if (baixa + media < alta)
        r = 3;
    else if (baixa + alta >= media && alta < baixa)
        r = 1;
    return std::clamp(r, 1, 3);
}

void calcula_moral_time(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return;
    // Indexed directly by morale 1..3; slot 0 stays unused.
    std::int32_t n[4] = {};
    for (std::int32_t p : profissionais(m, clube))
        ++n[std::clamp(m.jogadores[static_cast<std::size_t>(p)].moral, 1, 3)];
    m.times[static_cast<std::size_t>(clube)].moral_time = moral_do_time(n[1], n[2], n[3]);
}

const char* texto_moral_time(std::int32_t moral_time) {
    switch (std::clamp(moral_time, 1, 3)) {
    case 1:
        return "Moral do time: Ruim";
    case 3:
        return "Moral do time: Excelente";
    default:
        return "Moral do time: Boa";
    }
}

std::int32_t morte_na_equipe(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube) || m.estado.tipo_dia != tipo_liga) return -1;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        if (j.time != clube || j.idade <= 54) continue;
        // Random(3) is drawn for every player over 54, even those over 60 who die regardless. The
        // scan stops at the first death.
        const bool sorteado = m.Random(3) == 1;
        if (!sorteado && j.idade <= 60) continue;
        deixa_o_clube(m, static_cast<std::int32_t>(p));
        m.times[static_cast<std::size_t>(clube)].pontos[tipo_liga] -= 5;
        return static_cast<std::int32_t>(p);
    }
    return -1;
}
