// Broken club and national-team files through every reader that takes them: the file readers at every
// length a file can be cut to, a fixed-seed mutation loop through the readers, the squad loaders and the
// picture lookup, and the folder scan and the editor's load over a folder of broken files. A read never
// fails on a damaged file (the unread part is zero), never changes the file, and what it gives the game
// stays inside the game's tables.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>

#include "ajuda_base.h"
#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"
#include "database/carrega_elenco.h"
#include "database/exame_base.h"
#include "database/imagens_clube.h"
#include "database/varre_clubes.h"
#include "mutacao.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace fs = std::filesystem;

namespace {

// What is wrong with a player loaded from a file, or an empty text.
std::string defeito_jogador(const jogador_& j) {
    if (j.posicao < goleiro || j.posicao > atacante) return "posição " + std::to_string(j.posicao);
    if (j.habilidade1 < 0 || j.habilidade1 > hab_velocidade || j.habilidade2 < 0 ||
        j.habilidade2 > hab_velocidade)
        return "característica " + std::to_string(j.habilidade1) + "/" + std::to_string(j.habilidade2);
    if (j.lado != 0 && j.lado != lado_esquerdo) return "lado " + std::to_string(j.lado);
    if (j.estrela > 1 || j.titular < 0 || j.titular > 1) return "estrela/titular";
    if (j.funcao < 0 || j.funcao >= num_funcoes) return "função " + std::to_string(j.funcao);
    if (j.nome.cp1252().size() > 20) return "nome longo";
    if (j.junior && (j.idade < 16 || j.idade > 20)) return "idade de júnior " + std::to_string(j.idade);
    return {};
}

// A club with goalkeepers in slots 1-2, outfield players in 3..18, free slots 19..25, juniors in 26..30
// and free slots 31..40.
arquivo_clube_ clube_base() {
    return clube_exemplo("Cortado", 2, 16, 5);
}

constexpr std::size_t inicio_nomes = offsetof(arquivo_clube_, elenco);
constexpr std::size_t inicio_posicoes = inicio_nomes + offsetof(elenco_clube_, posicao);
constexpr std::size_t versao_selecao_no_arquivo =
    offsetof(arquivo_selecao_, registro) + offsetof(registro_selecao_, versao);

std::vector<std::byte> prefixo(std::span<const std::byte> b, std::size_t n) {
    return {b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)};
}

// The record a reader must give for `conteudo`: its bytes up to the record size, zero after.
std::vector<std::byte> esperado_de(std::span<const std::byte> conteudo, std::size_t tamanho) {
    std::vector<std::byte> e(tamanho, std::byte{0});
    std::copy_n(conteudo.begin(), std::min(conteudo.size(), tamanho), e.begin());
    return e;
}

Mundo mundo_vazio(std::uint64_t semente) {
    Mundo m;
    m.rng.semeia(semente);
    return m;
}

// A picture path found for a name read from a file is a file inside the game's teams folder.
void confere_imagem(const fs::path& pasta, const std::string& imagem) {
    for (bool selecao : {false, true}) {
        std::vector<fs::path> achados = {escudo_imagem(pasta, imagem, selecao)};
        for (int conjunto = 0; conjunto <= 4; ++conjunto)
            achados.push_back(camisa_imagem(pasta, imagem, conjunto, selecao));
        if (selecao) achados.push_back(emblema_selecao(pasta, imagem));
        for (const fs::path& p : achados) {
            if (p.empty()) continue;
            const std::string texto = p.string();
            EXPECT_EQ(texto.find('\0'), std::string::npos);
            EXPECT_EQ(texto.rfind((pasta / "teams").string(), 0), 0u) << texto;
            EXPECT_TRUE(fs::is_regular_file(p)) << texto;
        }
    }
}

} // namespace

