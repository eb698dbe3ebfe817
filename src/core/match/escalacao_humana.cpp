// The human coach's line-up: places, squad rows, automatic selection, drops, confirmation, the default
// line-up and the saved tactics.
#include "match/escalacao_humana.h"
#include "careers/emails.h"

#include <algorithm>
#include <utility>

#include "database/imagens_clube.h"
#include "match/calcula_forca.h"
#include "match/disciplina.h"
#include "match/em_campo.h"
#include "season/temporada_nova.h"
#include "world/mundo.h"
#include "world/nomes.h"

namespace {

bool clube_valido(const Mundo& m, std::int32_t clube) {
    return clube >= 0 && static_cast<std::size_t>(clube) < m.times.size();
}

bool tipo_jogador_valido(std::int32_t tipo) {
    return tipo >= 0 && tipo < num_tipos_jogador;
}

// Three yellows or a ban for the day's kind.
bool punido(const jogador_& j, std::int32_t tipo) {
    // An out-of-range kind counts as not punished, and the range check comes first so the per-kind
    // arrays are never read outside their bounds.
    return tipo_jogador_valido(tipo) && (j.amarelos[tipo] >= 3 || j.suspensao[tipo] > 0);
}

bool contrato_vencido(const jogador_& j, double hoje, bool selecao) {
    // National sides and academy players are never out of contract; the comparison is strict, so a
    // contract that ends today still counts.
    return !selecao && !j.junior && j.contrato_ate < hoje;
}

requisito_ requisito_do_slot(std::int32_t slot) {
    const slot_campo_& s = slot_posicao[slot];
    return {s.posicao, s.lado, s.funcao};
}

// The club's coach for the saved tactics: the coach whose turn it is when he runs this club, else the
// club's own coach.
std::int32_t tecnico_do_clube(const Mundo& m, std::int32_t clube) {
    const std::int32_t t = m.estado.tecnico_atual;
    // The index is range-checked before m.tecnicos is read; if the coach on turn runs another
    // club, the club's own coach is used.
    if (t >= 0 && static_cast<std::size_t>(t) < m.tecnicos.size() && m.tecnicos[t].time == clube) return t;
    return m.times[clube].tecnico;
}

void esvazia_lugares(escalacao_humana_& e) {
    // Only the players leave the places; the slots stay, so the formation survives a clear.
    for (lugar_& l : e.lugares)
        l.jogador = 0;
    for (linha_elenco_& l : e.linhas)
        if (l.nxstatus <= nx_banco) l.nxstatus = nx_livre;
}

// Loads stored slots and players into the places. Players who left the club or whose row is
// unavailable are first cleared from the stored arrays themselves, for good; players without a row today
// (an academy player outside friendlies) are only left out.
void carrega_registro(const Mundo& m, escalacao_humana_& e, std::int32_t (&slots_campo)[num_lugares_campo],
                      std::int32_t (&jogadores)[num_lugares]) {
    // `ausentes` is indexed by place (stored entry i is place i + 1), so each place remembers who
    // was dropped from it for motivo_vazio.
    e.ausentes.fill(0);
    for (std::int32_t i = 0; i < num_lugares; ++i) {
        std::int32_t& p = jogadores[i];
        if (p <= 0) continue;
        const bool do_clube = jogador_existe(m, p) && m.jogadores[p].time == e.clube;
        const linha_elenco_* l = linha_de(std::as_const(e), p);
        // A player with no row at all but still at the club passes this test, so he stays in the
        // stored record and is only skipped when placing below.
        if (!do_clube || (l && l->nxstatus > nx_banco)) {
            e.ausentes[i + 1] = p;
            p = 0;
        }
    }
    esvazia_lugares(e);
    // Only valid stored slots overwrite a place's slot; an invalid entry leaves the slot the place
    // already had.
    for (std::int32_t i = 0; i < num_lugares_campo; ++i)
        if (slot_valido(slots_campo[i])) e.lugares[i + 1].slot = slots_campo[i];
    for (std::int32_t i = 0; i < num_lugares; ++i) {
        const std::int32_t p = jogadores[i];
        // If the record names a player twice, only his first place is filled, because lugar_de
        // already finds him there; coloca_jogador may still refuse him.
        if (p > 0 && linha_de(std::as_const(e), p) && lugar_de(e, p) == 0) coloca_jogador(e, p, i + 1);
    }
}

// The automatic selection's requirement of place `lugar` (its slot's, or the bench pattern's).
requisito_ requisito_do_lugar(const escalacao_humana_& e, std::int32_t lugar) {
    // Bench place num_lugares_campo + 1 reads banco_humano[0], the next reads [1], and so on; side
    // and role -1 accept anyone.
    return lugar <= num_lugares_campo ? requisito_do_slot(e.lugares[lugar].slot)
                                      : requisito_{banco_humano[lugar - num_lugares_campo - 1], -1, -1};
}

// The rows of the given states, strongest first (then the fitter), as the automatic selection takes them.
candidatos_ candidatos_da_tela(const Mundo& m, const escalacao_humana_& e, std::int32_t ate_status) {
    candidatos_ c;
    for (const linha_elenco_& l : e.linhas)
        if (l.nxstatus <= ate_status) c.jogadores.push_back(l.jogador);
    // Stable sort: strongest first, higher energy breaking ties, and full ties keep the rows'
    // order, so the selection is repeatable.
    std::stable_sort(c.jogadores.begin(), c.jogadores.end(), [&m](std::int32_t a, std::int32_t b) {
        const jogador_& x = m.jogadores[a];
        const jogador_& y = m.jogadores[b];
        return x.forca != y.forca ? x.forca > y.forca : x.energia > y.energia;
    });
    // `usado` runs parallel to `jogadores`, one flag per candidate, all starting false.
    c.usado.assign(c.jogadores.size(), false);
    return c;
}

void copia_lugares(const escalacao_humana_& e, std::int32_t (&slots_campo)[num_lugares_campo],
                   std::int32_t (&jogadores)[num_lugares]) {
    for (std::int32_t i = 0; i < num_lugares_campo; ++i)
        slots_campo[i] = e.lugares[i + 1].slot;
    for (std::int32_t i = 0; i < num_lugares; ++i)
        jogadores[i] = e.lugares[i + 1].jogador;
}

} // namespace

