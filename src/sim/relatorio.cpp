/*
 * Writes plain-text reports of a simulated world to a stream: first-division standings, champions
 * or leaders, top scorers, the human clubs' cash and inbox, the calendar, match lists, cup
 * brackets, run figures and market tallies. Each imprime_* function only reads the Mundo or the
 * counters it is given and writes its own section, so callers choose which sections to print and
 * in what order. Shared helpers pad UTF-8 names to fixed columns, right-align numbers, and print
 * "?" for club or player indices outside the world's vectors. Money and decimals use Portuguese
 * style: thousands grouped by spaces and a comma as the decimal mark.
 */
#include "relatorio.h"
#include "careers/emails.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "careers/emails.h"
#include "season/competicoes.h"
#include "season/copa.h"
#include "season/mata_mata.h"
#include "season/tabelas_liga.h"
#include "season/tipos_competicao.h"
#include "world/data.h"
#include "world/mundo.h"
#include "world/nomes.h"

namespace {

// Pads UTF-8 text with blanks to `largura` characters (cut when longer).
std::string ajusta(std::string_view texto, std::size_t largura) {
    // Counts characters by lead byte: at least 0xF0 is a 4-byte sequence, 0xE0 is 3 bytes, 0xC0 is
    // 2, anything else 1. "São" is 4 bytes but 3 characters, so padding it to 25 adds 22 blanks
    // and keeps the columns aligned for accented names.
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        // Checked before appending, so the result never holds more than largura characters and
        // longer names are cut at a character boundary.
        if (caracteres == largura) break;
        r.append(texto.substr(i, n));
        ++caracteres;
        i += n;
    }
    // The loop stops at largura, so largura - caracteres cannot wrap below zero.
    r.append(largura - caracteres, ' ');
    return r;
}

std::string direita(std::int64_t v, int largura) {
    std::string s = std::to_string(v);
    // Only pads: a number wider than the field is kept whole and pushes the rest of the row. For
    // example, direita(1234, 3) is "1234".
    if (static_cast<int>(s.size()) < largura) s.insert(0, static_cast<std::size_t>(largura) - s.size(), ' ');
    return s;
}

std::string nome_time(const Mundo& m, std::int32_t c) {
    // Negative values such as -1 and indices past the end print "?" instead of reading outside
    // m.times.
    if (c < 0 || static_cast<std::size_t>(c) >= m.times.size()) return "?";
    return m.times[static_cast<std::size_t>(c)].nome.utf8();
}

std::string nome_jogador(const Mundo& m, std::int32_t j) {
    if (j < 0 || static_cast<std::size_t>(j) >= m.jogadores.size()) return "?";
    return m.jogadores[static_cast<std::size_t>(j)].nome.utf8();
}

// The standings list of a division, empty places left out.
std::vector<std::int32_t> tabela(const pais_& p, std::int32_t d) {
    // Negative entries mark empty places. The rest keep their standings order, so index 0 is the
    // leader.
    std::vector<std::int32_t> r;
    for (std::int32_t k = 0; k < max_clubes_divisao; ++k)
        if (p.classificacao[d][k] >= 0) r.push_back(p.classificacao[d][k]);
    return r;
}

std::string nome_divisao(const Mundo& m, const pais_& p, std::int32_t divisao) {
    // divisao is 1-based here, and callers pass d + 1. A competition without a name falls back to
    // "Camp. " plus the country's name.
    const std::string nome = nome_competicao(m, numero_competicao(m, tipo_liga, p.pais, divisao));
    return nome.empty() ? "Camp. " + std::string(nome_pais(p.pais)) : nome;
}

} // namespace

