// Injuries after a booked foul: who gets hurt, who comes on, and how long the player is out.
#include <algorithm>

#include "careers/emails.h"
#include "match/calcula_forca.h"
#include "match/contexto_partida.h"
#include "match/disciplina.h"
#include "match/em_campo.h"
#include "match/jogo.h"
#include "match/partida.h"
#include "match/substituicoes.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"

namespace {

// 1 in f: the less energy, the likelier.
std::int32_t fator_lesao(std::int32_t energia) {
    // Energy outside 0..100 gives 550, far rarer than any in-range value. Inside the range the
    // odds grow with fatigue: energy 45 gives 23, so `lesao_apos_falta` needs Random(23) to come
    // out 1, while energy 90 gives 26.
    if (energia < 0 || energia > 100) return 550;
    if (energia <= 10) return 19;
    if (energia <= 20) return 20;
    if (energia <= 30) return 21;
    if (energia <= 40) return 22;
    if (energia <= 50) return 23;
    if (energia <= 60) return 24;
    if (energia <= 80) return 25;
    return 26;
}

// The side of match `jogo` that plays with line-up `escalacao`, or 0.
std::int32_t equipe_da_escalacao(const Mundo& m, std::int32_t jogo, std::int32_t escalacao) {
    // Index 0 of `m.jogos` is unused, so match numbers start at 1. A line-up that neither side of
    // the match uses gives 0, and the caller then skips the substitution.
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= m.jogos.size()) return 0;
    const jogo_& j = m.jogos[jogo];
    if (j.escalacao[time_casa] == escalacao) return time_casa;
    if (j.escalacao[time_fora] == escalacao) return time_fora;
    return 0;
}

// The injury dialog's list: bench players not on the pitch; for an injured goalkeeper the bench
// goalkeepers when there is one, otherwise the outfield positions in order.
pedido_lesao_ monta_pedido_lesao(const Mundo& m, const escalacao_& e, std::int32_t lesionado) {
    // Only bench entries whose player exists and is not already on the pitch (`escalado` 0) are
    // offered.
    pedido_lesao_ pedido;
    pedido.lesionado = lesionado;
    auto banco_da_posicao = [&](std::int32_t posicao) {
        for (std::int32_t lugar = 1; lugar <= num_reservas; ++lugar) {
            const std::int32_t p = e.reservas[lugar];
            if (jogador_existe(m, p) && !m.jogadores[p].escalado && m.jogadores[p].posicao == posicao)
                pedido.candidatos.push_back(p);
        }
    };
    // An injured goalkeeper is first offered only bench goalkeepers. When there are none,
    // `improvisar_goleiro` is set and the outfield search below fills the list instead. For an
    // outfield player the flag stays false and bench goalkeepers are never offered.
    if (m.jogadores[lesionado].posicao == goleiro) {
        banco_da_posicao(goleiro);
        pedido.improvisar_goleiro = pedido.candidatos.empty();
    }
    if (pedido.candidatos.empty())
        for (std::int32_t posicao : {lateral, zagueiro, meio_campo, atacante})
            banco_da_posicao(posicao);
    return pedido;
}

bool oferecido(const std::vector<std::int32_t>& lista, std::int32_t p) {
    return std::find(lista.begin(), lista.end(), p) != lista.end();
}

} // namespace