std::int32_t chave_ordem(std::int32_t posicao, std::int32_t funcao) {
    static constexpr std::int32_t chaves[num_posicoes][3] = {
        {0, 0, 0}, {2, 3, 6}, {4, 5, 4}, {7, 8, 6}, {9, 10, 11}};
    // An out-of-range position gets 12, above every key in the table, so such rows sort after all
    // others; a role outside 0..2 is clamped to the nearest column.
    if (posicao < 0 || posicao >= num_posicoes) return 12;
    return chaves[posicao][std::clamp(funcao, 0, 2)];
}

condicao_jogador condicao_de(const Mundo& m, std::int32_t p) {
    if (!jogador_existe(m, p)) return condicao_jogador::nenhuma;
    const jogador_& j = m.jogadores[p];
    const std::int32_t tipo = m.estado.tipo_dia;
    // The order of the checks sets the priority: three yellows, then a ban, then injury, and star
    // is reported only when nothing else applies.
    if (tipo_jogador_valido(tipo) && j.amarelos[tipo] >= 3) return condicao_jogador::tres_amarelos;
    if (tipo_jogador_valido(tipo) && j.suspensao[tipo] > 0) return condicao_jogador::suspenso;
    // Injury counts only while the end date is after today, so a player whose injury ends today is
    // fit.
    if (j.lesionado_ate > data_do_dia(m)) return condicao_jogador::contundido;
    if (j.estrela) return condicao_jogador::estrela;
    return condicao_jogador::nenhuma;
}

std::int32_t status_jogador(const Mundo& m, std::int32_t p, bool selecao) {
    if (!jogador_existe(m, p)) return nx_indisponivel;
    const condicao_jogador c = condicao_de(m, p);
    // A star is still free; any other condition makes the player unavailable, and that wins over
    // the blocked states below.
    if (c != condicao_jogador::nenhuma && c != condicao_jogador::estrela) return nx_indisponivel;
    const jogador_& j = m.jogadores[p];
    if (contrato_vencido(j, data_do_dia(m), selecao) || j.recem_transferido) return nx_bloqueado;
    return nx_livre;
}