std::string dinheiro_agrupado(std::int64_t unidades) {
    const bool negativo = unidades < 0;
    // Through unsigned so the most negative value has its digits too.
    std::uint64_t v =
        negativo ? 0 - static_cast<std::uint64_t>(unidades) : static_cast<std::uint64_t>(unidades);
    // Groups from the right. For 1234567 (7 digits), a blank goes before i = 1 and i = 4, where (7
    // - i) % 3 == 0, giving "1 234 567".
    std::string digitos = std::to_string(v);
    std::string r;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) r += ' ';
        r += digitos[i];
    }
    return negativo ? "-" + r : r;
}

std::string decimal(double valor, int casas) {
    char texto[64];
    // The "%.*f" format rounds to casas decimals, and then the point becomes a comma. For example,
    // decimal(3.14159, 2) gives "3,14".
    std::snprintf(texto, sizeof texto, "%.*f", casas, valor);
    std::string r = texto;
    std::replace(r.begin(), r.end(), '.', ',');
    return r;
}

void imprime_tabelas(std::ostream& o, const Mundo& m) {
    for (const pais_& p : m.paises) {
        // Only each country's first division is listed; countries without divisions are skipped.
        if (p.num_divisoes < 1) continue;
        o << "\n" << nome_divisao(m, p, 1) << " - classificação\n";
        o << "  #  " << ajusta("Time", 25) << "  P   J   V   E   D  GP  GC  SG\n";
        std::int32_t posicao = 0;
        for (std::int32_t c : tabela(p, 0)) {
            const time_& t = m.times[static_cast<std::size_t>(c)];
            // Draws are derived: 38 played, 20 won and 8 lost give 10 drawn. SG is goals for minus
            // goals against.
            const std::int32_t empates =
                t.disputados[tipo_liga] - t.vitorias[tipo_liga] - t.derrotas[tipo_liga];
            o << direita(++posicao, 3) << "  " << ajusta(t.nome.utf8(), 25) << direita(t.pontos[tipo_liga], 3)
              << direita(t.disputados[tipo_liga], 4) << direita(t.vitorias[tipo_liga], 4)
              << direita(empates, 4) << direita(t.derrotas[tipo_liga], 4) << direita(t.gols_pro[tipo_liga], 4)
              << direita(t.gols_contra[tipo_liga], 4)
              << direita(t.gols_pro[tipo_liga] - t.gols_contra[tipo_liga], 4) << '\n';
        }
    }
}

void imprime_campeoes(std::ostream& o, const Mundo& m) {
    // The same loop prints every division's top club, headed as champions once liga_encerrada
    // holds and as leaders before.
    const bool encerrada = liga_encerrada(m);
    o << '\n' << (encerrada ? "Campeões" : "Líderes (a liga ainda não terminou)") << '\n';
    for (const pais_& p : m.paises)
        for (std::int32_t d = 0; d < p.num_divisoes; ++d) {
            const std::vector<std::int32_t> t = tabela(p, d);
            if (t.empty()) continue;
            const time_& c = m.times[static_cast<std::size_t>(t[0])];
            o << "  " << ajusta(nome_divisao(m, p, d + 1), 36) << ' ' << c.nome.utf8() << " ("
              << c.pontos[tipo_liga] << " pontos)\n";
        }
    // Cup lines appear only when the cup is played this run. A negative champion means the cup is
    // unfinished, and a negative runner-up is shown as a walkover.
    if (!m.estado.jogar_copa) return;
    for (const pais_& p : m.paises) {
        o << "  " << ajusta(nome_copa(p.pais), 36) << ' ';
        const std::int32_t campeao = campeao_copa(m, p.pais, m.estado.temporada);
        if (campeao >= 0) {
            const std::int32_t vice = vice_copa(m, p.pais, m.estado.temporada);
            o << nome_time(m, campeao) << " (vice: " << (vice >= 0 ? nome_time(m, vice) : "nenhum, W.O.")
              << ")\n";
        } else {
            // The phase is clamped to fase_final before its name is looked up.
            o << "ainda não terminou (" << nome_fase_copa(std::min(m.estado.fase_copa, fase_final)) << ")\n";
        }
    }
}

