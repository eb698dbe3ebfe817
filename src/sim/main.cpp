// quintavo-sim: builds a new game as the game does, with the computer rules standing in for the human
// coaches, plays days or a season without screens and prints the results and the run's figures.
// Exit codes: 0 done, 1 the world could not be built (database, countries), 2 bad command line,
// 3 a broken invariant found by --verificar.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "carreiras.h"
#include "database/remedio_base.h"
#include "database/varre_clubes.h"
#include "match/decisoes.h"
#include "opcoes_sim.h"
#include "persistence/jogo_salvo.h"
#include "relatorio.h"
#include "season/amistosos.h"
#include "season/calendario.h"
#include "season/fim_temporada.h"
#include "setup/aviso_base.h"
#include "setup/novo_jogo.h"
#include "setup/opcoes_novo_jogo.h"
#include "sim/resumo_mundo.h"
#include "sim/simulacao.h"
#include "world/aleatorio.h"
#include "world/data.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/verifica_mundo.h"

namespace fs = std::filesystem;

namespace {

constexpr int saida_construcao = 1;
constexpr int saida_opcoes = 2;
constexpr int saida_verificacao = 3;

// Returns its code so callers can write `return erro(...)`; the extra hint fires only when the
// message carries the game's remedy text.
int erro(int codigo, const std::string& mensagem) {
    std::cerr << "quintavo-sim: " << mensagem << '\n';
    // The game's remedy is a button of its start screen; here the database is whatever --pasta names.
    if (mensagem.find(remedio_base) != std::string::npos)
        std::cerr << "quintavo-sim: no simulador, indique com --pasta uma base inteira (a base padrão é "
                     "gerada pelo alvo quintavo-base).\n";
    return codigo;
}

// Warnings go to stderr and never stop the run.
void aviso(const std::string& mensagem) {
    std::cerr << "quintavo-sim: aviso: " << mensagem << '\n';
}

// Wall-clock seconds from a steady clock; its epoch is arbitrary, so only differences between two
// calls mean anything.
double agora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU seconds used by the whole process, used to split the run's CPU into days, checks and
// turnovers.
double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Peak resident set size of the process so far.
std::int64_t memoria_maxima_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss; // kilobytes on Linux
}

// Copies the path's UTF-8 bytes into a plain std::string so it can be streamed and joined to
// messages.
std::string texto(const fs::path& p) {
    const std::u8string u = p.u8string();
    return {u.begin(), u.end()};
}

// --pasta, else $QUINTAVO_BASE, else "base" beside the program, else ./base.
fs::path pasta_base(const opcoes_sim_& o, const char* programa) {
    if (o.pasta) return *o.pasta;
    if (const char* p = std::getenv("QUINTAVO_BASE"); p && *p) return p;
    std::error_code ec;
    const fs::path junto = fs::path(programa).parent_path() / "base";
    // The folder beside the program counts only when it holds "teams"; the error_code keeps
    // is_directory from throwing on unreadable paths.
    if (programa && *programa && fs::is_directory(junto / "teams", ec)) return junto;
    return "base";
}

// Display names of the competition boxes, used to list the ones that do not exist yet; a value
// outside the enum gives an empty name.
const char* nome_caixa(caixa_competicao c) {
    switch (c) {
    case caixa_competicao::copa:
        return "copa nacional";
    case caixa_competicao::estaduais:
        return "estaduais";
    case caixa_competicao::continental1:
        return "continental 1";
    case caixa_competicao::continental2:
        return "continental 2";
    case caixa_competicao::copa_mundo:
        return "Copa do Mundo";
    case caixa_competicao::grupos_copa_mundo:
        return "grupos reais da Copa do Mundo";
    case caixa_competicao::eurocopa:
        return "Eurocopa";
    case caixa_competicao::copa_america:
        return "Copa América";
    }
    return "";
}