std::string dica_jogador(const Mundo& m, std::int32_t p, bool selecao) {
    if (!jogador_existe(m, p)) return {};
    const jogador_& j = m.jogadores[p];
    const double hoje = data_do_dia(m);
    // The checks run in another order than condicao_de (contract first), and an empty string means
    // no hint, which includes a star.
    if (contrato_vencido(j, hoje, selecao)) return "Contrato expirado";
    if (j.lesionado_ate > hoje) return "Jogador contundido";
    if (punido(j, m.estado.tipo_dia)) return "Suspenso para este jogo";
    if (j.recem_transferido) return "Disponível só no próximo jogo";
    return {};
}

escalacao_humana_ abre_escalacao_humana(Mundo& m, std::int32_t clube) {
    escalacao_humana_ e;
    // An invalid club gets a default line-up with no rows.
    if (!clube_valido(m, clube)) return e;
    e.clube = clube;
    e.tecnico = tecnico_do_clube(m, clube);
    e.selecao = eh_selecao(m, clube);
    // Academy players get rows only when the day's kind is 0.
    const bool juniores = m.estado.tipo_dia == 0;
    // Index 0 of the players is skipped, as it is never used.
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        const jogador_& j = m.jogadores[p];
        if (j.time != clube || (j.junior && !juniores)) continue;
        const auto indice = static_cast<std::int32_t>(p);
        e.linhas.push_back({indice, status_jogador(m, indice, e.selecao), chave_ordem(j.posicao, j.funcao)});
    }
    std::stable_sort(e.linhas.begin(), e.linhas.end(), [&m](const linha_elenco_& a, const linha_elenco_& b) {
        const jogador_& x = m.jogadores[a.jogador];
        const jogador_& y = m.jogadores[b.jogador];
        // Unlike candidatos_da_tela, rows list by order key and then weakest and least energetic
        // first, for display.
        if (a.ordem != b.ordem) return a.ordem < b.ordem;
        if (x.forca != y.forca) return x.forca < y.forca;
        return x.energia < y.energia;
    });
    // The line-up opens with the initial formation's slots and every place empty.
    define_formacao(e, formacao_inicial);
    return e;
}

linha_elenco_* linha_de(escalacao_humana_& e, std::int32_t p) {
    for (linha_elenco_& l : e.linhas)
        if (l.jogador == p) return &l;
    return nullptr;
}

const linha_elenco_* linha_de(const escalacao_humana_& e, std::int32_t p) {
    for (const linha_elenco_& l : e.linhas)
        if (l.jogador == p) return &l;
    return nullptr;
}

std::int32_t lugar_de(const escalacao_humana_& e, std::int32_t p) {
    // A place's 0 means empty, so p <= 0 must not match an empty place; the result is a place
    // 1..num_lugares or 0.
    if (p <= 0) return 0;
    for (std::int32_t l = 1; l <= num_lugares; ++l)
        if (e.lugares[l].jogador == p) return l;
    return 0;
}

bool define_formacao(escalacao_humana_& e, std::int32_t f) {
    if (f < 1 || f > num_formacoes_humanas) return false;
    // formacoes_humanas is read by the 1-based formation number; only slots change, players stay
    // where they are, and bench places get slot 0.
    for (std::int32_t i = 0; i < num_lugares_campo; ++i)
        e.lugares[i + 1].slot = formacoes_humanas[f][i];
    for (std::int32_t l = num_lugares_campo + 1; l <= num_lugares; ++l)
        e.lugares[l].slot = 0;
    return true;
}

std::int32_t melhor_para_lugar(const Mundo& m, candidatos_& c, const requisito_& req, std::int32_t slot) {
    // Slot 0 asks the computer coach's search for the required position alone, which is what the
    // goalkeeper's shirt wants.
    return escolhe_para_slot(m, c, req, slot == slot_goleiro ? 0 : slot);
}

