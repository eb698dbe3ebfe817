#include "match/rodada.h"

#include <algorithm>
#include <array>
#include <map>

#include "careers/convites.h"
#include "careers/demissoes.h"
#include "careers/desenvolvimento.h"
#include "club/contratos.h"
#include "match/contexto_partida.h"
#include "match/em_campo.h"
#include "match/encerra_grupo.h"
#include "match/estatisticas_jogador.h"
#include "match/grupo.h"
#include "match/publico.h"
#include "match/tecnico_computador.h"
#include "season/amistosos.h"
#include "season/calendario.h"
#include "season/competicoes.h"
#include "season/copa.h"
#include "season/tabelas_liga.h"
#include "season/tipos_competicao.h"
#include "transfers/leiloes_computador.h"
#include "transfers/mercado_computador.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

namespace {

bool clube_valido(const Mundo& m, std::int32_t c) {
    return c >= 0 && static_cast<std::size_t>(c) < m.times.size();
}

// Registry index of a fixture's competition.
std::int32_t competicao_da_partida(const Mundo& m, const partida_& p) {
    if (p.tipo == tipo_liga && p.competicao >= 0 && static_cast<std::size_t>(p.competicao) < m.paises.size())
        return numero_competicao(m, tipo_liga, m.paises[static_cast<std::size_t>(p.competicao)].pais,
                                 m.times[static_cast<std::size_t>(p.mandante)].divisao);
    if (p.tipo == tipo_copa && indice_valido(m.paises, p.competicao))
        return numero_competicao(m, tipo_copa, m.paises[static_cast<std::size_t>(p.competicao)].pais, -1);
    return 0;
}

// The quick flow runs silent and without a person to ask; the world's settings come back afterwards.
struct modo_rapido_ {
    Mundo& m;
    observador_partida* observador;
    bool rapido;
    explicit modo_rapido_(Mundo& mundo) : m(mundo), observador(mundo.observador), rapido(mundo.fluxo_rapido) {
        m.observador = nullptr;
        m.fluxo_rapido = true;
    }
    ~modo_rapido_() {
        m.observador = observador;
        m.fluxo_rapido = rapido;
    }
    modo_rapido_(const modo_rapido_&) = delete;
    modo_rapido_& operator=(const modo_rapido_&) = delete;
};

void inicia_partidas(Mundo& m) {
    for (std::size_t i = 1; i < m.jogos.size(); ++i)
        inicia_partida(m, static_cast<std::int32_t>(i));
}

dados_grupo_ dados_do_grupo(const Mundo& m, const grupo_do_dia_& g) {
    return {g.contador, titulo_grupo(m, g)};
}

} // namespace

bool tipo_jogavel(std::int32_t tipo) {
    return tipo == tipo_amistoso || tipo == tipo_liga || tipo == tipo_copa;
}

std::vector<grupo_do_dia_> grupos_do_dia(const Mundo& m) {
    const std::int32_t tipo = m.estado.tipo_dia;
    if (!tipo_jogavel(tipo)) return {};
    const double data = m.calendario.data(m.estado.dia_atual);
    std::map<std::int32_t, grupo_do_dia_> grupos;
    for (std::size_t i = 0; i < m.partidas.size(); ++i) {
        const partida_& p = m.partidas[i];
        if (p.tipo != tipo || p.data != data || p.jogada || !clube_valido(m, p.mandante) ||
            !clube_valido(m, p.visitante))
            continue;
        grupo_do_dia_& g = grupos[p.competicao];
        g.tipo = tipo;
        g.contador = p.competicao;
        g.partidas.push_back(static_cast<std::int32_t>(i));
        if (clube_humano(m, p.mandante) || clube_humano(m, p.visitante)) g.humano = true;
    }
    std::vector<grupo_do_dia_> lista;
    lista.reserve(grupos.size());
    for (auto& [chave, g] : grupos)
        lista.push_back(std::move(g));
    return lista;
}