// A club file cut after n bytes, for every n below the full size: the record holds the n bytes and
// zeros; its header reads playable once the flag and version bytes are in; the squad loader takes the
// slots whose names were reached (a free-slot marker cut short is a name, not a marker); the squad reads
// complete once the positions of its first eleven outfield players were read. Whatever the record holds,
// the test of the scan and the construction takes no file cut short, and says so.
TEST(ClubeQuebrado, CortadoEmCadaTamanho) {
    pasta_temporaria pasta;
    const arquivo_clube_ original = clube_base();
    const auto cheio = bytes_arquivo_clube(original);
    const fs::path caminho = pasta / "teams/cortado.t15";
    Mundo m = mundo_vazio(1);
    for (std::size_t n = 0; n < tamanho_arquivo_clube; ++n) {
        SCOPED_TRACE("cortado em " + std::to_string(n));
        const std::vector<std::byte> conteudo = prefixo(cheio, n);
        grava_bruto(caminho, conteudo);
        const std::vector<std::byte> esperado = esperado_de(conteudo, tamanho_arquivo_clube);

        arquivo_clube_ lido;
        cabecalho_clube_ cabecalho;
        std::string erro;
        ASSERT_TRUE(le_arquivo_clube(caminho, lido, &erro)) << erro;
        ASSERT_TRUE(le_cabecalho_clube(caminho, cabecalho, &erro)) << erro;
        ASSERT_EQ(bytes_de(lido), esperado);
        ASSERT_EQ(std::memcmp(&cabecalho, esperado.data() + 4, sizeof cabecalho), 0);
        ASSERT_EQ(le_bruto(caminho), conteudo) << "a leitura mudou o arquivo";

        EXPECT_EQ(cabecalho_jogavel(cabecalho), n >= 4 + 3);
        int ocupados = 0;
        for (int k = 1; k <= slots_clube; ++k) {
            const std::size_t o = inicio_nomes + 36 * static_cast<std::size_t>(k - 1);
            if (n <= o) continue;
            if (slot_ocupado(original.elenco, k) || n < o + 6) ++ocupados;
        }
        m.jogadores.clear();
        ASSERT_EQ(carrega_elenco(m, lido.elenco, 3), ocupados);
        for (const jogador_& j : m.jogadores)
            ASSERT_EQ(defeito_jogador(j), "") << j.nome.utf8();
        EXPECT_EQ(cabecalho_jogavel(lido.cabecalho) && elenco_clube_completo(lido.elenco),
                  n > inicio_posicoes + 12);
        const exame_clube_ exame = examina_arquivo_clube(caminho);
        EXPECT_FALSE(exame.jogavel);
        EXPECT_EQ(exame.defeito, "cortado: tem " + std::to_string(n) + " de 2008 bytes");
    }
}

// A national-team file cut after n bytes: the record holds the n bytes and zeros, and the game forms
// the team only once the version byte was read (every name and position before it is then there).
TEST(SelecaoQuebrada, CortadaEmCadaTamanho) {
    pasta_temporaria pasta;
    const registro_selecao_ original = selecao_exemplo(42, 2, 16);
    const auto cheio = bytes_arquivo_selecao(original);
    const fs::path caminho = pasta / "teams/selecoes/42.s11";
    for (std::size_t n = 0; n < tamanho_arquivo_selecao; ++n) {
        SCOPED_TRACE("cortado em " + std::to_string(n));
        const std::vector<std::byte> conteudo = prefixo(cheio, n);
        grava_bruto(caminho, conteudo);
        const std::vector<std::byte> esperado = esperado_de(conteudo, tamanho_arquivo_selecao);

        registro_selecao_ lido;
        std::string erro;
        ASSERT_TRUE(le_arquivo_selecao(caminho, lido, &erro)) << erro;
        ASSERT_EQ(std::memcmp(&lido, esperado.data() + 4, sizeof lido), 0);
        ASSERT_EQ(le_bruto(caminho), conteudo) << "a leitura mudou o arquivo";

        const bool valida = n > versao_selecao_no_arquivo;
        EXPECT_EQ(selecao_valida(lido), valida);
        Mundo m = mundo_vazio(n);
        monta_selecoes(m, std::span<const registro_selecao_>(&lido, 1), 0);
        ASSERT_EQ(m.selecoes.size(), valida ? 1u : 0u);
        ASSERT_EQ(m.jogadores.size(), valida ? 1u + 18u : 1u);
        for (std::size_t i = 1; i < m.jogadores.size(); ++i)
            ASSERT_EQ(defeito_jogador(m.jogadores[i]), "");
    }
}