bool selecao_automatica(Mundo& m, escalacao_humana_& e, std::int32_t f) {
    if (!define_formacao(e, f) || !clube_valido(m, e.clube)) return false;
    esvazia_lugares(e);
    // The titular flag of every row's player is cleared, not only of those placed before.
    for (const linha_elenco_& l : e.linhas)
        m.jogadores[l.jogador].titular = 0;

    e.ausentes.fill(0);
    // Every row is unplaced now, so the states up to the bench's are the available players.
    candidatos_ c = candidatos_da_tela(m, e, nx_banco);
    // Places fill in order, pitch first, so the pitch takes the strongest fitting players and the
    // bench what is left.
    for (std::int32_t lugar = 1; lugar <= num_lugares; ++lugar) {
        const std::int32_t slot = lugar <= num_lugares_campo ? e.lugares[lugar].slot : 0;
        const std::int32_t p = melhor_para_lugar(m, c, requisito_do_lugar(e, lugar), slot);
        if (p > 0) coloca_jogador(e, p, lugar);
    }
    // The result overwrites the club's saved default line-up.
    salva_escalacao_padrao(m, e);
    return true;
}

std::int32_t completa_escalacao(const Mundo& m, escalacao_humana_& e) {
    if (!clube_valido(m, e.clube)) return 0;
    std::int32_t preenchidos = 0;
    // Pitch first, over the unplaced players and the bench; a bench player who goes up leaves his
    // place to the second pass.
    candidatos_ c = candidatos_da_tela(m, e, nx_banco);
    // Candidates already on the pitch are marked used so they are not picked again; bench players
    // stay available, and coloca_jogador clears the bench place of one who goes up.
    for (std::size_t i = 0; i < c.jogadores.size(); ++i)
        c.usado[i] = lugar_de(e, c.jogadores[i]) >= 1 && lugar_de(e, c.jogadores[i]) <= num_lugares_campo;
    for (std::int32_t lugar = 1; lugar <= num_lugares_campo; ++lugar) {
        if (e.lugares[lugar].jogador > 0) continue;
        const std::int32_t p = melhor_para_lugar(m, c, requisito_do_lugar(e, lugar), e.lugares[lugar].slot);
        if (p > 0 && coloca_jogador(e, p, lugar)) ++preenchidos;
    }
    // Taken after the pitch pass, so players just put on the pitch or already on the bench are no
    // longer free and the bench draws only from unplaced rows.
    candidatos_ livres = candidatos_da_tela(m, e, nx_livre);
    for (std::int32_t lugar = num_lugares_campo + 1; lugar <= num_lugares; ++lugar) {
        if (e.lugares[lugar].jogador > 0) continue;
        const std::int32_t p = melhor_para_lugar(m, livres, requisito_do_lugar(e, lugar), 0);
        if (p > 0 && coloca_jogador(e, p, lugar)) ++preenchidos;
    }
    // Counts only places actually filled by both passes.
    return preenchidos;
}

bool coloca_jogador(escalacao_humana_& e, std::int32_t p, std::int32_t lugar) {
    linha_elenco_* linha = linha_de(e, p);
    // A place of type 0 (outside the places), a player without a row, or a row above the bench's
    // state is refused.
    if (tipo_lugar(lugar) == 0 || !linha || linha->nxstatus > nx_banco) return false;
    const std::int32_t anterior = lugar_de(e, p);
    if (anterior == lugar) return true;
    // The player leaves his old place empty; the target's occupant becomes free rather than taking
    // that old place. Example: p on bench place 13 put on place 4 held by q leaves 13 empty and q
    // free.
    if (anterior > 0) e.lugares[anterior].jogador = 0;
    if (linha_elenco_* velho = linha_de(e, e.lugares[lugar].jogador)) velho->nxstatus = nx_livre;
    e.lugares[lugar].jogador = p;
    linha->nxstatus = tipo_lugar(lugar) == 1 ? nx_campo : nx_banco;
    return true;
}

