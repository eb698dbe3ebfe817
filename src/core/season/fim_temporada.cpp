#include "season/fim_temporada.h"

#include "careers/demissoes.h"
#include "careers/desenvolvimento.h"
#include "club/contratos.h"
#include "club/elenco_time.h"
#include "club/financas.h"
#include "match/decisoes.h"
#include "match/em_campo.h"
#include "season/amistosos.h"
#include "season/calendario.h"
#include "season/competicoes.h"
#include "season/copa.h"
#include "season/sobe_e_desce.h"
#include "season/tabelas_liga.h"
#include "season/temporada_nova.h"
#include "transfers/mercado_computador.h"
#include "world/arredonda.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

#include <algorithm>

namespace {

struct classificado_ {
    std::int32_t jogador, clube, categoria;
    double media, jogos;
};

// The season's league ratings of competition `k`, best first (average, then matches, then player).
std::vector<classificado_> ranking_notas(const Mundo& m, std::int32_t k, double minimo) {
    std::vector<classificado_> r;
    for (const nota_competicao_& n : m.arquivo.notas_competicao) {
        if (n.competicao != k || n.jogos < minimo || n.jogos <= 0) continue;
        r.push_back({n.jogador, n.clube, n.categoria, n.soma / n.jogos, n.jogos});
    }
    std::sort(r.begin(), r.end(), [](const classificado_& a, const classificado_& b) {
        if (a.media != b.media) return a.media > b.media;
        if (a.jogos != b.jogos) return a.jogos > b.jogos;
        return a.jogador < b.jogador;
    });
    return r;
}

// The season lists a new season starts without. Every history list stays (archived matches and events,
// the players' season statistics, their matches and ratings per match, the meetings, the best elevens,
// titles, top scorers, placings, transfers, loans, messages); only what is counted per competition and
// season, and what belongs to the days just played, is emptied.
void esvazia_listas_da_temporada(Mundo& m) {
    arquivos_partidas_& a = m.arquivo;
    a.gols_por_competicao.clear();
    a.jogos_por_competicao.clear();
    a.notas_competicao.clear();
    a.candidatos_rodada.clear();
    a.chave_gols = {};
    a.chave_jogos = {};
    a.chave_notas = {};
    m.escalacoes.clear();
    m.jogos.clear();
    m.eventos_do_dia.clear();
    m.amarelados_do_dia.clear();
    m.gols_agendados.clear();
    m.partidas.clear();
}

// Step 5: cards, energy and the fraction of strength gained or lost (a capped player's does not carry
// over into the next season); the market's new look at every player (an academy graduate of the season
// gains 23 %), and a new salary at computer clubs or for a contract that ended during the season.
void reavalia_para_nova_temporada(Mundo& m, double fim_da_temporada) {
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        if (!indice_valido(m.times, j.time)) continue;
        for (std::int32_t k = 1; k < num_tipos_jogador && k <= 9; ++k) {
            j.amarelos[k] = 0;
            j.suspensao[k] = 0;
        }
        j.energia = 100;
        j.evolucao = 0;
        const time_& t = m.times[static_cast<std::size_t>(j.time)];
        if (j.temporada_promovido > 0 && j.temporada_promovido == m.estado.temporada) {
            const std::int64_t valor = rnd_fracao(j.passe, escala_dinheiro);
            const std::int64_t novo = (valor * 123 / 100 + 5'000) / 10'000 * 10'000;
            j.passe = novo * escala_dinheiro;
        } else {
            j.passe = std::int64_t{valor_mercado(j, t, m.estado.temporada)} * escala_dinheiro;
        }
        if (!j.avenda) j.preco_venda = j.passe;
        if (!t.humano || j.contrato_ate < fim_da_temporada)
            j.salario = std::int64_t{salario_justo(j, t)} * escala_dinheiro;
    }
}

void zera_estatisticas_clubes(Mundo& m) {
    for (time_& t : m.times)
        for (std::int32_t k = 0; k < num_tipos_time; ++k) {
            t.pontos[k] = 0;
            t.disputados[k] = 0;
            t.vitorias[k] = 0;
            t.derrotas[k] = 0;
            t.gols_pro[k] = 0;
            t.gols_contra[k] = 0;
            t.colocacao[k] = 0;
        }
}

std::string nome_clube(const Mundo& m, std::int32_t c) {
    return indice_valido(m.times, c) ? m.times[static_cast<std::size_t>(c)].nome.utf8() : std::string("?");
}

std::string nome_jogador(const Mundo& m, std::int32_t p) {
    return indice_valido(m.jogadores, p) ? m.jogadores[static_cast<std::size_t>(p)].nome.utf8()
                                         : std::string("?");
}

// "$" and the amount in words, without the trailing blank the words may end with.
std::string premio(std::int32_t valor) {
    std::string s = dinheiro_extenso(valor);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return "$" + s;
}

} // namespace