// Fixed-seed damage to a valid club file, read from memory (and every 50th time from disk): whatever the
// bytes, the texts stay within their fields, the slot queries and counts agree, the squad loader gives
// players inside the tables, a picture is only ever found inside the teams folder, and the editor's
// save of the damaged record writes a file that reads back to the same record.
TEST(ClubeQuebrado, BytesMutados) {
    pasta_temporaria pasta;
    for (const char* sub : {"teams/escudos", "teams/camisas", "teams/camisas2", "teams/camisas3"})
        fs::create_directories(pasta / sub);
    grava_bruto(pasta / "teams/escudos/Cortado.png", bytes_aleatorios(10, 1));
    grava_bruto(pasta / "teams/camisas/Cortado.png", bytes_aleatorios(10, 2));
    const auto cheio = bytes_arquivo_clube(clube_base());
    const std::vector<std::byte> valido(cheio.begin(), cheio.end());
    std::mt19937 g(20261213);
    Mundo m = mundo_vazio(2);
    const std::int32_t ids[] = {5, 900};
    for (int iteracao = 0; iteracao < 3000; ++iteracao) {
        SCOPED_TRACE("iteração " + std::to_string(iteracao));
        const std::vector<std::byte> bytes = muta_bytes(valido, g);
        arquivo_clube_ lido = arquivo_clube_de_bytes(bytes);
        if (iteracao % 50 == 0) {
            const fs::path caminho = pasta / "teams/mutado.t15";
            grava_bruto(caminho, bytes);
            arquivo_clube_ do_disco;
            ASSERT_TRUE(le_arquivo_clube(caminho, do_disco));
            ASSERT_EQ(bytes_de(do_disco), bytes_de(lido));
            ASSERT_EQ(le_bruto(caminho), bytes);
        }
        const cabecalho_clube_& h = lido.cabecalho;
        ASSERT_LE(h.nome.cp1252().size(), 25u);
        ASSERT_LE(h.estadio.cp1252().size(), 30u);
        ASSERT_LE(h.tecnico.utf8().size(), 25u * 3);
        confere_imagem(pasta.caminho(), h.imagem.utf8());

        int ocupados = 0;
        for (int k = 1; k <= slots_clube; ++k)
            ocupados += slot_ocupado(lido.elenco, k) ? 1 : 0;
        const contagem_elenco_ c = conta_elenco(lido.elenco, 1, slots_clube);
        ASSERT_EQ(c.goleiros + c.linha, ocupados);
        const int livre = primeiro_slot_livre(lido.elenco, primeiro_junior, ultimo_junior);
        ASSERT_TRUE(livre == -1 || (livre >= primeiro_junior && livre <= ultimo_junior));

        m.jogadores.clear();
        ASSERT_EQ(carrega_elenco(m, lido.elenco, 0), ocupados);
        for (const jogador_& j : m.jogadores)
            ASSERT_EQ(defeito_jogador(j), "");

        prepara_gravacao_clube(lido, ids);
        ASSERT_LE(lido.cabecalho.nivel, 25);
        ASSERT_EQ(lido.cabecalho.versao, versao_arquivo_clube);
        ASSERT_NE(lido.cabecalho.id, 0);
        const auto regravado = bytes_arquivo_clube(lido);
        ASSERT_EQ(bytes_de(arquivo_clube_de_bytes(regravado)),
                  std::vector<std::byte>(regravado.begin(), regravado.end()));
    }
}