bool troca_camisas(escalacao_humana_& e, std::int32_t a, std::int32_t b) {
    if (tipo_lugar(a) == 0 || tipo_lugar(b) == 0) return false;
    if (a == b) return true;
    // Either place may be empty; the slots stay with the places, so only the players change
    // position.
    std::swap(e.lugares[a].jogador, e.lugares[b].jogador);
    // Each player takes the state of his new place's type, so a bench player swapped onto the
    // pitch becomes nx_campo.
    for (std::int32_t l : {a, b})
        if (linha_elenco_* linha = linha_de(e, e.lugares[l].jogador))
            linha->nxstatus = tipo_lugar(l) == 1 ? nx_campo : nx_banco;
    return true;
}

bool move_camisa(escalacao_humana_& e, std::int32_t lugar, std::int32_t slot) {
    // Place 1 can never be moved, so the goalkeeper's place keeps its slot.
    if (lugar < 2 || lugar > num_lugares_campo || !slot_valido(slot)) return false;
    // No two pitch places may share a slot; a slot held by another place refuses the move.
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l)
        if (l != lugar && e.lugares[l].slot == slot) return false;
    e.lugares[lugar].slot = slot;
    return true;
}

std::string_view letra_slot(std::int32_t slot) {
    return slot_valido(slot) ? letra_posicao(slot_posicao[slot].posicao) : std::string_view{};
}

bool improvisado(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar) {
    if (tipo_lugar(lugar) != 1) return false;
    const lugar_& l = e.lugares[lugar];
    if (!jogador_existe(m, l.jogador) || !slot_valido(l.slot)) return false;
    const std::int32_t posicao = m.jogadores[l.jogador].posicao;
    if (posicao == slot_posicao[l.slot].posicao) return false;
    // A midfielder on slot 10 or 17 is not counted as improvised even though those slots ask for
    // another position.
    return !(posicao == meio_campo && (l.slot == 10 || l.slot == 17));
}

std::string dica_improvisado(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar) {
    if (!improvisado(m, e, lugar)) return {};
    const lugar_& l = e.lugares[lugar];
    return std::string(letra_posicao(m.jogadores[l.jogador].posicao)) + " improvisado como " +
           std::string(letra_slot(l.slot));
}

bool titulares_completos(const escalacao_humana_& e) {
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l)
        if (e.lugares[l].jogador <= 0) return false;
    return true;
}

std::vector<std::int32_t> lugares_vazios(const escalacao_humana_& e) {
    std::vector<std::int32_t> vazios;
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l)
        if (e.lugares[l].jogador <= 0) vazios.push_back(l);
    return vazios;
}

std::string motivo_vazio(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar) {
    if (tipo_lugar(lugar) == 0 || e.lugares[lugar].jogador > 0) return {};
    // Only places emptied by carrega_registro have an absent player recorded; otherwise nothing is
    // said.
    const std::int32_t p = e.ausentes[lugar];
    if (!jogador_existe(m, p)) return {};
    const jogador_& j = m.jogadores[p];
    std::string motivo = j.time == e.clube ? dica_jogador(m, p, e.selecao) : std::string("saiu do clube");
    // A player still at the club with no hint that applies is reported as generally unavailable.
    if (motivo.empty()) motivo = "indisponível";
    return "Lugar de " + j.nome.utf8() + ": " + motivo;
}

std::string motivo_vazio_curto(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar) {
    if (tipo_lugar(lugar) == 0 || e.lugares[lugar].jogador > 0) return {};
    const std::int32_t p = e.ausentes[lugar];
    if (!jogador_existe(m, p)) return {};
    const jogador_& j = m.jogadores[p];
    // Same order as dica_jogador, with short texts.
    if (j.time != e.clube) return "saiu do clube";
    if (contrato_vencido(j, data_do_dia(m), e.selecao)) return "sem contrato";
    if (j.lesionado_ate > data_do_dia(m)) return "contundido";
    if (punido(j, m.estado.tipo_dia)) return "suspenso";
    if (j.recem_transferido) return "só no próximo jogo";
    return "indisponível";
}

bool cansado(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar) {
    if (tipo_lugar(lugar) != 1) return false;
    const std::int32_t p = e.lugares[lugar].jogador;
    // Pitch places only, and only energy strictly below energia_cansado counts.
    return jogador_existe(m, p) && m.jogadores[p].energia < energia_cansado;
}