// Returns an empty result when the line-up is missing, no player is picked near `zona`, or the
// injury roll misses. Otherwise it returns the injured player and, when someone comes on, the
// substitute (-1 when no one does).
lesao_ lesao_apos_falta(Mundo& m, std::int32_t escalacao, std::int32_t zona, std::int32_t jogo) {
    if (!escalacao_em(m, escalacao)) return {};
    const std::int32_t c = escolhe_jogador_area(m, escalacao, zona);
    if (!jogador_existe(m, c)) return {};
    if (m.Random(fator_lesao(m.jogadores[c].energia)) != 1) return {};

    // The injured player is marked off the pitch before the strength is recomputed, so the new
    // totals already leave him out.
    m.jogadores[c].escalado = 0;
    calcula_forca(m, escalacao);
    lesao_ resultado{c, -1};

    const std::int32_t equipe = equipe_da_escalacao(m, jogo, escalacao);
    // With no side found or no substitutions left, the player goes off and the side plays one
    // short.
    if (equipe == 0 || m.jogos[jogo].substituicoes_restantes[equipe] <= 0) return resultado;
    const escalacao_& e = m.escalacoes[escalacao];
    const std::int32_t entrada = entrada_de(e, c);
    if (entrada == 0) return resultado;
    // The injured player's pitch slot steers the computer's search for a replacement.
    const std::int32_t slot = e.posicao_campo[entrada];
    const std::int32_t clube = m.jogos[jogo].clube[equipe];

    std::int32_t entra = -1;
    if (clube_humano(m, clube) && pessoa_pode_decidir(m)) {
        pedido_lesao_ pedido = monta_pedido_lesao(m, e, c);
        pedido.jogo = jogo;
        pedido.equipe = equipe;
        pedido.clube = clube;
        pedido.escalacao = escalacao;
        // The computer's choice, kept within the dialog's list.
        const std::int32_t lugar = procura_reserva(m, e, slot, 5);
        const std::int32_t busca = lugar > 0 ? e.reservas[lugar] : -1;
        // The suggestion is the computer's pick if the dialog lists it, else the first listed
        // candidate, else -1 for an empty list.
        pedido.sugestao = oferecido(pedido.candidatos, busca)
                              ? busca
                              : (pedido.candidatos.empty() ? -1 : pedido.candidatos.front());
        observador_do_dia(m).som(som_contusao);
        entra = decisoes_do_dia(m).substituto_lesao(m, pedido);
        // The dialog cannot close without a choice while its list has entries.
        if (!oferecido(pedido.candidatos, entra)) entra = pedido.sugestao;
    } else {
        // Computer sides, and humans who cannot decide now, get the automatic choice.
        entra = substituto_para(m, escalacao, c, slot, 5).entra;
    }
    if (!jogador_existe(m, entra)) return resultado;
    entra_em_campo(m, escalacao, entrada, entra, jogo, equipe);
    resultado.substituto = entra;
    return resultado;
}

// Worked example: age 28 and energy 40 give 1 + 1 + Random(3) weeks, then a strength loss of 4,
// floored at 1.
void consequencias_lesao(Mundo& m, std::int32_t jogador) {
    if (!jogador_existe(m, jogador)) return;
    jogador_& j = m.jogadores[jogador];
    const std::int32_t idade = j.idade;

    std::int32_t semanas = j.energia < 50 ? 1 : 0;
    if (idade <= 25)
        semanas += 1;
    else if (idade <= 30)
        semanas += 1 + m.Random(3);
    else if (idade <= 35)
        semanas += 2 + m.Random(3);
    else if (idade <= 40)
        semanas += 3 + m.Random(4);
    else if (idade <= 50)
        semanas += 4 + m.Random(4);
    else if (idade <= 60)
        semanas += 5 + m.Random(4);
    else
        semanas += 6 + m.Random(4);

    std::int32_t perda = 0;
    if (idade <= 20)
        perda = 2;
    else if (idade <= 25)
        perda = 3;
    else if (idade <= 30)
        perda = 4;
    else if (idade <= 35)
        perda = 5;
    else if (idade <= 40)
        perda = 7;
    else if (idade > 60)
        perda = 10;
    // Resistance as first skill gives back 2 points, as second skill 1 point, capped at 100.
    j.forca = std::max(1, j.forca - perda);
    if (j.habilidade1 == hab_resistencia)
        j.forca = std::min(100, j.forca + 2);
    else if (j.habilidade2 == hab_resistencia)
        j.forca = std::min(100, j.forca + 1);

    // Resistance as first skill also shortens an injury of two or more weeks by one.
    if (semanas > 1 && j.habilidade1 == hab_resistencia) semanas -= 1;
    // A 1-in-300 roll replaces the computed length with 15 + Random(6) weeks.
    if (m.Random(300) == 1) semanas = 15 + m.Random(6);
    // The player is out until the day's date plus 7 days per week plus 2; 3 weeks give date + 23.
    if (semanas > 0) j.lesionado_ate = data_do_dia(m) + 7.0 * semanas + 2.0;
    // The medical department writes about a long injury at a club match; a national team's days do not
    // concern the club's coach.
    const std::int32_t k = m.estado.tipo_dia;
    // Only injuries longer than one week send the mail, on friendly-to-continental club days or
    // Recopa days, to a human club.
    if (semanas > 1 && ((k >= tipo_amistoso && k <= tipo_continental2) || k == tipo_recopa) &&
        clube_humano(m, j.time))
        envia_email(m, j.time, email_lesao, semanas, 0, 0, jogador);
}