void inicia_dia(Mundo& m) {
    novo_grupo(m);
    m.arquivo.grupos_encerrados.clear();
}

std::string titulo_grupo(const Mundo& m, const grupo_do_dia_& g) {
    if (g.tipo == tipo_amistoso) return "Amistosos";
    if (g.tipo == tipo_liga) {
        std::string pais;
        if (g.contador >= 0 && static_cast<std::size_t>(g.contador) < m.paises.size())
            pais = std::string(nome_pais(m.paises[static_cast<std::size_t>(g.contador)].pais));
        return "Campeonato " + pais + " - " + std::to_string(m.estado.turno_liga) + "º turno - " +
               std::to_string(m.estado.rodada_liga) + "ª rodada";
    }
    if (g.tipo == tipo_copa && indice_valido(m.paises, g.contador))
        return titulo_copa(m.paises[static_cast<std::size_t>(g.contador)].pais, m.estado.fase_copa,
                           m.estado.jogo_copa);
    return {};
}

std::int32_t inicia_grupo(Mundo& m, const grupo_do_dia_& g) {
    novo_grupo(m);
    if (g.tipo == tipo_amistoso) marca_amistosos_do_dia(m);
    for (const std::int32_t indice : g.partidas) {
        if (indice < 0 || static_cast<std::size_t>(indice) >= m.partidas.size()) continue;
        const partida_ p = m.partidas[static_cast<std::size_t>(indice)];
        if (!clube_valido(m, p.mandante) || !clube_valido(m, p.visitante)) continue;
        const std::int32_t i =
            acrescenta_jogo(m, p.mandante, p.visitante, indice, competicao_da_partida(m, p));
        if (i < 0) continue;
        jogo_& j = m.jogos[static_cast<std::size_t>(i)];
        j.local = m.times[static_cast<std::size_t>(p.mandante)].estadio.utf8();
        const bilheteria_ b = bilheteria_partida(m, p);
        j.publico_setor = b.setores;
        j.publico = b.total;
        j.renda = b.renda;
        // Twelve referees a day for up to forty matches: the list starts again after the twelfth.
        j.arbitro = m.estado.arbitros_dia[static_cast<std::size_t>((i - 1) % 12)];
    }
    for (std::size_t i = 1; i < m.jogos.size(); ++i) {
        m.jogos[i].reserva = m.Random(3);
        m.jogos[i].ultimo_passo = m.Random(4);
    }
    return static_cast<std::int32_t>(m.jogos.size()) - 1;
}

std::int32_t minuto_exibido(std::int32_t s) {
    if (s <= 1) return 1;
    // The first step of the second half would read 0' (half a minute rounds to even): it is the 1st minute.
    return s <= passo_intervalo ? arredonda32(s / 2.0) : std::max(1, arredonda32((s - passo_intervalo) / 2.0));
}

std::int32_t intervalo_passo_ms(std::int32_t escolha, bool humano) {
    static constexpr std::array<std::int32_t, 7> com_humano{3000, 2000, 1500, 600, 300, 100, 50};
    static constexpr std::array<std::int32_t, 7> sem_humano{3000, 2000, 1500, 600, 300, 50, 5};
    if (escolha < 0 || escolha > 6) return 600;
    return humano ? com_humano[static_cast<std::size_t>(escolha)]
                  : sem_humano[static_cast<std::size_t>(escolha)];
}