std::string texto_formacao(const escalacao_humana_& e) {
    std::int32_t d = 0, meio = 0, a = 0;
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l) {
        const std::int32_t s = e.lugares[l].slot;
        // Unlike rotulo_formacao, the defender group starts at slot 2, so the goalkeeper's slot is
        // not counted; all pitch places are read, giving e.g. "4-4-2".
        if (slot_defensor(s))
            ++d;
        else if (slot_meio(s))
            ++meio;
        else if (slot_ataque(s))
            ++a;
    }
    return std::to_string(d) + "-" + std::to_string(meio) + "-" + std::to_string(a);
}

std::int32_t conta_disponiveis(const Mundo& m, std::int32_t clube, std::int32_t tipo) {
    const double hoje = data_do_dia(m);
    std::int32_t n = 0;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        const jogador_& j = m.jogadores[p];
        // Contract and transfer states are ignored here; only academy players, a punishment for
        // the kind given and injury leave a player out.
        if (j.time == clube && !j.junior && !punido(j, tipo) && !(j.lesionado_ate > hoje)) ++n;
    }
    return n;
}

std::int32_t confirma_escalacao(Mundo& m, escalacao_humana_& e, bool padrao) {
    if (!clube_valido(m, e.clube)) return -1;
    // The default is saved before the completeness check, so even an incomplete line-up becomes
    // the default when asked.
    if (padrao) salva_escalacao_padrao(m, e);
    if (!titulares_completos(e)) return -1;

    // Flags are cleared on every row's player, so one left out of the line-up no longer counts as
    // chosen.
    for (const linha_elenco_& l : e.linhas) {
        jogador_& j = m.jogadores[l.jogador];
        j.escalado = 0;
        j.titular = 0;
        j.recem_transferido = 0;
    }
    // Each confirmation appends a new record and points the club at it; the club's earlier records
    // stay in the vector.
    m.escalacoes.emplace_back();
    const auto indice = static_cast<std::int32_t>(m.escalacoes.size() - 1);
    m.times[e.clube].escalacao = indice;
    escalacao_& r = m.escalacoes[indice];
    const double hoje = data_do_dia(m);
    for (std::int32_t lugar = 1; lugar <= num_lugares_campo; ++lugar) {
        // Place 1 fills the goalkeeper's entry 11, and places 2..11 fill starter entries 1..10.
        const std::int32_t entrada = lugar == 1 ? entrada_goleiro : lugar - 1;
        const std::int32_t p = e.lugares[lugar].jogador;
        r.titulares[entrada] = p;
        r.posicao_campo[entrada] = e.lugares[lugar].slot;
        jogador_& j = m.jogadores[p];
        j.escalado = 1;
        j.jogou = 1;
        j.titular = 1;
        // National sides skip both the morale and the contract penalties below.
        if (e.selecao) continue;
        if (j.energia < 15 && j.habilidade1 != hab_resistencia) {
            // A tired player who is made to play loses heart and tells the coach; the renewal of his
            // contract makes up for it.
            j.moral = 1;
            j.marca_moral = 1;
            envia_email(m, e.clube, email_jogador, email_cansaco, 0, 0, p);
        }
        if (j.contrato_ate < hoje && !j.junior) {
            // A player out of contract pays 10 energy for playing; a result below 0 becomes 5, so
            // 8 gives -2 and then 5.
            j.energia -= 10;
            if (j.energia < 0) j.energia = 5;
        }
    }
    std::int32_t banco = 1;
    // Occupied bench places are packed into reservas from 1 in place order, so empty places leave
    // no gaps.
    for (std::int32_t lugar = num_lugares_campo + 1; lugar <= num_lugares; ++lugar) {
        const std::int32_t p = e.lugares[lugar].jogador;
        if (p <= 0) continue;
        r.reservas[banco++] = p;
        m.jogadores[p].titular = 2;
    }
    m.times[e.clube].disponiveis = conta_disponiveis(m, e.clube, m.estado.tipo_dia);
    // The strength is computed on the new record only after every field above is set.
    calcula_forca(m, indice);
    return indice;
}