// The countries asked for, each checked against what the database offers.
bool escolhe_paises(const opcoes_sim_& o, const lista_clubes_& lista, std::vector<std::int32_t>& paises,
                    std::string& mensagem) {
    const std::vector<std::int32_t> oferecidos = paises_oferecidos(lista);
    if (o.todos_paises) {
        // With every country asked for, the run fails only when the database offers none.
        paises = oferecidos;
        if (paises.empty()) mensagem = "A base não oferece nenhum país (nenhum tem 22 times jogáveis).";
        return !paises.empty();
    }
    // No countries given means Brazil alone. Sorting and dropping repeats turns 3 1 3 into 1 3,
    // and binary_search below takes the offered list as sorted.
    paises = o.paises.empty() ? std::vector<std::int32_t>{pais_brasil} : o.paises;
    std::sort(paises.begin(), paises.end());
    paises.erase(std::unique(paises.begin(), paises.end()), paises.end());
    // Stops at the first country that is not offered, naming its playable club count against the
    // required minimum.
    for (std::int32_t p : paises)
        if (!std::binary_search(oferecidos.begin(), oferecidos.end(), p)) {
            mensagem = "O país " + std::to_string(p) + " (" + std::string(nome_pais(p)) +
                       ") não é oferecido pela base: tem " + std::to_string(jogaveis_pais(lista, p)) +
                       " times jogáveis, precisa de " + std::to_string(minimo_clubes_oferecido) + ".";
            return false;
        }
    return true;
}