std::int32_t time_do_ano(Mundo& m) {
    const double minimo = m.estado.modo_divisoes == 2 ? 16 : 9;
    std::int32_t feitos = 0;
    for (const pais_& p : m.paises)
        for (std::int32_t d = 1; d <= p.num_divisoes && d <= max_divisoes; ++d) {
            const std::int32_t k = numero_competicao(m, tipo_liga, p.pais, d);
            if (k < 0) continue;
            const std::vector<classificado_> lista = ranking_notas(m, k, minimo);
            if (lista.empty()) continue;
            timeano_ t;
            t.temporada = m.estado.temporada;
            t.competicao = k;
            t.melhor = lista.front().jogador;
            t.clube_melhor = lista.front().clube;
            if (d == 1 && indice_valido(m.jogadores, t.melhor) && t.melhor > 0)
                m.jogadores[static_cast<std::size_t>(t.melhor)].estrela = 1;
            static constexpr std::int32_t papeis[11] = {0, 1, 2, 2, 5, 7, 7, 3, 3, 4, 4};
            std::vector<bool> usado(lista.size(), false);
            for (std::int32_t v = 0; v < 11; ++v) {
                t.jogadores[v] = -1;
                t.clubes[v] = -1;
                for (std::size_t i = 0; i < lista.size(); ++i) {
                    if (usado[i] || lista[i].categoria != papeis[v]) continue;
                    usado[i] = true;
                    t.jogadores[v] = lista[i].jogador;
                    t.clubes[v] = lista[i].clube;
                    break;
                }
            }
            m.times_do_ano.push_back(t);
            ++feitos;
        }
    return feitos;
}

std::int32_t nova_temporada(Mundo& m) {
    // 1. The season's ledgers; the board and the fans start at 80 at least.
    zera_financas(m);
    // 2. Every coach's offer-season flag is up again until his job-offer screen is shown.
    for (tecnico_& c : m.tecnicos)
        c.marca_oferta = 1;
    // 3. Promotion and relegation on the standings of the season just ended.
    for (std::size_t i = 0; i < m.paises.size(); ++i)
        sobe_e_desce(m, static_cast<std::int32_t>(i));
    // 4. The season lists.
    esvazia_listas_da_temporada(m);
    // 5. Cards, energy, values and salaries.
    reavalia_para_nova_temporada(m, data_do_dia(m));
    // 6. The weekly bills.
    recalcula_folhas(m);
    // 7..9. (The continental, state and cup steps come with those competitions.)
    // 10. The clubs' season statistics.
    zera_estatisticas_clubes(m);
    m.titulos_liga_pendentes = false;
    m.estado.flag_segundo_turno = 0;
    // 11. Ageing and retirement.
    const auto aposentados = static_cast<std::int32_t>(envelhece_e_aposenta(m).size());
    // 12. The squads by position.
    conta_elencos(m, data_do_dia(m));
    // 14, 15. The computer clubs list their surplus and trade in the season's window.
    lista_excedentes_temporada(m);
    janela_transferencias(m);
    // 16. The new season's number, then its calendar and fixtures (the squads are counted on its first
    // day, below).
    ++m.estado.temporada;
    competicoes_nova_temporada(m);
    m.estado.dia_atual = 1;
    conta_elencos(m, data_do_dia(m));
    recalcula_folhas(m);
    // 23. The season's money (the starting cash is marked before it, so the ledger explains the cash).
    marca_caixa_inicial(m);
    dinheiro_da_temporada(m);
    return aposentados;
}