void salva_escalacao_padrao(Mundo& m, const escalacao_humana_& e) {
    if (!clube_valido(m, e.clube)) return;
    // One default record per club: the first found is overwritten, or a new one is appended.
    auto it = std::find_if(m.escalacoes_padrao.begin(), m.escalacoes_padrao.end(),
                           [&e](const escalacao_padrao_& r) { return r.clube == e.clube; });
    if (it == m.escalacoes_padrao.end()) {
        m.escalacoes_padrao.emplace_back();
        it = m.escalacoes_padrao.end() - 1;
        it->clube = e.clube;
    }
    copia_lugares(e, it->slots_campo, it->jogadores);
}

bool carrega_escalacao_padrao(Mundo& m, escalacao_humana_& e) {
    for (escalacao_padrao_& r : m.escalacoes_padrao) {
        // A club below 0 never loads, and only the club's first record is used; carrega_registro
        // may prune players from the stored record itself.
        if (r.clube != e.clube || e.clube < 0) continue;
        carrega_registro(m, e, r.slots_campo, r.jogadores);
        return true;
    }
    return false;
}

resultado_tatica salva_tatica(Mundo& m, const escalacao_humana_& e, std::string_view nome_utf8) {
    if (nome_utf8.empty()) return resultado_tatica::sem_nome;
    if (!titulares_completos(e)) return resultado_tatica::faltam_titulares;
    tatica_salva_ t;
    t.clube = e.clube;
    t.tecnico = e.tecnico;
    copia_lugares(e, t.slots_campo, t.jogadores);
    // The name is converted before it is truncated, so the limit counts the converted bytes.
    std::string nome = utf8_para_cp1252(nome_utf8);
    if (nome.size() > static_cast<std::size_t>(max_nome_tatica)) nome.resize(max_nome_tatica);
    t.nome.define_cp1252(nome);
    t.formacao.define(texto_formacao(e));
    // Always appended: saving twice under one name keeps both.
    m.taticas_salvas.push_back(t);
    return resultado_tatica::salva;
}

std::vector<std::int32_t> taticas_visiveis(const Mundo& m, std::int32_t clube, std::int32_t tecnico) {
    std::vector<std::int32_t> lista;
    if (clube < 0) return lista;
    // Deleted tactics hold club -1, so they never match a valid club; indices come in save order.
    for (std::size_t i = 0; i < m.taticas_salvas.size(); ++i)
        if (m.taticas_salvas[i].clube == clube && m.taticas_salvas[i].tecnico == tecnico)
            lista.push_back(static_cast<std::int32_t>(i));
    return lista;
}

bool carrega_tatica(Mundo& m, escalacao_humana_& e, std::int32_t indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= m.taticas_salvas.size()) return false;
    tatica_salva_& t = m.taticas_salvas[indice];
    // Only the tactics of this club saved by this coach can be loaded.
    if (t.clube != e.clube || t.tecnico != e.tecnico || e.clube < 0) return false;
    carrega_registro(m, e, t.slots_campo, t.jogadores);
    return true;
}

bool exclui_tatica(Mundo& m, std::int32_t indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= m.taticas_salvas.size()) return false;
    // Deletion marks the entry instead of erasing it, so the indices of the other tactics stay
    // valid.
    m.taticas_salvas[indice].clube = -1;
    m.taticas_salvas[indice].tecnico = -1;
    return true;
}

std::int32_t adversario_do_dia(const Mundo& m, std::int32_t clube) {
    if (clube < 0) return -1;
    const double hoje = data_do_dia(m);
    const partida_* melhor = nullptr;
    for (const partida_& p : m.partidas) {
        if (p.mandante != clube && p.visitante != clube) continue;
        // Played matches and matches before today are skipped.
        if (p.jogada || p.data < hoje) continue;
        const bool de_hoje = p.data == hoje && p.tipo == m.estado.tipo_dia;
        // The first unplayed match today of the day's kind wins at once; otherwise the earliest
        // later match wins, and among equal dates the first listed is kept.
        if (de_hoje) {
            melhor = &p;
            break;
        }
        if (!melhor || p.data < melhor->data) melhor = &p;
    }
    if (!melhor) return -1;
    return melhor->mandante == clube ? melhor->visitante : melhor->mandante;
}
