// The computer coach: line-ups, benches and tactics of the computer clubs, and the day's preparation.
#include "match/tecnico_computador.h"

#include <algorithm>
#include <numeric>

#include "match/calcula_forca.h"
#include "match/disciplina.h"
#include "match/em_campo.h"
#include "match/substituicoes.h"
#include "season/temporada_nova.h"
#include "world/arredonda.h"
#include "world/nomes.h"

namespace {

// Club indices are positions in m.times; negative values fail, so a player whose time is negative
// is never filed under a club.
bool clube_valido(const Mundo& m, std::int32_t clube) {
    return clube >= 0 && static_cast<std::size_t>(clube) < m.times.size();
}

// Juniors play friendlies and national-team tournaments only.
bool aceita_junior(std::int32_t tipo) {
    return tipo == 0 || tipo == 7 || tipo == 8 || tipo == 9;
}

// Copies position, side and role from the slot's entry in slot_posicao; the slot is not
// range-checked here, so callers pass a slot taken from a formation.
requisito_ requisito_do_slot(std::int32_t slot) {
    const slot_campo_& s = slot_posicao[slot];
    return {s.posicao, s.lado, s.funcao};
}

// The positions a slot falls back on, each with the side and role it then asks for.
std::vector<requisito_> alternativas_do_slot(std::int32_t slot) {
    // Example: slot 4 lies in 3..8, so it falls back first on a meio_campo of any side and role,
    // then on a lateral of its own side with any role. Slots that match none of the cases get an
    // empty list, and only the asked-for position is tried.
    const slot_campo_& s = slot_posicao[slot];
    if (slot == slot_goleiro) return {{lateral, s.lado, s.funcao}, {zagueiro, s.lado, s.funcao}};
    if (slot == 10 || slot == 17) return {{meio_campo, s.lado, 1}};
    if (slot >= 3 && slot <= 8) return {{meio_campo, -1, 0}, {lateral, s.lado, -1}};
    if (slot >= 14 && slot <= 16) return {{lateral, s.lado, s.funcao}, {atacante, s.lado, s.funcao}};
    if (slot >= 18 && slot <= 25) return {{meio_campo, s.lado, -1}};
    if (slot == 2 || slot == 9) return {{meio_campo, s.lado, s.funcao}, {zagueiro, s.lado, s.funcao}};
    return {};
}

// Candidates are in best-first order, so the first unused match is the strongest fit. Position is
// never relaxed. Pass 1 also needs side and role, pass 2 takes any side, and pass 3 takes any side
// and role; qualquer_funcao drops the role from passes 1 and 2 as well. Example: req {meio_campo,
// side 2, role 1} takes a free side-2 role-1 meio_campo, else any role-1 meio_campo, else any
// meio_campo. The pick is marked used so no later place can take him again.
std::int32_t procura(const Mundo& m, candidatos_& c, requisito_ req, bool qualquer_funcao) {
    for (std::int32_t passe = 1; passe <= 3; ++passe) {
        const std::int32_t lado = passe == 1 ? req.lado : -1;
        const std::int32_t funcao = passe == 3 || qualquer_funcao ? -1 : req.funcao;
        for (std::size_t i = 0; i < c.jogadores.size(); ++i) {
            if (c.usado[i]) continue;
            const jogador_& j = m.jogadores[c.jogadores[i]];
            if (j.posicao != req.posicao) continue;
            if (lado != -1 && j.lado != lado) continue;
            if (funcao != -1 && j.funcao != funcao) continue;
            c.usado[i] = true;
            return c.jogadores[i];
        }
    }
    return -1;
}

// The players of every club, in player order (one pass over the player array).
std::vector<std::vector<std::int32_t>> jogadores_por_clube(const Mundo& m) {
    // Player index 0 is skipped, and players whose club index is outside m.times are left out;
    // prepara_dia builds this once instead of scanning every player for each club.
    std::vector<std::vector<std::int32_t>> lista(m.times.size());
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        const std::int32_t t = m.jogadores[p].time;
        if (clube_valido(m, t)) lista[t].push_back(static_cast<std::int32_t>(p));
    }
    return lista;
}

