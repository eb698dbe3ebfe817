// The folder scan: file-name order, the real file name in the header, the playable counts, and the
// editor's load of clubs and national teams.
#include <gtest/gtest.h>

#include "ajuda_base.h"
#include "database/varre_clubes.h"

namespace {

// Writes the encoded club record under teams/ with the file name exactly as given, so tests can
// use any case, extension or length.
void grava_clube(const pasta_temporaria& pasta, const std::string& arquivo, const arquivo_clube_& a) {
    const auto b = bytes_arquivo_clube(a);
    grava_bruto(pasta / ("teams/" + arquivo), b);
}

// Reduces each path to its file name so a listing's order can be compared as plain strings.
std::vector<std::string> nomes(const std::vector<std::filesystem::path>& caminhos) {
    std::vector<std::string> n;
    for (const auto& c : caminhos)
        n.push_back(nome_arquivo(c));
    return n;
}

} // namespace

// The expected order is a plain byte comparison of file names: "C.t15" comes before "a.t15"
// because 'C' (67) sorts below 'a' (97), and "a10.t15" comes before "a2.t15" because '1' sorts
// below '2', with no numeric ordering. The ".T15" file shows that the extension test ignores case.
TEST(VarreClubes, OrdemPorNomeDeArquivo) {
    pasta_temporaria pasta;
    for (const char* nome : {"b.t15", "a.t15", "C.t15", "a10.t15", "a2.t15", "maiusculo.T15"})
        grava_clube(pasta, nome, clube_exemplo("Clube", 1, 11));
    // None of these three entries may appear: one has another extension, ".t150" only starts with
    // the extension, and the ".t15" entry is a directory.
    grava_bruto(pasta / "teams/outro.txt", {});
    grava_bruto(pasta / "teams/sem_nome.t150", {});
    std::filesystem::create_directories(pasta / "teams/pasta.t15");

    const std::vector<std::string> esperado = {"C.t15",  "a.t15", "a10.t15",
                                               "a2.t15", "b.t15", "maiusculo.T15"};
    EXPECT_EQ(nomes(lista_arquivos(pasta / "teams", ".t15")), esperado);

    // The scan keeps the listing's order and writes each file's real name, extension included,
    // into the header's file-name field.
    const lista_clubes_ lista = varre_clubes(pasta.caminho());
    ASSERT_EQ(lista.clubes.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(lista.clubes[i].arquivo, esperado[i]);
        EXPECT_EQ(lista.clubes[i].cabecalho.arquivo.utf8(), esperado[i]);
    }
}

// With no teams folder, both the scan and the editor's load give empty results instead of failing.
TEST(VarreClubes, PastaAusenteDaListaVazia) {
    pasta_temporaria pasta;
    std::filesystem::remove_all(pasta / "teams");
    const lista_clubes_ lista = varre_clubes(pasta.caminho());
    EXPECT_TRUE(lista.clubes.empty());
    EXPECT_EQ(lista.jogaveis_por_pais[29], 0);
    EXPECT_EQ(carrega_base(pasta.caminho()).clubes.size(), 0u);
}

// The list entry keeps the full name, but the header field keeps only its first 25 characters,
// here "um_nome_de_arquivo_bem_co".
TEST(VarreClubes, NomeDoArquivoLidoCortadoEm25) {
    pasta_temporaria pasta;
    const std::string longo = "um_nome_de_arquivo_bem_comprido_demais.t15";
    grava_clube(pasta, longo, clube_exemplo("Comprido", 1, 11));
    const lista_clubes_ lista = varre_clubes(pasta.caminho());
    ASSERT_EQ(lista.clubes.size(), 1u);
    EXPECT_EQ(lista.clubes[0].arquivo, longo);
    EXPECT_EQ(lista.clubes[0].cabecalho.arquivo.utf8(), longo.substr(0, 25));
}