// The same for national-team files, through the game's national-team construction: a record forms a
// team only with version 11 and a country id of the tables, and its players are inside the tables.
TEST(SelecaoQuebrada, BytesMutados) {
    const auto cheio = bytes_arquivo_selecao(selecao_exemplo(42, 2, 16));
    const std::vector<std::byte> valido(cheio.begin(), cheio.end());
    std::mt19937 g(1752);
    for (int iteracao = 0; iteracao < 3000; ++iteracao) {
        SCOPED_TRACE("iteração " + std::to_string(iteracao));
        const registro_selecao_ r = registro_selecao_de_bytes(muta_bytes(valido, g));
        ASSERT_LE(r.tecnico.cp1252().size(), 30u);
        ASSERT_LE(r.imagem.cp1252().size(), 30u);
        int ocupados = 0;
        for (int k = 1; k <= slots_selecao; ++k)
            ocupados += slot_ocupado(r, k) ? 1 : 0;
        const contagem_elenco_ c = conta_elenco(r);
        ASSERT_EQ(c.goleiros + c.linha, ocupados);

        Mundo m = mundo_vazio(static_cast<std::uint64_t>(iteracao));
        monta_selecoes(m, std::span<const registro_selecao_>(&r, 1), 0);
        const bool aceitavel = selecao_valida(r) && r.pais >= 0 && r.pais < paises_reais;
        if (!aceitavel) {
            ASSERT_TRUE(m.selecoes.empty());
        }
        ASSERT_LE(m.selecoes.size(), 1u);
        if (m.selecoes.empty()) continue;
        ASSERT_EQ(m.selecoes[0].pais, r.pais);
        ASSERT_EQ(m.jogadores.size(), 1u + static_cast<std::size_t>(ocupados));
        for (std::size_t i = 1; i < m.jogadores.size(); ++i) {
            const jogador_& j = m.jogadores[i];
            ASSERT_EQ(defeito_jogador(j), "");
            ASSERT_GE(j.idade, 16);
            ASSERT_LE(j.idade, 70);
            ASSERT_GE(j.forca, 0);
            ASSERT_LE(j.forca, 100);
            ASSERT_EQ(j.pais, r.pais);
        }
    }
}

// Texts whose length bytes claim 255 characters read as their field's capacity, in the header, the
// squad and the national-team record alike.
TEST(ClubeQuebrado, TamanhosDeTextoEnormes) {
    arquivo_clube_ a = clube_base();
    auto enorme = [](auto& texto) {
        texto.tamanho = 255;
        std::fill(std::begin(texto.bytes), std::end(texto.bytes), 'x');
    };
    cabecalho_clube_& h = a.cabecalho;
    enorme(h.nome);
    enorme(h.nome_completo);
    enorme(h.estadio);
    enorme(h.arquivo);
    enorme(h.imagem);
    enorme(h.tecnico);
    for (auto& nome : a.elenco.nome)
        enorme(nome);
    const arquivo_clube_ lido = arquivo_clube_de_bytes(bytes_arquivo_clube(a));
    EXPECT_EQ(lido.cabecalho.nome.utf8(), std::string(25, 'x'));
    EXPECT_EQ(lido.cabecalho.estadio.utf8(), std::string(30, 'x'));
    EXPECT_EQ(lido.cabecalho.imagem.utf8(), std::string(25, 'x'));
    Mundo m = mundo_vazio(3);
    ASSERT_EQ(carrega_elenco(m, lido.elenco, 0), slots_clube);
    for (const jogador_& j : m.jogadores)
        EXPECT_EQ(j.nome.utf8(), std::string(20, 'x'));

    registro_selecao_ r = selecao_exemplo(42, 2, 16);
    enorme(r.imagem);
    enorme(r.tecnico);
    for (auto& nome : r.nome)
        enorme(nome);
    const registro_selecao_ rl = registro_selecao_de_bytes(bytes_arquivo_selecao(r));
    EXPECT_EQ(rl.tecnico.utf8(), std::string(30, 'x'));
    Mundo ms = mundo_vazio(4);
    monta_selecoes(ms, std::span<const registro_selecao_>(&rl, 1), 0);
    ASSERT_EQ(ms.selecoes.size(), 1u);
    EXPECT_EQ(ms.selecoes[0].tecnico.utf8(), std::string(30, 'x'));
}

