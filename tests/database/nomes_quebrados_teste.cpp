// Broken name pools: a valid pool cut at every length, counts beyond the file and a fixed-seed mutation
// loop. A pool is either taken whole or refused with the message for the user, the list kept as it was;
// reading never changes the file.
#include <gtest/gtest.h>

#include "ajuda_base.h"
#include "database/banco_nomes.h"
#include "database/remedio_base.h"
#include "mutacao.h"
#include "world/texto_curto.h"

namespace {

// Every refusal ends with the remedy that works on the game's own copy of the database.
const std::string remedio = std::string(" ") + remedio_base;

const std::vector<std::string> nomes_validos = {"Abel", "Bento", "Conceição", "Um nome bem comprido aqui",
                                                "Zé"};

std::int32_t contagem_de(std::span<const std::byte> b) {
    std::int32_t n = 0;
    std::memcpy(&n, b.data(), sizeof n);
    return n;
}

} // namespace

// Cut after n bytes, for every n below the full size: refused, with the message naming what is wrong.
TEST(NomesQuebrados, CortadoEmCadaTamanho) {
    pasta_temporaria pasta;
    const std::vector<std::byte> cheio = bytes_banco_nomes(nomes_validos);
    ASSERT_EQ(cheio.size(), 4 + 5 * tamanho_registro_nome);
    for (std::size_t n = 0; n < cheio.size(); ++n) {
        SCOPED_TRACE("cortado em " + std::to_string(n));
        const std::vector<std::byte> conteudo(cheio.begin(), cheio.begin() + static_cast<std::ptrdiff_t>(n));
        grava_bruto(pasta / arquivo_nomes, conteudo);
        std::vector<std::string> lidos = {"antes"};
        std::string erro;
        ASSERT_FALSE(carrega_nomes(pasta.caminho(), lidos, erro));
        EXPECT_EQ(lidos, std::vector<std::string>{"antes"});
        if (n < 4)
            EXPECT_EQ(erro, "O arquivo de nomes \"confign1.nam\" está vazio ou corrompido." + remedio);
        else
            EXPECT_EQ(erro, "O arquivo de nomes \"confign1.nam\" está corrompido: anuncia 5 nomes mas contém "
                            "apenas " +
                                std::to_string((n - 4) / tamanho_registro_nome) + "." + remedio);
        std::string erro_memoria;
        std::vector<std::string> da_memoria;
        EXPECT_FALSE(nomes_de_bytes(conteudo, da_memoria, erro_memoria));
        EXPECT_EQ(erro_memoria, erro);
        ASSERT_EQ(le_bruto(pasta / arquivo_nomes), conteudo) << "a leitura mudou o arquivo";
    }
    grava_bruto(pasta / arquivo_nomes, cheio);
    std::vector<std::string> lidos;
    std::string erro;
    ASSERT_TRUE(carrega_nomes(pasta.caminho(), lidos, erro)) << erro;
    EXPECT_EQ(lidos.size(), 5u);
}

// Counts that do not fit the file, on a file of five records: the message tells both numbers, and the
// reader never asks for more memory than the file holds.
TEST(NomesQuebrados, ContagensForaDoArquivo) {
    pasta_temporaria pasta;
    struct caso {
        std::int32_t contagem;
        std::string mensagem;
    };
    const std::string corrompido = "O arquivo de nomes \"confign1.nam\" está corrompido: anuncia ";
    const std::string nenhum = "O arquivo de nomes \"confign1.nam\" não contém nenhum nome." + remedio;
    const caso casos[] = {
        {6, corrompido + "6 nomes mas contém apenas 5." + remedio},
        {1 << 26, corrompido + std::to_string(1 << 26) + " nomes mas contém apenas 5." + remedio},
        {INT32_MAX, corrompido + std::to_string(INT32_MAX) + " nomes mas contém apenas 5." + remedio},
        {0, nenhum},
        // A negative count is no empty pool but a broken one.
        {-1, corrompido + "-1 nomes." + remedio},
        {INT32_MIN, corrompido + std::to_string(INT32_MIN) + " nomes." + remedio},
        {4, ""},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.contagem);
        std::vector<std::byte> b = bytes_banco_nomes(nomes_validos);
        std::memcpy(b.data(), &c.contagem, sizeof c.contagem);
        grava_bruto(pasta / arquivo_nomes, b);
        std::vector<std::string> lidos = {"antes"};
        std::string erro;
        EXPECT_EQ(carrega_nomes(pasta.caminho(), lidos, erro), c.mensagem.empty());
        EXPECT_EQ(erro, c.mensagem);
        if (c.mensagem.empty())
            EXPECT_EQ(lidos,
                      (std::vector<std::string>{"Abel", "Bento", "Conceição", "Um nome bem comprido"}));
        else
            EXPECT_EQ(lidos, std::vector<std::string>{"antes"});
    }
}

// Fixed-seed damage: a pool is taken exactly when its count is 1 up to the records the bytes hold; the
// names taken are the records' texts, at most 20 characters each.
TEST(NomesQuebrados, BytesMutados) {
    pasta_temporaria pasta;
    const std::vector<std::byte> valido = bytes_banco_nomes(nomes_validos);
    std::mt19937 g(21);
    for (int iteracao = 0; iteracao < 3000; ++iteracao) {
        SCOPED_TRACE("iteração " + std::to_string(iteracao));
        const std::vector<std::byte> bytes = muta_bytes(valido, g);
        std::vector<std::string> lidos = {"antes"};
        std::string erro;
        const bool aceito = nomes_de_bytes(bytes, lidos, erro);
        const bool cabe =
            bytes.size() >= 4 && contagem_de(bytes) > 0 &&
            static_cast<std::size_t>(contagem_de(bytes)) <= (bytes.size() - 4) / tamanho_registro_nome;
        ASSERT_EQ(aceito, cabe);
        if (aceito) {
            ASSERT_EQ(lidos.size(), static_cast<std::size_t>(contagem_de(bytes)));
            for (std::size_t i = 0; i < lidos.size(); ++i) {
                texto_curto<20> registro;
                std::memcpy(static_cast<void*>(&registro), bytes.data() + 4 + i * tamanho_registro_nome,
                            tamanho_registro_nome);
                ASSERT_EQ(lidos[i], registro.utf8());
                ASSERT_LE(registro.cp1252().size(), 20u);
            }
            ASSERT_TRUE(erro.empty());
        } else {
            ASSERT_EQ(lidos, std::vector<std::string>{"antes"});
            ASSERT_NE(erro.find("confign1.nam"), std::string::npos) << erro;
        }
        if (iteracao % 50 == 0) {
            grava_bruto(pasta / arquivo_nomes, bytes);
            std::vector<std::string> do_disco = {"antes"};
            std::string erro_disco;
            ASSERT_EQ(carrega_nomes(pasta.caminho(), do_disco, erro_disco), aceito);
            ASSERT_EQ(do_disco, lidos);
            ASSERT_EQ(erro_disco, erro);
            ASSERT_EQ(le_bruto(pasta / arquivo_nomes), bytes);
        }
    }
}