marco_relogio passo_relogio(Mundo& m, const grupo_do_dia_& g, relogio_rodada_& r) {
    m.fluxo_rapido = false;
    if (m.jogos.size() <= 1) {
        encerra_grupo(m, dados_do_grupo(m, g));
        r = {};
        m.fluxo_rapido = true;
        return marco_relogio::fim;
    }
    if (r.passo <= 0) {
        r = {};
        inicia_partidas(m);
    }
    r.passo += 1;
    if (r.passo == 1) r.tempo = 1;
    r.primeiro_evento = m.eventos_do_dia.size();
    passo_grupo(m, r.passo, true);
    r.fim_evento = m.eventos_do_dia.size();
    observador_partida& obs = observador_do_dia(m);
    if (r.passo > ultimo_passo_normal)
        for (std::size_t i = 1; i < m.jogos.size(); ++i)
            if (m.jogos[i].ultimo_passo == r.passo) obs.fim_partida(m, static_cast<std::int32_t>(i));
    if (r.passo == passo_intervalo) {
        obs.som(som_intervalo);
        obs.intervalo(m);
        r.tempo = 2;
        return marco_relogio::intervalo;
    }
    if (r.passo == ultimo_passo_normal) return marco_relogio::acrescimos;
    if (r.passo >= passos_partida) {
        encerra_grupo(m, dados_do_grupo(m, g));
        r.passo = 0;
        m.fluxo_rapido = true; // nobody is asked between groups
        return marco_relogio::fim;
    }
    return marco_relogio::jogo;
}

namespace {

void joga_grupo_rapido(Mundo& m, const grupo_do_dia_& g, const elencos_do_dia_* elencos) {
    const modo_rapido_ modo(m);
    inicia_grupo(m, g);
    inicia_partidas(m);
    for (std::int32_t relogio = 1; relogio <= passos_partida; ++relogio)
        passo_grupo(m, relogio, false);
    encerra_grupo(m, dados_do_grupo(m, g), elencos);
}

} // namespace

void fluxo_rapido(Mundo& m, const grupo_do_dia_& g) {
    joga_grupo_rapido(m, g, nullptr);
}

void encerra_dia(Mundo& m) {
    // League and state championship days develop the players, those who played today a little more;
    // then nobody has played any longer.
    evolui_jogadores(m, m.estado.tipo_dia);
    for (jogador_& j : m.jogadores)
        j.jogou = 0;
    if (m.estado.tipo_dia == tipo_copa) encerra_dia_copa(m);
    if (m.estado.tipo_dia != tipo_liga) return;
    if (avanca_rodada_liga(m)) {
        // Each division's top scorer, before the tables pay and register the league's end.
        for (const pais_& p : m.paises)
            for (std::int32_t d = 1; d <= p.num_divisoes && d <= max_divisoes; ++d)
                premia_artilheiro(m, tipo_liga, p.pais, d);
    }
    atualiza_tabelas(m);
}

std::int32_t joga_dia_rapido(Mundo& m) {
    inicia_dia(m);
    std::int32_t n = 0;
    // Nobody changes club while the day's groups are played, so one index of the squads serves them all
    // (a single group finds its players in one pass as well).
    const std::vector<grupo_do_dia_> grupos = grupos_do_dia(m);
    const elencos_do_dia_ elencos = grupos.size() > 1 ? monta_elencos(m) : elencos_do_dia_{};
    for (const grupo_do_dia_& g : grupos) {
        joga_grupo_rapido(m, g, grupos.size() > 1 ? &elencos : nullptr);
        n += static_cast<std::int32_t>(m.jogos.size()) - 1;
    }
    encerra_dia(m);
    return n;
}

bool humano_no_dia(const Mundo& m, std::int32_t tipo) {
    if (tipo == tipo_liga) {
        for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h)
            if (m.estado.tecnicos_humanos[h] >= 0) return true;
        return false;
    }
    if (tipo == tipo_copa) return humano_na_copa_hoje(m);
    if (tipo == tipo_amistoso) {
        const double data = m.calendario.data(m.estado.dia_atual);
        for (const partida_& p : m.partidas)
            if (p.tipo == tipo_amistoso && p.data == data && !p.jogada &&
                (clube_humano(m, p.mandante) || clube_humano(m, p.visitante)))
                return true;
    }
    return false;
}