// A picture name read from a file that holds a folder separator, a parent reference or a control
// character (a NUL would end the path early) finds no picture, even where a file of the shorter name
// exists.
TEST(ClubeQuebrado, NomesDeImagemEstranhos) {
    pasta_temporaria pasta;
    fs::create_directories(pasta / "teams/escudos");
    fs::create_directories(pasta / "teams/camisas");
    grava_bruto(pasta / "teams/escudos/abc", bytes_aleatorios(4, 1));
    grava_bruto(pasta / "teams/escudos/abc.png", bytes_aleatorios(4, 1));
    grava_bruto(pasta / "teams/camisas/abc", bytes_aleatorios(4, 1));
    grava_bruto(pasta / "segredo.png", bytes_aleatorios(4, 1));
    const std::string casos[] = {std::string("abc\0", 4), std::string("abc\0x", 5), "abc\n",     "\x01", "..",
                                 "../../segredo",         "..\\..\\segredo",        "c:segredo", "."};
    for (const std::string& nome : casos) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(escudo_imagem(pasta.caminho(), nome, false).empty());
        EXPECT_TRUE(camisa_imagem(pasta.caminho(), nome, 1, false).empty());
        EXPECT_TRUE(emblema_selecao(pasta.caminho(), nome).empty());
    }
    EXPECT_FALSE(escudo_imagem(pasta.caminho(), "abc", false).empty());
}