void imprime_artilheiros(std::ostream& o, const Mundo& m) {
    o << "\nArtilheiros\n";
    for (const pais_& p : m.paises) {
        if (p.num_divisoes < 1) continue;
        // Top scorers come from the goal tallies of the first-division competition; rows are
        // skipped when k is 0.
        const std::int32_t k = numero_competicao(m, tipo_liga, p.pais, 1);
        struct linha_ {
            std::int32_t jogador, clube, gols, jogos;
        };
        std::vector<linha_> linhas;
        for (const conta_competicao_& g : m.arquivo.gols_por_competicao) {
            if (g.competicao != k || k == 0) continue;
            std::int32_t jogos = 0;
            // Each player's appearances in the same competition are looked up by scanning every
            // games tally. A player with no games row shows 0 games.
            for (const conta_competicao_& j : m.arquivo.jogos_por_competicao)
                if (j.jogador == g.jogador && j.competicao == k) jogos = j.quantidade;
            linhas.push_back({g.jogador, g.clube, g.quantidade, jogos});
        }
        // More goals rank first, then fewer games, then the lower player index, so ties always
        // print in the same order. Only the top three are shown.
        std::sort(linhas.begin(), linhas.end(), [](const linha_& a, const linha_& b) {
            if (a.gols != b.gols) return a.gols > b.gols;
            if (a.jogos != b.jogos) return a.jogos < b.jogos;
            return a.jogador < b.jogador;
        });
        o << "  " << nome_divisao(m, p, 1) << '\n';
        if (linhas.empty()) o << "    nenhum gol ainda\n";
        for (std::size_t i = 0; i < linhas.size() && i < 3; ++i)
            o << "    " << ajusta(nome_jogador(m, linhas[i].jogador), 21) << ' '
              << ajusta(nome_time(m, linhas[i].clube), 25) << direita(linhas[i].gols, 3) << " gols em "
              << linhas[i].jogos << " jogos\n";
    }
}

void imprime_caixa_humanos(std::ostream& o, const Mundo& m) {
    o << "\nCaixa dos times humanos\n";
    // Walks the human slots, at most max_humanos, and skips slots whose club index is outside
    // m.times. Without a valid coach the label is "Técnico N", counting from 1.
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h) {
        const std::int32_t c = m.estado.clubes_humanos[h];
        if (c < 0 || static_cast<std::size_t>(c) >= m.times.size()) continue;
        const time_& t = m.times[static_cast<std::size_t>(c)];
        std::string tecnico = "Técnico " + std::to_string(h + 1);
        if (t.tecnico >= 0 && static_cast<std::size_t>(t.tecnico) < m.tecnicos.size())
            tecnico = m.tecnicos[static_cast<std::size_t>(t.tecnico)].nome.utf8();
        // Cash is divided by escala_dinheiro with integer division, so fractions are dropped
        // before grouping.
        o << "  " << ajusta(tecnico, 12) << ' ' << ajusta(t.nome.utf8(), 25) << ' ' << t.divisao
          << "ª divisão  caixa " << dinheiro_agrupado(t.caixa / escala_dinheiro) << '\n';
        // The inbox by sender: what the season told the coach.
        std::array<std::int32_t, 6> por_remetente{};
        std::int32_t total = 0;
        // Senders 1 to 5 each get a count, and slot 0 of the array stays unused. Other sender
        // values count only in the total, so the total can exceed the sum of the five.
        for (std::int32_t i : emails_do_clube(m, c)) {
            const std::int32_t r = m.emails[static_cast<std::size_t>(i)].remetente;
            if (r >= 1 && r <= 5) ++por_remetente[static_cast<std::size_t>(r)];
            ++total;
        }
        o << "  " << std::string(12, ' ') << " emails " << total << ": diretoria " << por_remetente[1]
          << ", torcida " << por_remetente[2] << ", jogadores " << por_remetente[3] << ", imprensa "
          << por_remetente[4] << ", dep. médico " << por_remetente[5] << '\n';
    }
}

