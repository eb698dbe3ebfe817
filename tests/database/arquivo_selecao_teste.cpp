// National-team files: broken files, byte-exact round trips and the editor's save rules.
#include <gtest/gtest.h>

#include "ajuda_base.h"
#include "database/arquivo_selecao.h"

namespace {

std::vector<std::size_t> fronteiras_selecao() {
    // Offsets 0, 1 and 3 cut inside the leading four-byte marker; the record's own offsets are
    // shifted by 4.
    std::vector<std::size_t> f = {0, 1, 3, 4};
    for (std::size_t o : {4,    8,    39,   70,   72,   76,   77,   80,   84,   88,   1100,
                          1212, 1324, 1436, 1548, 1660, 1688, 1689, 1717, 1745, 1746, 1747})
        f.push_back(4 + o);
    // Steps of 36 through the name entries between record offsets 92 and 1100.
    for (std::size_t o = 92; o < 1100; o += 36)
        f.push_back(4 + o);
    return f;
}

} // namespace

TEST(ArquivoSelecao, LeituraDeArquivosQuebrados) {
    pasta_temporaria pasta;
    registro_selecao_ r = selecao_exemplo(29, 3, 20);
    // A padding byte set by hand must survive cutting and comparing like any other byte.
    r.reservado_1717[5] = 0x33;
    const auto original = bytes_arquivo_selecao(r);

    std::vector<std::pair<std::string, std::vector<std::byte>>> casos;
    for (std::size_t corte : fronteiras_selecao())
        casos.emplace_back(
            "cortado em " + std::to_string(corte),
            std::vector<std::byte>(original.begin(), original.begin() + static_cast<long>(corte)));
    std::vector<std::byte> longo(original.begin(), original.end());
    longo.resize(4000, std::byte{0x11});
    casos.emplace_back("longo demais", longo);
    casos.emplace_back("lixo", bytes_aleatorios(tamanho_arquivo_selecao, 5));

    for (const auto& [nome, conteudo] : casos) {
        SCOPED_TRACE(nome);
        // Every case is written to the same path, which is truncated each time.
        const auto caminho = pasta / "teams/selecoes/29.s11";
        grava_bruto(caminho, conteudo);
        std::vector<std::byte> esperado(tamanho_arquivo_selecao, std::byte{0});
        std::copy_n(conteudo.begin(), std::min(conteudo.size(), tamanho_arquivo_selecao), esperado.begin());

        registro_selecao_ lido;
        std::string erro;
        ASSERT_TRUE(le_arquivo_selecao(caminho, lido, &erro)) << erro;
        // The record excludes the leading four-byte marker, so it matches the expected bytes from
        // offset 4.
        EXPECT_EQ(bytes_de(lido), std::vector<std::byte>(esperado.begin() + 4, esperado.end()));
        (void)conta_elenco(lido);
        (void)primeiro_slot_livre(lido, true);
        // Indices -1, 0 and slots_selecao + 1 are outside the range; these calls only have to
        // return.
        for (int k = -1; k <= slots_selecao + 1; ++k)
            (void)slot_ocupado(lido, k);
    }
    registro_selecao_ lido;
    std::string erro;
    // No file was written for country 1, so this read must fail with a message.
    EXPECT_FALSE(le_arquivo_selecao(pasta / "teams/selecoes/1.s11", lido, &erro));
    EXPECT_FALSE(erro.empty());
}

TEST(ArquivoSelecao, IdaEVoltaByteAByte) {
    pasta_temporaria pasta;
    auto bytes = bytes_aleatorios(tamanho_arquivo_selecao, 11);
    const std::int32_t um = 1;
    // Only the leading marker is forced to 1; the rest is random and must come back unchanged.
    std::memcpy(bytes.data(), &um, 4);
    const auto origem = pasta / "teams/selecoes/origem.s11";
    grava_bruto(origem, bytes);
    registro_selecao_ lido;
    ASSERT_TRUE(le_arquivo_selecao(origem, lido));
    const auto copia = pasta / "teams/selecoes/copia.s11";
    ASSERT_TRUE(grava_arquivo_selecao(copia, lido));
    EXPECT_EQ(le_bruto(copia), bytes);
}

TEST(ArquivoSelecao, RegrasDaGravacao) {
    pasta_temporaria pasta;
    // One goalkeeper and fourteen outfield players: not complete.
    registro_selecao_ r = selecao_exemplo(42, 1, 14);
    // Saving must rewrite version 10 as 11.
    r.versao = 10;
    std::string erro;
    // The file is named after the country: teams/selecoes/42.s11.
    ASSERT_TRUE(salva_selecao(pasta.caminho(), r, &erro)) << erro;
    registro_selecao_ lido;
    ASSERT_TRUE(le_arquivo_selecao(pasta / "teams/selecoes/42.s11", lido));
    EXPECT_EQ(lido.elenco_completo, 0);
    EXPECT_EQ(lido.versao, 11);
    // An incomplete squad is still a valid record.
    EXPECT_TRUE(selecao_valida(lido));

    const int livre = primeiro_slot_livre(r);
    // One goalkeeper plus fourteen outfield players fill slots 1 to 15, so slot 16 is free.
    ASSERT_EQ(livre, 16);
    r.nome[livre - 1].define("Mais Um");
    r.posicao[livre - 1] = 4;
    ASSERT_TRUE(salva_selecao(pasta.caminho(), r));
    ASSERT_TRUE(le_arquivo_selecao(pasta / "teams/selecoes/42.s11", lido));
    EXPECT_EQ(lido.elenco_completo, 1);
}

TEST(ArquivoSelecao, VagaVaziaSoContaParaOEditor) {
    registro_selecao_ r = selecao_exemplo(3, 1, 2);
    // Blanking slot 2 makes it empty, not free: the plain query skips it and returns 4, the query
    // with true returns 2, and only one outfield player is counted.
    r.nome[1].define("");
    EXPECT_EQ(primeiro_slot_livre(r), 4);
    EXPECT_EQ(primeiro_slot_livre(r, true), 2);
    EXPECT_EQ(conta_elenco(r).linha, 1);
}

TEST(ArquivoSelecao, PaisForaDaTabelaERecusado) {
    pasta_temporaria pasta;
    // Countries below 0 or above 201 are refused and get no path, while 201 is accepted.
    for (std::int32_t pais : {-1, 202, 100000}) {
        registro_selecao_ r = selecao_exemplo(pais, 1, 15);
        std::string erro;
        EXPECT_FALSE(salva_selecao(pasta.caminho(), r, &erro));
        EXPECT_FALSE(erro.empty());
        EXPECT_TRUE(caminho_arquivo_selecao(pasta.caminho(), pais).empty());
    }
    EXPECT_EQ(caminho_arquivo_selecao(pasta.caminho(), 201), pasta / "teams/selecoes/201.s11");
}

TEST(ArquivoSelecao, NovaSelecao) {
    const registro_selecao_ r = novo_registro_selecao(11);
    // A new record starts at level 15, version 11 and reputation 0, with slot 1 free.
    EXPECT_EQ(r.pais, 11);
    EXPECT_EQ(r.nivel, 15);
    EXPECT_EQ(r.versao, 11);
    EXPECT_EQ(r.reputacao, 0);
    EXPECT_EQ(primeiro_slot_livre(r), 1);
}