// The scan and the editor's load over a folder holding every kind of broken club and national-team
// file. The scan lists the club files of the right size whose header tells the truth about them (only
// headers with flag and version 15 count, and only for a country and state of the tables), leaves out the
// files cut short, grown or promising a squad they do not hold, and reports every damaged file with what
// is wrong with it; a club the editor saved as incomplete is listed, not counted and not reported. Things
// that are not regular files (a folder, a dangling link, a link to a device, a pipe nobody writes to) are
// reported after the files of their folder, never opened (a pipe would block). The editor still loads
// every club file. No file is changed.
TEST(PastaQuebrada, VarreduraECargaDoEditor) {
    pasta_temporaria pasta;
    const auto valido = bytes_arquivo_clube(clube_base());
    auto com = [&](std::size_t deslocamento, std::uint8_t valor) {
        std::vector<std::byte> b(valido.begin(), valido.end());
        b[deslocamento] = std::byte{valor};
        return b;
    };
    auto cortado = [&](std::size_t n) { return prefixo(valido, n); };
    constexpr std::size_t cab = 4; // the header starts after the leading int32
    struct caso {
        const char* arquivo;
        std::vector<std::byte> conteudo;
        bool listado;
        int pais;            // country the club counts for, -1 for none
        int estado;          // state of country 29 it counts for, -1 for none
        std::string defeito; // what the scan reports, empty for nothing
    };
    const std::string versao = "não é um arquivo de time da versão 15 (versão ";
    const std::vector<caso> casos = {
        {"a_vazio.t15", {}, false, -1, -1, "cortado: tem 0 de 2008 bytes"},
        {"b_so_marca.t15", cortado(4), false, -1, -1, "cortado: tem 4 de 2008 bytes"},
        {"c_sem_versao.t15", cortado(cab + 2), false, -1, -1, "cortado: tem 6 de 2008 bytes"},
        {"d_ate_versao.t15", cortado(cab + 3), false, -1, -1, "cortado: tem 7 de 2008 bytes"},
        {"e_so_cabecalho.t15", cortado(204), false, -1, -1, "cortado: tem 204 de 2008 bytes"},
        {"e_tudo_menos_o_ultimo.t15", cortado(2007), false, -1, -1, "cortado: tem 2007 de 2008 bytes"},
        {"f_versao14.t15", com(cab + 2, 14), true, -1, -1, versao + "14)"},
        {"g_versao255.t15", com(cab + 2, 255), true, -1, -1, versao + "255)"},
        {"h_incompleto.t15", com(cab + 1, 0), true, -1, -1, ""},
        {"h_sem_goleiros.t15",
         [&] {
             auto b = std::vector<std::byte>(valido.begin(), valido.end());
             b[inicio_posicoes] = b[inicio_posicoes + 1] = std::byte{1};
             return b;
         }(),
         false, -1, -1, "o elenco está incompleto (são precisos um goleiro e 11 jogadores de linha)"},
        {"i_pais202.t15", com(cab + 0, 202), true, -1, -1, ""},
        {"j_pais255.t15", com(cab + 0, 255), true, -1, -1, ""},
        {"k_estado26.t15", com(cab + 176, 26), true, 29, 26, ""},
        {"l_estado27.t15", com(cab + 176, 27), true, 29, -1, ""},
        {"m_estado255.t15", com(cab + 176, 255), true, 29, -1, ""},
        {"n_argentino_estado5.t15",
         [&] {
             auto b = com(cab + 0, 11);
             b[cab + 176] = std::byte{5};
             return b;
         }(),
         true, 11, -1, ""},
        {"o_longo.t15",
         [&] {
             auto b = std::vector<std::byte>(valido.begin(), valido.end());
             const auto lixo = bytes_aleatorios(100000, 8);
             b.insert(b.end(), lixo.begin(), lixo.end());
             return b;
         }(),
         false, -1, -1, "tem 102008 bytes em vez de 2008"},
        {"p_um_nome_de_arquivo_muito_comprido_demais.t15", cortado(tamanho_arquivo_clube), true, 29, 0, ""},
    };
    std::map<fs::path, std::vector<std::byte>> antes;
    for (const caso& c : casos) {
        grava_bruto(pasta / ("teams/" + std::string(c.arquivo)), c.conteudo);
        antes[pasta / ("teams/" + std::string(c.arquivo))] = c.conteudo;
    }
    fs::create_directories(pasta / "teams/q_pasta.t15");
    fs::create_symlink(pasta / "teams/nao_existe", pasta / "teams/r_link_quebrado.t15");
    fs::create_symlink("/dev/zero", pasta / "teams/s_zero.t15");
    ASSERT_EQ(::mkfifo((pasta / "teams/t_fila.t15").c_str(), 0600), 0);

    // National-team files: a country id outside 0..201 has no place in the editor's table; a short file
    // reads as country 0.
    auto selecao = [&](std::int32_t pais, std::size_t n = tamanho_arquivo_selecao) {
        registro_selecao_ r = selecao_exemplo(42, 2, 16);
        r.pais = pais;
        return prefixo(bytes_arquivo_selecao(r), n);
    };
    const std::vector<std::pair<const char*, std::vector<std::byte>>> selecoes = {
        {"42.s11", selecao(42)},
        {"curto.s11", selecao(42, 3)},
        {"negativo.s11", selecao(-1)},
        {"202.s11", selecao(202)},
        {"enorme.s11", selecao(INT32_MAX)},
        {"minimo.s11", selecao(INT32_MIN)},
        {"lixo.s11", bytes_aleatorios(5000, 11)}};
    for (const auto& [nome, conteudo] : selecoes) {
        grava_bruto(pasta / ("teams/selecoes/" + std::string(nome)), conteudo);
        antes[pasta / ("teams/selecoes/" + std::string(nome))] = conteudo;
    }
    ASSERT_EQ(::mkfifo((pasta / "teams/selecoes/fila.s11").c_str(), 0600), 0);

    const lista_clubes_ lista = varre_clubes(pasta.caminho());
    std::array<int, paises_reais> por_pais{};
    std::array<int, num_estados> por_estado{};
    std::vector<std::string> listados;
    std::vector<std::pair<std::string, std::string>> deixados;
    for (const caso& c : casos) {
        if (c.listado) listados.push_back(c.arquivo);
        if (!c.defeito.empty()) deixados.emplace_back("teams/" + std::string(c.arquivo), c.defeito);
        if (c.pais >= 0) ++por_pais[static_cast<std::size_t>(c.pais)];
        if (c.estado >= 0) ++por_estado[static_cast<std::size_t>(c.estado)];
    }
    const std::string nao_comum = "não é um arquivo comum (é um dispositivo ou um canal)";
    for (const auto& [arquivo, defeito] : std::vector<std::pair<std::string, std::string>>{
             {"q_pasta.t15", "é uma pasta, não um arquivo"},
             {"r_link_quebrado.t15", "é um atalho para um arquivo que não existe"},
             {"s_zero.t15", "é um atalho para algo que não é um arquivo comum"},
             {"t_fila.t15", nao_comum}})
        deixados.emplace_back("teams/" + arquivo, defeito);
    // National-team files: the valid one, then each damaged one in listing order.
    for (const auto& [arquivo, defeito] : std::vector<std::pair<std::string, std::string>>{
             {"202.s11", "o país 202 não existe"},
             {"curto.s11", "cortado: tem 3 de 1752 bytes"},
             {"enorme.s11", "o país " + std::to_string(INT32_MAX) + " não existe"},
             {"lixo.s11", "tem 5000 bytes em vez de 1752"},
             {"minimo.s11", "o país " + std::to_string(INT32_MIN) + " não existe"},
             {"negativo.s11", "o país -1 não existe"},
             {"fila.s11", nao_comum}})
        deixados.emplace_back("teams/selecoes/" + arquivo, defeito);
    std::vector<std::string> listados_varredura;
    for (const clube_varrido_& c : lista.clubes) {
        listados_varredura.push_back(c.arquivo);
        EXPECT_EQ(c.cabecalho.arquivo.utf8(), c.arquivo.substr(0, 25));
    }
    EXPECT_EQ(listados_varredura, listados);
    std::vector<std::pair<std::string, std::string>> deixados_varredura;
    for (const arquivo_deixado_& d : lista.deixados)
        deixados_varredura.emplace_back(d.arquivo, d.defeito);
    EXPECT_EQ(deixados_varredura, deixados);
    EXPECT_EQ(lista.jogaveis_por_pais, por_pais);
    EXPECT_EQ(lista.jogaveis_por_estado, por_estado);

    EXPECT_EQ(conta_arquivos_clube(pasta.caminho()), static_cast<int>(casos.size()));
    const base_editor_ base = carrega_base(pasta.caminho());
    ASSERT_EQ(base.clubes.size(), casos.size());
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const std::string sem_extensao =
            std::string(casos[i].arquivo).substr(0, std::strlen(casos[i].arquivo) - 4);
        EXPECT_EQ(base.clubes[i].cabecalho.arquivo.utf8(), sem_extensao.substr(0, 25));
    }
    std::vector<int> com_selecao;
    for (int p = 0; p < paises_reais; ++p)
        if (base.tem_selecao[static_cast<std::size_t>(p)]) com_selecao.push_back(p);
    // "curto.s11" holds 3 bytes of the marker: country 0, version 0. The garbage file's country is
    // whatever its bytes say, so it is left out of the comparison when it lands in the table.
    const std::int32_t pais_lixo = registro_selecao_de_bytes(selecoes.back().second).pais;
    std::vector<int> esperado = {0, 42};
    if (pais_lixo >= 0 && pais_lixo < paises_reais) esperado.push_back(pais_lixo);
    std::sort(esperado.begin(), esperado.end());
    esperado.erase(std::unique(esperado.begin(), esperado.end()), esperado.end());
    EXPECT_EQ(com_selecao, esperado);
    EXPECT_EQ(base.selecoes[42].versao, versao_arquivo_selecao);

    // The game takes only the valid file of a known country.
    Mundo m = mundo_vazio(5);
    monta_selecoes(m, pasta.caminho(), 0);
    ASSERT_EQ(m.selecoes.size(), 1u);
    EXPECT_EQ(m.selecoes[0].pais, 42);

    for (const auto& [caminho, conteudo] : antes)
        EXPECT_EQ(le_bruto(caminho), conteudo) << caminho;
    EXPECT_TRUE(fs::is_directory(pasta / "teams/q_pasta.t15"));
    EXPECT_TRUE(fs::is_fifo(pasta / "teams/t_fila.t15"));
}