void imprime_calendario(std::ostream& o, const Mundo& m) {
    // Calendar days are 1-based, from 1 through dias_calendario.
    for (std::int32_t i = 1; i <= dias_calendario; ++i)
        o << i << ' ' << data_curta(m.calendario.data(i)) << ' ' << m.calendario.tipo(i) << '\n';
}

void imprime_partidas(std::ostream& o, const Mundo& m) {
    for (const partida_& p : m.partidas) {
        // Cup matches are left out here, because imprime_copas lists them tie by tie.
        if (p.tipo == tipo_copa) continue;
        o << data_curta(p.data) << ' ' << p.tipo << ' ' << nome_time(m, p.mandante) << ' '
          << nome_time(m, p.visitante);
        if (p.jogada) {
            o << ' ' << p.gols_mandante << '-' << p.gols_visitante;
            // Penalties are printed only when either side's count is non-zero.
            if (p.penaltis_mandante || p.penaltis_visitante)
                o << " (" << p.penaltis_mandante << '-' << p.penaltis_visitante << ')';
        }
        o << '\n';
    }
}

void imprime_copas(std::ostream& o, const Mundo& m) {
    // Describes one leg: "-" for a missing match index, the date plus "a jogar" when unplayed,
    // otherwise the score and any penalties.
    const auto perna = [&m](std::int32_t i) {
        if (i < 0 || static_cast<std::size_t>(i) >= m.partidas.size()) return std::string("-");
        const partida_& p = m.partidas[static_cast<std::size_t>(i)];
        std::string t = data_curta(p.data) + ' ';
        if (!p.jogada) return t + "a jogar";
        t += std::to_string(p.gols_mandante) + '-' + std::to_string(p.gols_visitante);
        if (p.penaltis_mandante || p.penaltis_visitante)
            t += " pên. " + std::to_string(p.penaltis_mandante) + '-' + std::to_string(p.penaltis_visitante);
        return t;
    };
    for (std::size_t c = 0; c < m.paises.size(); ++c) {
        // Ties are looked up by the country's position in m.paises, while names use its pais code.
        const auto indice = static_cast<std::int32_t>(c);
        o << "\n" << nome_copa(m.paises[c].pais) << '\n';
        for (std::int32_t fase = fase_preliminar; fase <= fase_final; ++fase) {
            const std::vector<eliminatoria_> ties = confrontos_da_fase(m.partidas, tipo_copa, indice, fase);
            if (ties.empty()) continue;
            o << "  " << nome_fase_copa(fase) << '\n';
            for (const eliminatoria_& t : ties) {
                o << "    " << ajusta(t.clube_x >= 0 ? nome_time(m, t.clube_x) : "-", 25) << " x "
                  << ajusta(t.clube_y >= 0 ? nome_time(m, t.clube_y) : "-", 25);
                // Exactly one side present means a walkover. Absent sides are negative, so
                // std::max yields the present club.
                if ((t.clube_x >= 0) != (t.clube_y >= 0)) {
                    o << "  W.O.: passa " << nome_time(m, std::max(t.clube_x, t.clube_y)) << '\n';
                    continue;
                }
                o << "  1º jogo " << perna(t.ida) << ", 2º jogo " << perna(t.volta);
                const auto no_jogo = [&m](std::int32_t i) {
                    return i >= 0 && static_cast<std::size_t>(i) < m.partidas.size() &&
                           m.partidas[static_cast<std::size_t>(i)].jogada;
                };
                // When both legs are played, the qualifier is whichever of the two clubs appears
                // in the next phase's ties, or the cup champion after the final. If neither is
                // found, nothing is printed.
                if (no_jogo(t.ida) && no_jogo(t.volta)) {
                    // Who is in the next phase, or the champion after the final.
                    std::int32_t passa = -1;
                    if (fase == fase_final)
                        passa = campeao_copa(m, m.paises[c].pais, m.estado.temporada);
                    else
                        for (const eliminatoria_& s :
                             confrontos_da_fase(m.partidas, tipo_copa, indice, fase + 1))
                            for (const std::int32_t k : {s.clube_x, s.clube_y})
                                if (k >= 0 && (k == t.clube_x || k == t.clube_y)) passa = k;
                    if (passa >= 0) o << "  passa " << nome_time(m, passa);
                }
                o << '\n';
            }
        }
    }
}

