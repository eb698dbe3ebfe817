// The bench search and the computer coach's changes during a match.
#include "match/substituicoes.h"

#include "match/calcula_forca.h"
#include "match/em_campo.h"

namespace {

// The most advanced outfielder on the pitch: slots 25 down to 10.
std::int32_t mais_avancado(const Mundo& m, const escalacao_& e) {
    for (std::int32_t s = num_slots; s >= 10; --s) {
        const std::int32_t p = jogador_no_slot(m, e, s);
        if (p > 0) return p;
    }
    return -1;
}

// A change the rules found: who goes off, which bench place comes on, where he stands.
struct plano_troca_ {
    std::int32_t sai = -1;
    std::int32_t lugar_banco = 0;
    std::int32_t entrada = 0; // starters' entry the newcomer takes
    std::int32_t slot = 0;    // his pitch slot
    std::int32_t esvazia = 0; // an entry left empty (the goalkeeper rule), 0 = none
};

bool jogo_valido(const Mundo& m, std::int32_t jogo) {
    return jogo >= 1 && static_cast<std::size_t>(jogo) < m.jogos.size();
}

} // namespace

std::int32_t procura_reserva(const Mundo& m, const escalacao_& e, std::int32_t slot,
                             std::int32_t alternativas) {
    if (!slot_valido(slot)) return 0;
    const slot_campo_& pedido = slot_posicao[slot];
    const auto& ordem = posicoes_alternativas[pedido.posicao];
    const std::int32_t n = alternativas < 0 ? 0 : (alternativas > num_posicoes ? num_posicoes : alternativas);
    for (std::int32_t i = 0; i < n; ++i) {
        // Passes 1 and 2 ask for the slot's role, pass 3 for any.
        for (std::int32_t passe = 1; passe <= 3; ++passe) {
            for (std::int32_t lugar = 1; lugar <= num_reservas; ++lugar) {
                const std::int32_t p = e.reservas[lugar];
                if (!jogador_existe(m, p) || m.jogadores[p].escalado) continue;
                const jogador_& j = m.jogadores[p];
                if (j.posicao != ordem[i]) continue;
                if (passe < 3 && j.funcao != pedido.funcao) continue;
                return lugar;
            }
        }
    }
    return 0;
}

troca_ substituto_para(Mundo& m, std::int32_t escalacao, std::int32_t sai, std::int32_t slot,
                       std::int32_t alternativas) {
    escalacao_* e = escalacao_em(m, escalacao);
    if (!e) return {};
    const std::int32_t lugar = procura_reserva(m, *e, slot, alternativas);
    if (lugar == 0) return {sai, -1};
    const std::int32_t entra = e->reservas[lugar];
    e->reservas[lugar] = -1;
    return {sai, entra};
}

void entra_em_campo(Mundo& m, std::int32_t escalacao, std::int32_t entrada, std::int32_t entra,
                    std::int32_t jogo, std::int32_t equipe) {
    escalacao_* e = escalacao_em(m, escalacao);
    if (!e || entrada < 1 || entrada > num_titulares || !jogador_existe(m, entra)) return;
    for (std::int32_t lugar = 1; lugar <= num_reservas; ++lugar)
        if (e->reservas[lugar] == entra) e->reservas[lugar] = -1;
    e->titulares[entrada] = entra;
    m.jogadores[entra].escalado = 1;
    m.jogadores[entra].jogou = 1;
    if (jogo_valido(m, jogo) && (equipe == 1 || equipe == 2))
        m.jogos[jogo].substituicoes_restantes[equipe] -= 1;
}

troca_ substituicao_computador(Mundo& m, std::int32_t escalacao, std::int32_t jogo, std::int32_t equipe) {
    escalacao_* e = escalacao_em(m, escalacao);
    if (!e || !jogo_valido(m, jogo) || (equipe != 1 && equipe != 2)) return {};
    const std::int32_t restantes = m.jogos[jogo].substituicoes_restantes[equipe];
    if (restantes <= 0) return {};

    // Each rule's bench search is only a look; a rule that finds a whole pair replaces an earlier rule's,
    // one that finds nothing keeps it (a missing goalkeeper would otherwise stay unreplaced).
    plano_troca_ plano;

    // 1. Missing goalkeeper: the most advanced outfielder makes room for a bench player in goal.
    if (!em_campo(m, e->titulares[entrada_goleiro])) {
        const std::int32_t sai = mais_avancado(m, *e);
        const std::int32_t lugar = procura_reserva(m, *e, slot_goleiro, 4);
        if (sai > 0 && lugar > 0) plano = {sai, lugar, entrada_goleiro, slot_goleiro, entrada_de(*e, sai)};
    }

    // 2. Broken back line: fewer than two centre-back slots taken.
    std::int32_t zagueiros = 0;
    for (std::int32_t s = 3; s <= 8; ++s) {
        for (std::int32_t j = 1; j <= num_titulares; ++j) {
            if (e->titulares[j] > 0 && e->posicao_campo[j] == s) {
                ++zagueiros;
                break;
            }
        }
    }
    if (zagueiros < 2) {
        const std::int32_t sai = mais_avancado(m, *e);
        const std::int32_t lugar = procura_reserva(m, *e, 3, 4);
        if (sai > 0 && lugar > 0) {
            bool ocupado6 = false;
            for (std::int32_t j = 1; j <= num_titulares; ++j)
                if (e->titulares[j] > 0 && e->posicao_campo[j] == 6) ocupado6 = true;
            plano = {sai, lugar, entrada_de(*e, sai), ocupado6 ? 8 : 6, 0};
        }
    }

    // 3. Tired players late in the match.
    if (m.jogos[jogo].passo > passo_intervalo && restantes >= 2 && m.Random(100) > 60) {
        for (std::int32_t j = 1; j <= num_titulares; ++j) {
            const std::int32_t p = e->titulares[j];
            if (!em_campo(m, p) || m.jogadores[p].energia >= 80) continue;
            const std::int32_t lugar = procura_reserva(m, *e, e->posicao_campo[j], 4);
            if (lugar > 0) plano = {p, lugar, j, e->posicao_campo[j], 0};
            break;
        }
    }

    if (plano.sai <= 0 || plano.lugar_banco == 0 || plano.entrada == 0) return {};
    const std::int32_t entra = e->reservas[plano.lugar_banco];
    m.jogadores[plano.sai].escalado = 0;
    calcula_forca(m, escalacao);
    if (plano.esvazia > 0 && plano.esvazia != plano.entrada) e->titulares[plano.esvazia] = 0;
    e->posicao_campo[plano.entrada] = plano.slot;
    entra_em_campo(m, escalacao, plano.entrada, entra, jogo, equipe);
    return {plano.sai, entra};
}