// Every eligible player is changed here, picked or not: his role is recomputed, he is taken off
// the pitch and low energy is raised. Players who fail the checks are left as they were.
candidatos_ candidatos_de(Mundo& m, const std::vector<std::int32_t>& elenco, std::int32_t tipo) {
    const double hoje = data_do_dia(m);
    struct nota_ {
        std::int32_t jogador;
        std::int32_t pontos;
        std::int32_t energia;
    };
    std::vector<nota_> notas;
    for (std::int32_t p : elenco) {
        jogador_& j = m.jogadores[p];
        if (!pode_jogar_tipo(m, p, tipo) || j.lesionado_ate > hoje) continue;
        if (j.junior && !aceita_junior(tipo)) continue;
        j.funcao = calcula_funcao(j.posicao, j.habilidade1, j.habilidade2);
        j.escalado = 0;
        // Energy is raised before scoring, so a tired player is ranked with his new 30..39.
        if (j.energia < 20) j.energia = 30 + m.Random(10);
        // The score is half the strength plus that half scaled by the energy percentage. Example:
        // forca 80 and energia 50 give metade 40 and pontos 40 + 20 = 60.
        const std::int64_t metade = arredonda(j.forca / 2.0);
        const std::int64_t pontos = metade + arredonda(static_cast<double>(metade) * j.energia / 100.0);
        notas.push_back({p, static_cast<std::int32_t>(pontos), j.energia});
    }
    // Higher score comes first, then higher energy; stable_sort keeps full ties in squad order,
    // which here is player index order.
    std::stable_sort(notas.begin(), notas.end(), [](const nota_& a, const nota_& b) {
        return a.pontos != b.pontos ? a.pontos > b.pontos : a.energia > b.energia;
    });
    candidatos_ c;
    for (const nota_& n : notas)
        c.jogadores.push_back(n.jogador);
    // usado runs parallel to jogadores; procura sets an entry once that player is taken.
    c.usado.assign(c.jogadores.size(), false);
    return c;
}

// No bounds checks: the entry and the player come from the formation loop and from procura.
void coloca(Mundo& m, escalacao_& e, std::int32_t entrada, std::int32_t p) {
    e.titulares[entrada] = p;
    m.jogadores[p].escalado = 1;
    m.jogadores[p].jogou = 1;
}

// Each call appends a new line-up and points the club at it; earlier line-ups stay in
// m.escalacoes. The reference e is taken only after emplace_back, because the push can move the
// vector's storage.
std::int32_t monta_escalacao_de(Mundo& m, std::int32_t clube, const std::vector<std::int32_t>& elenco) {
    const std::int32_t tipo = m.estado.tipo_dia;
    m.escalacoes.emplace_back();
    const auto indice = static_cast<std::int32_t>(m.escalacoes.size() - 1);
    m.times[clube].escalacao = indice;

    candidatos_ c = candidatos_de(m, elenco, tipo);
    // formacao_sorteada returns 1..10, so the empty row 0 of formacoes_computador is never used.
    const auto& formacao = formacoes_computador[formacao_sorteada(m.Random(100))];
    escalacao_& e = m.escalacoes[indice];
    // Formation index 0 is the goalkeeper's slot and goes to entry entrada_goleiro; indices 1..10
    // go to entries of the same number.
    auto entrada_de_ordem = [](std::size_t i) {
        return i == 0 ? entrada_goleiro : static_cast<std::int32_t>(i);
    };

    // First pass, in formation order: the goalkeeper is chosen first, and earlier entries get
    // first call on the best candidates.
    for (std::size_t i = 0; i < formacao.size(); ++i) {
        const std::int32_t entrada = entrada_de_ordem(i);
        e.posicao_campo[entrada] = formacao[i];
        const std::int32_t p = escolhe_para_slot(m, c, requisito_do_slot(formacao[i]), formacao[i]);
        if (p > 0) coloca(m, e, entrada, p);
    }
    // Places still empty: the slot's requirements with each alternative position in turn.
    for (std::size_t i = 0; i < formacao.size(); ++i) {
        const std::int32_t entrada = entrada_de_ordem(i);
        if (e.titulares[entrada] > 0) continue;
        const std::int32_t slot = formacao[i];
        // Each position of the slot's posicoes_alternativas row is tried in turn, keeping the
        // slot's side and role; escolhe_para_slot still adds the slot's own fallbacks for each. A
        // place with no fit at all gets no player here.
        for (std::int32_t posicao : posicoes_alternativas[slot_posicao[slot].posicao]) {
            requisito_ req = requisito_do_slot(slot);
            req.posicao = posicao;
            const std::int32_t p = escolhe_para_slot(m, c, req, slot);
            if (p > 0) {
                coloca(m, e, entrada, p);
                break;
            }
        }
    }
    // The bench: a goalkeeper, a lateral, a zagueiro, two meio-campos and two atacantes.
    constexpr std::array<std::int32_t, num_reservas> banco{goleiro,    lateral,  zagueiro, meio_campo,
                                                           meio_campo, atacante, atacante};
    // lugar advances only on a pick, so bench players fill places from 1 without gaps; a position
    // with nobody left is skipped, and the last places stay unset.
    std::int32_t lugar = 1;
    for (std::int32_t posicao : banco) {
        // Slot 0 with side and role -1: the bench asks for the position only.
        const std::int32_t p = escolhe_para_slot(m, c, {posicao, -1, -1}, 0);
        if (p > 0) e.reservas[lugar++] = p;
    }
    // Strength is computed once, after the whole line-up and bench are in place.
    calcula_forca(m, indice);
    return indice;
}

} // namespace