void reavalia_jogadores(Mundo& m) {
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        if (!indice_valido(m.times, j.time)) continue;
        j.passe =
            std::int64_t{valor_mercado(j, m.times[static_cast<std::size_t>(j.time)], m.estado.temporada)} *
            escala_dinheiro;
    }
}

avanco_dia_ avanca_dia(Mundo& m) {
    avanco_dia_ r;
    const std::int32_t jogado = m.estado.tipo_dia;
    // The list of the changes of coach holds the last firings until the next day's ones.
    m.trocas_tecnicos.clear();
    // The calendar moves to the next playing day.
    std::int32_t tipo = tipo_livre;
    for (std::int32_t volta = 0; volta <= dias_calendario; ++volta) {
        const std::int32_t antes = m.estado.dia_atual;
        const std::int32_t dia = proximo_dia_jogo(m);
        tipo = dia == antes ? tipo_livre : m.calendario.tipo(dia);
        // A cup day on which no country's cup has a match (every cup starts later) passes by itself.
        if (tipo == tipo_copa && !copa_joga_hoje(m)) {
            m.estado.tipo_dia = tipo;
            encerra_dia_copa(m, false);
            continue;
        }
        if (tipo <= 999) break;
        if (tipo == tipo_descanso)
            for (jogador_& j : m.jogadores)
                j.energia = 100;
    }
    if (tipo < 0) tipo = tipo_livre;
    // Every day, whoever is at the screen: the loans that have come to their end.
    vence_emprestimos(m);
    r.humano_no_dia = tipo >= 0 && humano_no_dia(m, tipo);
    r.tipo = tipo;
    m.estado.tipo_dia = tipo;
    // Every player's day starts over; strength and age stay within their bounds (as
    // limita_jogadores, in the same pass).
    for (jogador_& j : m.jogadores) {
        j.escalado = 0;
        j.valor_partida = 0;
        j.gols_partida = 0;
        if (j.time >= 0) {
            j.forca = std::clamp(j.forca, 1, 100);
            j.idade = std::clamp(j.idade, 16, 70);
        }
    }
    m.escalacoes.clear();
    m.jogos.clear();
    sorteia_arbitros(m);
    // Halfway through the league the market takes a new look at every player, once a season.
    if (tipo == tipo_liga && m.estado.turno_liga == 2 && m.estado.rodada_liga == 1 &&
        !m.estado.flag_segundo_turno) {
        reavalia_jogadores(m);
        m.estado.flag_segundo_turno = 1;
    }
    decisoes& d = decisoes_do_dia(m);
    if (tipo == tipo_livre) {
        // The successful coaches' offers come before the season's screen (divisions of 20).
        convites_de_fim_de_temporada(m, d);
        r.tela = proxima_tela::fim_temporada;
        return r;
    }
    // After a league day: the job offers, then the firings (a coach hired today has his turn today),
    // then the computer clubs trade among themselves, as many trades as the new day's slot allows.
    if (jogado == tipo_liga) {
        convites_do_dia(m, jogado, d);
        demissoes_do_dia(m, jogado, d);
        r.humano_no_dia = humano_no_dia(m, tipo);
        r.trocas = transferencias_do_dia(m);
    }
    if (r.humano_no_dia) {
        // Before a league day the computer clubs may auction players to the human coaches; the
        // auctions come in place of the main screen, so only on a day the coaches have their turn.
        if (tipo == tipo_liga) r.leiloes = sorteia_leiloes(m);
        r.tela = proxima_tela::principal;
        return r;
    }
    prepara_dia(m);
    r.tela = proxima_tela::rodada;
    return r;
}

std::vector<aviso_leilao_> leiloes_do_dia(Mundo& m, decisoes& d, const avanco_dia_& a) {
    if (a.tela != proxima_tela::principal || a.leiloes <= 0) return {};
    return leiloes_computador(m, d, a.leiloes);
}