void imprime_numeros(std::ostream& o, const numeros_& n) {
    o << "\nNúmeros\n";
    o << "  Dias jogados:                    " << n.dias << '\n';
    o << "  Temporadas completas:            " << n.temporadas << '\n';
    if (n.viradas > 0)
        o << "  CPU por virada de temporada:     " << decimal(n.cpu_viradas * 1000 / n.viradas, 1) << " ms\n";
    o << "  Partidas:                        " << n.partidas << '\n';
    // Zero elapsed day time or zero matches gives 0, not a division by zero.
    const double por_segundo = n.tempo_dias > 0 ? static_cast<double>(n.partidas) / n.tempo_dias : 0;
    o << "  Partidas por segundo:            " << decimal(por_segundo, 0) << '\n';
    const double cpu_partida = n.partidas > 0 ? n.cpu_dias * 1000 / static_cast<double>(n.partidas) : 0;
    o << "  CPU por partida (dia inteiro):   " << decimal(cpu_partida, 4) << " ms\n";
    o << "  Tempo dos dias:                  " << decimal(n.tempo_dias, 3) << " s\n";
    o << "  Tempo da construção do mundo:    " << decimal(n.tempo_construcao, 3) << " s\n";
    if (n.verificou) o << "  Tempo das verificações:          " << decimal(n.tempo_verificacao, 3) << " s\n";
    o << "  Tempo total:                     " << decimal(n.tempo_total, 3) << " s\n";
    // Kilobytes are divided by 1024 to give MB. For example, 204800 KB prints as "200,0 MB".
    o << "  Memória máxima:                  "
      << decimal(static_cast<double>(n.memoria_maxima_kb) / 1024.0, 1) << " MB\n";
}

void imprime_negocios(std::ostream& o, const negocios_substituto_& n) {
    o << "\nMercado dos técnicos humanos\n"
      << "  Compras: " << n.compras << " (ofertas feitas: " << n.ofertas << ")\n"
      << "  Listados para venda: " << n.listados << "\n"
      << "  Leilões: " << n.leiloes << " (vendidos: " << n.vendidos << ")\n"
      << "  Empréstimos pegos: " << n.emprestimos << " (devolvidos ou comprados: " << n.devolvidos << ")\n";
}

void imprime_mercado_computador(std::ostream& o, const Mundo& m, const andamento_simulacao_& a) {
    std::int64_t curtos = 0, curtos_humanos = 0;
    // Counts clubs with fewer than 11 players among the first num_clubes, bounded by m.times, and
    // separately those run by human coaches.
    for (std::int32_t c = 0; c < m.estado.num_clubes && static_cast<std::size_t>(c) < m.times.size(); ++c)
        if (m.times[static_cast<std::size_t>(c)].nelenco < 11) {
            ++curtos;
            if (m.times[static_cast<std::size_t>(c)].humano) ++curtos_humanos;
        }
    o << "\nMercado dos clubes do computador\n"
      << "  Trocas depois dos dias de liga: " << a.trocas << "\n"
      << "  Leilões: " << a.leiloes << "\n"
      << "  Propostas aos técnicos: " << a.propostas << " (aceitas: " << a.propostas_aceitas << ")\n"
      << "  Transferências registradas: " << m.transferencias.size() << "\n"
      << "  Clubes com menos de 11 jogadores: " << curtos << " (de técnicos humanos: " << curtos_humanos << ")\n";
}