// Eight files go in. The old version 14 file, the empty file and the 3000-byte random file are
// reported; only the last two are dropped from the club list.
TEST(VarreClubes, ContagensDeJogaveis) {
    pasta_temporaria pasta;
    arquivo_clube_ versao14 = clube_exemplo("Antigo", 1, 11);
    versao14.cabecalho.versao = 14;
    grava_clube(pasta, "antigo.t15", versao14);

    arquivo_clube_ incompleto = clube_exemplo("Incompleto", 1, 10);
    grava_clube(pasta, "incompleto.t15", incompleto);

    arquivo_clube_ estado25 = clube_exemplo("Estado25", 1, 11);
    estado25.cabecalho.estado = 25;
    grava_clube(pasta, "estado25.t15", estado25);

    arquivo_clube_ estado27 = clube_exemplo("Estado27", 1, 11);
    estado27.cabecalho.estado = 27;
    grava_clube(pasta, "estado27.t15", estado27);

    arquivo_clube_ argentino = clube_exemplo("Argentino", 1, 11, 0, 11);
    argentino.cabecalho.estado = 3; // the state of a club outside Brazil counts nowhere
    grava_clube(pasta, "argentino.t15", argentino);

    arquivo_clube_ pais_invalido = clube_exemplo("Invalido", 1, 11, 0, 240);
    grava_clube(pasta, "invalido.t15", pais_invalido);

    // An empty .t15 file still matches the listing, so it must reach the scan and be reported, not
    // just skipped.
    grava_bruto(pasta / "teams/vazio.t15", {});
    grava_bruto(pasta / "teams/lixo.t15", bytes_aleatorios(3000, 3));

    const lista_clubes_ lista = varre_clubes(pasta.caminho());
    // Every file of the right size stays in the list; the empty and the grown file are left out and
    // reported with the old-version one.
    EXPECT_EQ(lista.clubes.size(), 6u);
    ASSERT_EQ(lista.deixados.size(), 3u);
    // Reported entries carry the path relative to the base folder, in file-name order: antigo,
    // lixo, vazio.
    EXPECT_EQ(lista.deixados[0].arquivo, "teams/antigo.t15");
    EXPECT_EQ(lista.deixados[1].arquivo, "teams/lixo.t15");
    EXPECT_EQ(lista.deixados[2].arquivo, "teams/vazio.t15");
    // Index 29 counts two clubs. Index 11 counts the Argentine club, whose state 3 adds nothing to
    // the state table.
    EXPECT_EQ(lista.jogaveis_por_pais[29], 2);
    EXPECT_EQ(lista.jogaveis_por_pais[11], 1);
    EXPECT_EQ(lista.jogaveis_por_estado[25], 1);
    EXPECT_EQ(lista.jogaveis_por_estado[3], 0);
    int total = 0;
    for (int n : lista.jogaveis_por_pais)
        total += n;
    int total_estados = 0;
    for (int n : lista.jogaveis_por_estado)
        total_estados += n;
    // Only the state 25 club counts by state; states 27 and 3 add nothing.
    EXPECT_EQ(total_estados, 1);
    // The garbage file may or may not look playable; nothing beyond the tables is ever counted.
    EXPECT_GE(total, 3);
    // The upper bound of 4 is 2 + 1 plus, at most, the garbage file, so the country-240 club must
    // count nowhere.
    EXPECT_LE(total, 4);
}

// The editor's load differs from the scan. Unlike the scan's result, the stored name drops the
// extension, both copies of it for "a.t15.t15". The old-version file is kept, and the progress
// callback gets the running count once per club file.
TEST(VarreClubes, CargaDoEditor) {
    pasta_temporaria pasta;
    grava_clube(pasta, "b.t15", clube_exemplo("Bravo", 1, 11));
    grava_clube(pasta, "a.t15.t15", clube_exemplo("Alfa", 1, 11));
    arquivo_clube_ antigo = clube_exemplo("Antigo", 1, 11);
    antigo.cabecalho.versao = 14;
    grava_clube(pasta, "c.t15", antigo);

    // Two national-team files of the same country: the one listed last stays.
    registro_selecao_ primeira = selecao_exemplo(29, 2, 18);
    primeira.nivel = 10;
    registro_selecao_ segunda = selecao_exemplo(29, 2, 18);
    segunda.nivel = 22;
    ASSERT_TRUE(grava_arquivo_selecao(pasta / "teams/selecoes/29.s11", primeira));
    // "29.s11" sorts before "29_copia.s11" because '.' (46) is below '_' (95). The copy is read
    // last, so its level 22 wins.
    ASSERT_TRUE(grava_arquivo_selecao(pasta / "teams/selecoes/29_copia.s11", segunda));
    registro_selecao_ fora = selecao_exemplo(500, 2, 18);
    // A file for country 500 is written and read, but it must set no flag, as the single flagged
    // country checked below shows.
    ASSERT_TRUE(grava_arquivo_selecao(pasta / "teams/selecoes/500.s11", fora));

    EXPECT_EQ(conta_arquivos_clube(pasta.caminho()), 3);
    std::vector<int> progresso;
    const base_editor_ base = carrega_base(pasta.caminho(), [&](int lidos) { progresso.push_back(lidos); });
    EXPECT_EQ(progresso, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(base.clubes.size(), 3u);
    EXPECT_EQ(base.clubes[0].cabecalho.arquivo.utf8(), "a");
    EXPECT_EQ(base.clubes[0].cabecalho.nome.utf8(), "Alfa");
    EXPECT_EQ(base.clubes[1].cabecalho.arquivo.utf8(), "b");
    EXPECT_EQ(base.clubes[2].cabecalho.versao, 14); // invalid files stay in the editor

    EXPECT_TRUE(base.tem_selecao[29]);
    EXPECT_EQ(base.selecoes[29].nivel, 22);
    int com_selecao = 0;
    for (bool t : base.tem_selecao)
        com_selecao += t ? 1 : 0;
    EXPECT_EQ(com_selecao, 1);
}
