// The name pool: every broken pool is refused with a message and leaves the list untouched.
#include <gtest/gtest.h>

#include "ajuda_base.h"
#include "database/banco_nomes.h"

namespace {

// Builds a name pool file in memory: an int32 count, then one zero-filled record of
// tamanho_registro_nome bytes per name (a length byte, then at most 20 name bytes), then `extra`
// zero bytes; the count need not match the records.
std::vector<std::byte> pool(std::int32_t contagem, const std::vector<std::string>& nomes_cp1252,
                            std::size_t extra = 0) {
    std::vector<std::byte> b(4 + nomes_cp1252.size() * tamanho_registro_nome + extra, std::byte{0});
    std::memcpy(b.data(), &contagem, 4);
    for (std::size_t i = 0; i < nomes_cp1252.size(); ++i) {
        const std::string& n = nomes_cp1252[i];
        std::byte* r = b.data() + 4 + i * tamanho_registro_nome;
        // The length byte keeps the full length up to 255 while only 20 bytes are copied, so a
        // longer name claims more than its record holds.
        r[0] = static_cast<std::byte>(std::min<std::size_t>(n.size(), 255));
        std::memcpy(r + 1, n.data(), std::min<std::size_t>(n.size(), 20));
    }
    return b;
}

} // namespace

// Each case writes confign1.nam and loads it into a list that already holds "anterior"; an
// accepted pool replaces the list, a refused one leaves it as it was and names the file in the
// message.
TEST(BancoNomes, ArquivosQuebrados) {
    struct caso {
        std::string nome;
        std::vector<std::byte> conteudo;
        bool aceito;
        std::vector<std::string> esperado;
    };
    std::vector<std::byte> comprimento_demais = pool(1, {"Abcdefghijklmnopqrst"});
    comprimento_demais[4] = std::byte{200}; // length byte beyond the record: read as 20
    const std::vector<caso> casos = {
        {"vazio", {}, false, {}},
        {"1 byte", {std::byte{1}}, false, {}},
        {"so a contagem", pool(1, {}), false, {}},
        {"contagem zero", pool(0, {}), false, {}},
        {"contagem negativa", pool(-3, {"Ana"}), false, {}},
        {"contagem maior que os registros", pool(3, {"Ana", "Bia"}), false, {}},
        {"registro cortado",
         [] {
             // Count 2 with two full records, less the last byte, leaves the second record one
             // byte short.
             auto b = pool(2, {"Ana", "Bia"});
             b.pop_back();
             return b;
         }(),
         false,
         {}},
        {"contagem enorme", pool(INT32_MAX, {"Ana"}), false, {}},
        {"exato", pool(2, {"Ana", "Bia"}), true, {"Ana", "Bia"}},
        {"sobra no fim", pool(2, {"Ana", "Bia", "Caio"}, 7), true, {"Ana", "Bia"}},
        {"code page 1252", pool(1, {"Jos\xE9 Concei\xE7\xE3o"}), true, {"José Conceição"}},
        {"tamanho acima de 20", comprimento_demais, true, {"Abcdefghijklmnopqrst"}},
    };
    pasta_temporaria pasta;
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        grava_bruto(pasta / "confign1.nam", c.conteudo);
        std::vector<std::string> nomes = {"anterior"};
        std::string erro;
        EXPECT_EQ(carrega_nomes(pasta.caminho(), nomes, erro), c.aceito);
        if (c.aceito) {
            EXPECT_EQ(nomes, c.esperado);
            EXPECT_TRUE(erro.empty());
        } else {
            EXPECT_EQ(nomes, std::vector<std::string>{"anterior"});
            EXPECT_NE(erro.find("confign1.nam"), std::string::npos) << erro;
        }
    }
}

TEST(BancoNomes, ArquivoAusente) {
    pasta_temporaria pasta;
    std::vector<std::string> nomes;
    std::string erro;
    EXPECT_FALSE(carrega_nomes(pasta.caminho(), nomes, erro));
    EXPECT_NE(erro.find("não foi encontrado"), std::string::npos) << erro;
    // A folder where the file should be is refused as well.
    std::filesystem::create_directories(pasta / "confign1.nam");
    EXPECT_FALSE(carrega_nomes(pasta.caminho(), nomes, erro));
}

// Three names make 4 + 3 × 21 bytes; the 29-character name is cut to its first 20, and writing the
// read list again gives the same bytes as the file.
TEST(BancoNomes, GravaELe) {
    pasta_temporaria pasta;
    const std::vector<std::string> nomes = {"João", "Zé", "Um nome muito comprido demais"};
    ASSERT_TRUE(grava_nomes(pasta.caminho(), nomes));
    EXPECT_EQ(std::filesystem::file_size(pasta / "confign1.nam"), 4 + 3 * 21u);
    std::vector<std::string> lidos;
    std::string erro;
    ASSERT_TRUE(carrega_nomes(pasta.caminho(), lidos, erro)) << erro;
    EXPECT_EQ(lidos, (std::vector<std::string>{"João", "Zé", "Um nome muito compri"}));
    EXPECT_EQ(bytes_banco_nomes(lidos), le_bruto(pasta / "confign1.nam"));
}