std::int32_t formacao_sorteada(std::int32_t r) {
    if (r <= 1) return 1;
    if (r <= 3) return 2;
    if (r == 5 || r == 6) return 3;
    if (r >= 38 && r <= 48) return 5;
    if (r >= 49 && r <= 59) return 6;
    if (r >= 60 && r <= 64) return 7;
    if (r >= 65 && r <= 71) return 8;
    if (r >= 72 && r <= 97) return 9;
    if (r >= 98 && r <= 99) return 10;
    return 4;
}

// Scans every player for this one club, unlike prepara_dia, which groups the squads in one pass
// first; the candidates are built exactly as for the day's line-ups.
candidatos_ candidatos_escalacao(Mundo& m, std::int32_t clube, std::int32_t tipo) {
    std::vector<std::int32_t> elenco;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time == clube) elenco.push_back(static_cast<std::int32_t>(p));
    return candidatos_de(m, elenco, tipo);
}

// In attacking slots the role is ignored for the required position, but each fallback still asks
// for its own role. An invalid slot returns the first search's result, -1 included, with no
// fallbacks.
std::int32_t escolhe_para_slot(const Mundo& m, candidatos_& c, const requisito_& req, std::int32_t slot) {
    const bool ataque = slot_ataque(slot);
    std::int32_t p = procura(m, c, req, ataque);
    if (p > 0 || !slot_valido(slot)) return p;
    for (const requisito_& alt : alternativas_do_slot(slot)) {
        p = procura(m, c, alt, false);
        if (p > 0) return p;
    }
    return -1;
}

std::int32_t monta_escalacao(Mundo& m, std::int32_t clube) {
    if (!clube_valido(m, clube)) return -1;
    std::vector<std::int32_t> elenco;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time == clube) elenco.push_back(static_cast<std::int32_t>(p));
    return monta_escalacao_de(m, clube, elenco);
}

void sorteia_taticas(Mundo& m, std::int32_t clube) {
    if (!clube_valido(m, clube)) return;
    time_& t = m.times[clube];
    const std::int32_t estilo = m.Random(100);
    t.estilo_jogo = estilo <= 69 ? 0 : estilo <= 79 ? 1 : 2;
    const std::int32_t marcacao = m.Random(100);
    t.marcacao = marcacao <= 4 ? 2 : marcacao <= 69 ? 0 : 1;
    t.foco_ataque = m.Random(100) <= 69 ? 0 : 1;
}

std::vector<std::int32_t> clubes_do_dia(const Mundo& m) {
    // A fixture counts only if it matches the day's kind and its date equals today exactly; one
    // with a side outside m.times counts for neither side. The flag vector merges clubs that
    // appear in several fixtures, and the result comes out in club index order.
    const double hoje = data_do_dia(m);
    std::vector<bool> joga(m.times.size(), false);
    for (const partida_& p : m.partidas) {
        if (p.tipo != m.estado.tipo_dia || p.data != hoje) continue;
        if (clube_valido(m, p.mandante) && clube_valido(m, p.visitante)) {
            joga[p.mandante] = true;
            joga[p.visitante] = true;
        }
    }
    std::vector<std::int32_t> clubes;
    for (std::size_t c = 0; c < joga.size(); ++c)
        if (joga[c]) clubes.push_back(static_cast<std::int32_t>(c));
    return clubes;
}

void prepara_dia(Mundo& m, const std::vector<std::int32_t>& clubes) {
    const auto elencos = jogadores_por_clube(m);
    for (std::int32_t clube : clubes) {
        // Invalid indices and human clubs are skipped; every other club gets a fresh line-up, then
        // its tactics.
        if (!clube_valido(m, clube) || m.times[clube].humano) continue;
        monta_escalacao_de(m, clube, elencos[clube]);
        sorteia_taticas(m, clube);
    }
    // One pass over the players: the suspensions served touch other fields than the clamps.
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        // Only players with a club index of at least 0 are touched. The line-ups above were
        // already built, so today's candidate scores used strength as it stood before this clamp.
        if (j.time < 0) continue;
        j.recem_transferido = 0;
        j.forca = std::clamp(j.forca, 1, 100);
        j.idade = std::clamp(j.idade, 16, 70);
        cumpre_suspensao(j, m.estado.tipo_dia);
    }
}

void prepara_dia(Mundo& m) {
    prepara_dia(m, clubes_do_dia(m));
}