// A new game as the new-game screens build it, from the run's options. Returns 0, or the exit code.
int novo_jogo_sim(const opcoes_sim_& o, const fs::path& pasta, Mundo& m, numeros_& n) {
    std::string mensagem;
    const double antes_varredura = agora();
    const lista_clubes_ lista = varre_clubes(pasta);
    // The scan's time is added to the construction time at the end.
    const double tempo_varredura = agora() - antes_varredura;
    // What the game's notice tells the player when the new-game screens open.
    for (const std::string& a : {aviso_arquivos_deixados(lista), aviso_selecoes(lista), aviso_sem_paises(lista)})
        if (!a.empty()) aviso(a);

    config_novo_jogo_ cfg;
    cfg.pasta = pasta;
    if (!escolhe_paises(o, lista, cfg.paises, mensagem)) return erro(saida_construcao, mensagem);
    cfg.pais_principal = pais_padrao(cfg.paises);
    // A --divisoes of 20 gives mode 2; any other value gives mode 4.
    cfg.modo_divisoes = o.divisoes == 20 ? 2 : 4;
    cfg.personalizado = o.personalizado;
    cfg.num_humanos = o.humanos;
    // The boxes as the new-game screen opens them, then the run's --sem-* switches.
    caixas_competicoes_ caixas = caixas_iniciais(cfg.opcoes);
    // The switches are applied after the screen's initial boxes, so --sem-* can only turn
    // competitions off.
    for (int i = 0; i < num_caixas_competicao; ++i)
        if (o.sem[static_cast<std::size_t>(i)]) marca_caixa(caixas, static_cast<caixa_competicao>(i), false);
    aplica_caixas(caixas, cfg);
    // The option takes effect only when the continental cup exists, and then only if continental 1
    // is played at all.
    if (o.continental_1a_temporada) {
        if (!competicao_disponivel(caixa_competicao::continental1))
            aviso("a copa continental ainda não existe nesta versão; --continental-1a-temporada não tem "
                  "efeito.");
        else
            cfg.continental_1a_temporada = cfg.jogar_continental1;
    }
    // The seed comes from --semente first, then from semente_fixada, then from the clock; it is
    // printed so a run can be repeated with --semente.
    std::uint64_t semente = 0;
    if (o.semente)
        semente = *o.semente;
    else if (const auto s = semente_fixada(0, nullptr))
        semente = *s;
    else
        semente = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

    std::cout << "Quintavo - simulador\n";
    std::cout << "  Base:            " << texto(pasta) << '\n';
    std::cout << "  Países:         ";
    for (std::int32_t p : cfg.paises)
        std::cout << ' ' << p;
    std::cout << " (" << cfg.paises.size() << ")\n";
    std::cout << "  Divisões de:     " << o.divisoes << " times\n";
    std::cout << "  Técnicos humanos: " << cfg.num_humanos << " (jogados pelas regras do computador)\n";
    std::cout << "  Semente:         " << semente << '\n';
    // Collects every competition box that is not yet available, comma-separated, for the
    // Competições line.
    std::string fora;
    for (int i = 0; i < num_caixas_competicao; ++i)
        if (!competicao_disponivel(static_cast<caixa_competicao>(i)))
            fora += std::string(fora.empty() ? "" : ", ") + nome_caixa(static_cast<caixa_competicao>(i));
    std::cout << "  Competições:     liga nacional" << (cfg.jogar_copa ? ", copa nacional" : "")
              << (fora.empty() ? "" : " (ainda não existem: " + fora + ")") << '\n';

    const double antes_construcao = agora();
    if (!novo_jogo_simulado(cfg, lista, semente, m, mensagem)) return erro(saida_construcao, mensagem);
    // The stand-in coaches book their pre-season friendlies, as the game offers them after a new game.
    decisoes_computador d;
    amistosos_novo_jogo(m, d);
    // Construction time covers the scan and the build, not the choosing of countries or the
    // printing.
    n.tempo_construcao = tempo_varredura + agora() - antes_construcao;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const double inicio = agora();
    opcoes_sim_ o;
    std::string mensagem;
    // argv from index 1 leaves out the program name; min(argc, 1) keeps the range valid when argc
    // is 0.
    if (!le_opcoes_sim(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), o, mensagem))
        return erro(saida_opcoes, mensagem);
    if (o.ajuda) {
        std::cout << texto_ajuda_sim();
        return 0;
    }

    const fs::path pasta = pasta_base(o, argc > 0 ? argv[0] : "");
    std::error_code ec;
    // The database is checked before anything is built, so a wrong folder fails with exit code 1
    // and the hint.
    if (!fs::is_directory(pasta / "teams", ec))
        return erro(saida_construcao, "A pasta " + texto(pasta) +
                                          " não tem a base de times (a pasta \"teams\"). Indique a base com "
                                          "--pasta ou compile o alvo quintavo-base.");
    numeros_ n;
    Mundo m;
    if (o.carregar) {
        // The saved game brings its countries, settings and generator; the base gives the name pool.
        if (o.semente) aviso("a semente vem do jogo salvo; --semente não tem efeito com --carregar.");
        const double antes = agora();
        if (!le_arquivo_jogo(*o.carregar, pasta, m, mensagem))
            return erro(saida_construcao, texto(*o.carregar) + ": " + mensagem);
        n.tempo_construcao = agora() - antes;
        std::cout << "Quintavo - simulador\n";
        std::cout << "  Jogo carregado:  " << texto(*o.carregar) << '\n';
        std::cout << "  Base:            " << texto(pasta) << '\n';
        std::cout << "  Temporada:       " << ano_base_temporada + m.estado.temporada << ", dia "
                  << m.estado.dia_atual << '\n';
    } else if (const int r = novo_jogo_sim(o, pasta, m, n); r != 0) {
        return r;
    }

    // Verification time is summed apart so it can be taken out of the days' wall time at the end.
    auto verifica = [&](const std::string& quando) {
        const double t0 = agora();
        const verificacao_ v = verifica_mundo(m);
        n.tempo_verificacao += agora() - t0;
        if (!v.ok) std::cerr << "quintavo-sim: mundo inválido " << quando << ": " << v.mensagem << '\n';
        return v.ok;
    };
    n.verificou = o.verificar;
    if (o.verificar && !verifica("depois da construção")) return saida_verificacao;

    // The stand-in coaches answer the job offers and firing notices; the run counts the changes of coach.
    decisoes_carreiras substitutos;
    carreiras_sim_ carreiras;
    m.decisor = &substitutos;
    andamento_simulacao_ a;
    a.mercado = o.mercado;
    // A saved game starts at the turn of the human coaches of its day, as the main screen opens it.
    if (o.carregar) a.primeira_tela = false;
    bool valido = true;
    const double t_dias = agora();
    const double cpu_dias = cpu();
    double cpu_verificacao = 0;
    // Runs after each played day. Coach changes are counted even without --verificar, because
    // m.trocas_tecnicos only holds the last day's changes. Returning false stops joga_dias, and
    // valido records the failure for the save and the exit code.
    const auto confere_dia = [&](const Mundo& mundo, const andamento_simulacao_& andamento) {
        conta_trocas(mundo, carreiras);
        if (!o.verificar) return true;
        const double c0 = cpu();
        valido = verifica("no dia " + std::to_string(mundo.estado.dia_atual) + " (" +
                          data_curta(mundo.calendario.data(mundo.estado.dia_atual)) + ") da temporada " +
                          std::to_string(ano_base_temporada + mundo.estado.temporada) + ", " +
                          std::to_string(andamento.dias) + "º dia jogado");
        cpu_verificacao += cpu() - c0;
        return valido;
    };
    // The season's tables, champions and top scorers, printed before the world turns over.
    const auto imprime_temporada = [&] {
        if (o.silencioso) return;
        std::cout << "\n=== Temporada " << ano_base_temporada + m.estado.temporada << " ===\n";
        imprime_tabelas(std::cout, m);
        imprime_campeoes(std::cout, m);
        imprime_artilheiros(std::cout, m);
    };
    // Each pass plays until the season ends, the day budget runs out or a check fails.
    for (;;) {
        // -1 means no day limit; with --dias 100 and 60 days played, 40 remain.
        const std::int64_t faltam = o.dias < 0 ? -1 : o.dias - a.dias;
        // When joga_dias reports a stop, the loop ends without printing the season.
        if (!joga_dias(m, a, faltam, confere_dia)) break;
        // The day budget ran out mid-season, so the partial tables are printed and the run ends.
        if (!a.fim_temporada) {
            imprime_temporada();
            break;
        }
        ++n.temporadas;
        imprime_temporada();
        // Without a day limit, the run plays o.temporadas seasons and stops after the last one
        // without turning it; with a limit, it goes on while days remain.
        const bool mais = o.dias < 0 ? n.temporadas < o.temporadas : a.dias < o.dias;
        if (!mais) break;
        // "Continuar >>": the next season, with the stand-in coaches' answers.
        const double c0 = cpu();
        // The season closes before the next one starts; the turnover's CPU is kept apart and taken
        // out of the days' CPU.
        fim_temporada(m);
        inicia_temporada(m, substitutos);
        n.cpu_viradas += cpu() - c0;
        ++n.viradas;
        // The flags are reset so the next joga_dias call opens the new season at its first screen.
        a.fim_temporada = false;
        a.primeira_tela = true;
        a.dia_preparado = false;
        if (o.verificar && !(valido = verifica("na virada para a temporada " +
                                               std::to_string(ano_base_temporada + m.estado.temporada))))
            break;
    }
    // A world that failed a check is never saved.
    if (o.salvar && valido) {
        // A save stands at a playing day: a run that ended with its season turns it first, as
        // "Continuar >>" does.
        if (a.fim_temporada) {
            fim_temporada(m);
            inicia_temporada(m, substitutos);
            ++n.viradas;
        } else if (a.dia_preparado) {
            aviso("o próximo dia já estava preparado (sem técnico humano em campo); o jogo carregado o "
                  "prepara de novo e não repete os mesmos sorteios.");
        }
        if (!grava_arquivo_jogo(m, *o.salvar, mensagem)) {
            std::cerr << "quintavo-sim: " << texto(*o.salvar) << ": " << mensagem << '\n';
            return saida_construcao;
        }
        if (!o.silencioso) std::cout << "\nJogo salvo em " << texto(*o.salvar) << '\n';
    }
    // Wall time of the day loop, turnovers and save, minus the verification time.
    n.tempo_dias = agora() - t_dias - n.tempo_verificacao;
    // CPU of the day loop minus the per-day checks and the turnovers.
    n.cpu_dias = cpu() - cpu_dias - cpu_verificacao - n.cpu_viradas;
    n.dias = a.dias;
    n.partidas = a.partidas;

    // Runs once, after the last day, since it adds the human firings to the per-season counts.
    fecha_carreiras(m, substitutos, carreiras);
    imprime_carreiras(std::cout, m, substitutos, carreiras);
    if (!o.silencioso) {
        imprime_caixa_humanos(std::cout, m);
        imprime_mercado_computador(std::cout, m, a);
        if (o.mercado) imprime_negocios(std::cout, a.negocios);
    }
    if (o.calendario) {
        std::cout << "\nCalendário da temporada " << ano_base_temporada + m.estado.temporada << '\n';
        imprime_calendario(std::cout, m);
    }
    if (o.partidas) {
        std::cout << "\nPartidas\n";
        imprime_partidas(std::cout, m);
        if (m.estado.jogar_copa) imprime_copas(std::cout, m);
    }
    if (o.resumo) std::cout << "\nResumo: " << resumo_hex(resumo_mundo(m)) << '\n';
    n.memoria_maxima_kb = memoria_maxima_kb();
    n.tempo_total = agora() - inicio;
    imprime_numeros(std::cout, n);
    // A failed check still prints every result, but the run exits with 3.
    return valido ? 0 : saida_verificacao;
}