void fim_temporada(Mundo& m) {
    time_do_ano(m);
    nova_temporada(m);
}

void inicia_temporada(Mundo& m, decisoes& d) {
    // A human club gone down to the regional pool lets its coach go ("Demitido!" with the reason of a
    // club out of the national championship); the list of human clubs closes up as they leave.
    std::vector<std::int32_t> sem_divisao;
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h) {
        const std::int32_t c = m.estado.clubes_humanos[h];
        if (indice_valido(m.times, c) && m.times[static_cast<std::size_t>(c)].divisao <= 0)
            sem_divisao.push_back(c);
    }
    for (std::int32_t c : sem_divisao)
        demite_humano(m, c, d);
    m.estado.dia_atual = 1;
    descarta_amistosos(m);
    amistosos_pre_temporada(m, d);
    proximo_dia_jogo(m);
    m.estado.tipo_dia = m.calendario.tipo(m.estado.dia_atual);
    sorteia_arbitros(m);
}

std::vector<linha_resumo_> resumo_nacional(const Mundo& m, std::int32_t pais) {
    std::vector<linha_resumo_> r;
    const std::int32_t temporada = m.estado.temporada - 1;
    const std::int32_t i = indice_pais(m, pais);
    if (!indice_valido(m.paises, i)) return r;
    const pais_& p = m.paises[static_cast<std::size_t>(i)];
    for (std::int32_t d = 1; d <= p.num_divisoes && d <= max_divisoes; ++d) {
        const std::int32_t k = numero_competicao(m, tipo_liga, pais, d);
        if (k < 0) continue;
        r.push_back({std::to_string(d) + "ª Divisão", {}, -1});
        for (std::int32_t colocacao = 1; colocacao <= 2; ++colocacao)
            for (const titulo_& t : m.registro_titulos)
                if (t.temporada == temporada && t.competicao == k && t.colocacao == colocacao) {
                    r.push_back({{},
                                 std::string(colocacao == 1 ? "Campeão: " : "Vice: ") +
                                     nome_clube(m, t.clube) + " (" +
                                     premio(premio_liga(d, colocacao, m.estado.modo_divisoes)) + ")",
                                 t.clube});
                    break;
                }
        for (const artilheiro_& a : m.artilheiros)
            if (a.temporada == temporada && a.competicao == k) {
                r.push_back({{},
                             "Artilheiro: " + nome_jogador(m, a.jogador) + " (" + nome_clube(m, a.clube) +
                                 ") " + std::to_string(a.gols) + " gols - " + premio(1'500'000),
                             a.clube});
                break;
            }
    }
    // The national cup, when it was played.
    if (m.estado.jogar_copa) {
        const std::int32_t k = numero_competicao(m, tipo_copa, pais, -1);
        if (k >= 0) {
            r.push_back({nome_copa(pais), {}, -1});
            for (std::int32_t colocacao = 1; colocacao <= 2; ++colocacao)
                for (const titulo_& t : m.registro_titulos)
                    if (t.temporada == temporada && t.competicao == k && t.colocacao == colocacao) {
                        r.push_back(
                            {{},
                             std::string(colocacao == 1 ? "Campeão: " : "Vice: ") + nome_clube(m, t.clube) +
                                 " (" + premio(colocacao == 1 ? premio_campeao_copa : premio_vice_copa) + ")",
                             t.clube});
                        break;
                    }
            for (const artilheiro_& a : m.artilheiros)
                if (a.temporada == temporada && a.competicao == k) {
                    r.push_back({{},
                                 "Artilheiro: " + nome_jogador(m, a.jogador) + " (" + nome_clube(m, a.clube) +
                                     ") " + std::to_string(a.gols) + " gols - " + premio(1'000'000),
                                 a.clube});
                    break;
                }
        }
    }
    return r;
}
