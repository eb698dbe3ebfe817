// Broken options files: a full file cut at every length, a fixed-seed mutation loop over its text and a
// table of files that are not options files at all. Reading gives, key by key, the value in the file or
// the key's default and never changes the file; writing one key changes only that key, or nothing when
// the file cannot be taken as an options file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../database/mutacao.h"
#include "persistence/arquivo_ini.h"
#include "persistence/opcoes.h"

namespace fs = std::filesystem;

namespace {

class OpcoesQuebradas : public testing::Test {
  protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        pasta_ = fs::temp_directory_path() / ("quintavo_opcoes_quebradas_" + std::string(info->name()) + "_" +
                                              std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        arquivo_ = pasta_ / "quintavo.ini";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(pasta_, ec);
    }
    void escreve(const std::string& texto) const {
        std::ofstream f(arquivo_, std::ios::binary | std::ios::trunc);
        f << texto;
    }
    std::string conteudo() const {
        std::ifstream f(arquivo_, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path pasta_;
    fs::path arquivo_;
};

// Every key with a value other than its default, in the order the file holds them.
const std::vector<std::pair<std::string, std::string>>& valores_completos() {
    static const std::vector<std::pair<std::string, std::string>> v = [] {
        std::vector<std::pair<std::string, std::string>> r = {
            {"opvelocidade", "5"},  {"opnhvelocidade", "6"},     {"opsalvar", "2"},    {"opintervalo", "0"},
            {"op_verpenalty", "1"}, {"opvertrocatecnicos", "1"}, {"opsom", "0"},       {"opcontrato", "1"},
            {"opcornalista", "1"},  {"opnegrito", "1"},          {"opescalacao", "1"}, {"opemails", "3"}};
        for (std::size_t i = 0; i < cores_padrao.size(); ++i)
            r.emplace_back("cor" + std::to_string(i), cor_para_texto(cores_padrao[i]));
        for (const char* k : {"opdes", "ver41", "ver42", "ver43", "ver44", "gr", "dt1", "grl", "gre"})
            r.emplace_back(k, "1");
        r.emplace_back("opdesc", "3");
        for (const char* k : {"sd", "jc", "est", "inter1", "inter2", "jcm", "jec", "jca"})
            r.emplace_back(k, "0");
        lista_estados e{};
        for (std::size_t i = 0; i < e.size(); ++i)
            e[i] = static_cast<std::int32_t>(i % 4);
        r.emplace_back("p_e", texto_lista_estados(e));
        r.emplace_back("p_d", texto_lista_estados(e));
        return r;
    }();
    return v;
}

std::string texto_completo() {
    std::string t = "[opcoes]\n";
    for (const auto& [k, v] : valores_completos())
        t += k + "=" + v + "\n";
    return t;
}

// One field of opcoes_ and the key lines it is read from (the five colours stand or fall together).
struct campo_ {
    std::vector<std::string> chaves;
    std::function<bool(const opcoes_&, const opcoes_&)> igual;
};

template <typename T> campo_ campo(std::vector<std::string> chaves, T opcoes_::*membro) {
    return {std::move(chaves),
            [membro](const opcoes_& a, const opcoes_& b) { return a.*membro == b.*membro; }};
}

std::vector<campo_> campos() {
    std::vector<campo_> c = {
        campo({"opvelocidade"}, &opcoes_::opvelocidade),
        campo({"opnhvelocidade"}, &opcoes_::opnhvelocidade),
        campo({"opsalvar"}, &opcoes_::opsalvar),
        campo({"opintervalo"}, &opcoes_::opintervalo),
        campo({"op_verpenalty"}, &opcoes_::op_verpenalty),
        campo({"opvertrocatecnicos"}, &opcoes_::opvertrocatecnicos),
        campo({"opsom"}, &opcoes_::opsom),
        campo({"opcontrato"}, &opcoes_::opcontrato),
        campo({"opcornalista"}, &opcoes_::opcornalista),
        campo({"opnegrito"}, &opcoes_::opnegrito),
        campo({"opescalacao"}, &opcoes_::opescalacao),
        campo({"opemails"}, &opcoes_::opemails),
        campo({"cor0", "cor1", "cor2", "cor3", "cor4"}, &opcoes_::cor),
        campo({"opdes"}, &opcoes_::opdes),
        campo({"opdesc"}, &opcoes_::opdesc),
        campo({"sd"}, &opcoes_::sd),
        campo({"jc"}, &opcoes_::jc),
        campo({"est"}, &opcoes_::est),
        campo({"inter1"}, &opcoes_::inter1),
        campo({"inter2"}, &opcoes_::inter2),
        campo({"jcm"}, &opcoes_::jcm),
        campo({"jec"}, &opcoes_::jec),
        campo({"jca"}, &opcoes_::jca),
        campo({"gr"}, &opcoes_::gr),
        campo({"dt1"}, &opcoes_::dt1),
        campo({"grl"}, &opcoes_::grl),
        campo({"gre"}, &opcoes_::gre),
        campo({"p_e"}, &opcoes_::p_e),
        campo({"p_d"}, &opcoes_::p_d),
    };
    for (int i = 0; i < 4; ++i)
        c.push_back({{"ver4" + std::to_string(i + 1)},
                     [i](const opcoes_& a, const opcoes_& b) { return a.ver4[i] == b.ver4[i]; }});
    return c;
}

// The text as UTF-16 with its byte-order mark, as some editors save it.
std::string utf16(std::string_view ascii) {
    std::string r = "\xFF\xFE";
    for (char c : ascii) {
        r += c;
        r += '\0';
    }
    return r;
}

// What is out of the range any options file can give, or an empty text.
std::string fora_do_dominio(const opcoes_& o) {
    auto em = [](std::int32_t v, std::initializer_list<std::int32_t> lista) {
        return std::find(lista.begin(), lista.end(), v) != lista.end();
    };
    if (!em(o.opvelocidade, {3000, 2000, 1500, 600, 300, 100, 50, 800, velocidade_instantanea}))
        return "opvelocidade";
    if (!em(o.opnhvelocidade, {3000, 2000, 1500, 600, 300, 50, 5})) return "opnhvelocidade";
    if (o.opsalvar < 0 || o.opsalvar > 3) return "opsalvar";
    if (o.opemails < 0 || o.opemails > 3) return "opemails";
    if (o.opdesc < 1 || o.opdesc > 3) return "opdesc";
    for (std::int32_t c : o.cor)
        if (c < 0 || c > 0xFFFFFF) return "cor";
    return {};
}

} // namespace

// The full file cut after n bytes, for every n: a key whose line was read whole gives the file's value,
// a key not reached gives its default, and the one line cut in two gives a prefix of its value or
// nothing; the options read stay inside their ranges.
TEST_F(OpcoesQuebradas, CortadoEmCadaTamanho) {
    const std::string cheio = texto_completo();
    escreve(cheio);
    const opcoes_ completo = le_opcoes(arquivo_);
    const opcoes_ padrao;
    const std::vector<campo_> lista = campos();
    for (const campo_& c : lista)
        ASSERT_FALSE(c.igual(completo, padrao)) << c.chaves.front() << " igual ao padrão no arquivo cheio";

    auto inicio = [&](const std::string& chave) { return cheio.find("\n" + chave + "=") + 1; };
    auto fim = [&](const std::string& chave) { return cheio.find('\n', inicio(chave)); };
    for (std::size_t n = 0; n < cheio.size(); ++n) {
        SCOPED_TRACE("cortado em " + std::to_string(n));
        const std::string texto = cheio.substr(0, n);
        escreve(texto);
        const arquivo_ini ini = arquivo_ini::le(arquivo_);
        for (const auto& [chave, valor] : valores_completos()) {
            const auto lido = ini.valor(secao_opcoes, chave);
            if (n >= fim(chave)) {
                ASSERT_EQ(lido, valor) << chave;
            } else if (n <= inicio(chave)) {
                ASSERT_FALSE(lido.has_value()) << chave;
            } else if (lido) {
                ASSERT_EQ(valor.rfind(*lido, 0), 0u) << chave << ": " << *lido;
            }
        }
        const opcoes_ o = le_opcoes(arquivo_);
        ASSERT_EQ(fora_do_dominio(o), "");
        for (const campo_& c : lista) {
            if (n >= fim(c.chaves.back())) {
                ASSERT_TRUE(c.igual(o, completo)) << c.chaves.front();
            } else if (n <= inicio(c.chaves.front())) {
                ASSERT_TRUE(c.igual(o, padrao)) << c.chaves.front();
            }
        }
        ASSERT_EQ(conteudo(), texto) << "a leitura mudou o arquivo";
    }
}

// Fixed-seed damage to the text of a full file: reading stays inside the ranges and changes nothing;
// writing one key then reads back the value written and leaves every other key as it was.
TEST_F(OpcoesQuebradas, TextoMutado) {
    const std::string cheio = texto_completo();
    const std::vector<std::string> pedacos = {"[opcoes]",
                                              "[opcoes",
                                              "[",
                                              "]",
                                              "=",
                                              "==",
                                              "\n",
                                              "\r\n",
                                              "\r",
                                              std::string(1, '\0'),
                                              ";",
                                              " ",
                                              "\t",
                                              "\"",
                                              "'",
                                              "$",
                                              "$FFFFFFFF",
                                              "-",
                                              "+",
                                              "99999999999",
                                              "clRed",
                                              ",",
                                              ",,,",
                                              "\xEF\xBB\xBF",
                                              "[outra]\n",
                                              "\nopsom=",
                                              "\nOPVELOCIDADE=",
                                              "\xE3",
                                              "nofound"};
    std::vector<std::string> chaves;
    for (const auto& [k, v] : valores_completos())
        chaves.push_back(k);
    std::mt19937 g(4200);
    for (int iteracao = 0; iteracao < 1500; ++iteracao) {
        SCOPED_TRACE("iteração " + std::to_string(iteracao));
        std::string texto = cheio;
        const std::size_t mudancas = 1 + sorteio(g, 6);
        for (std::size_t m = 0; m < mudancas; ++m) {
            const std::size_t p = sorteio(g, texto.size() + 1);
            switch (sorteio(g, 4)) {
            case 0:
                texto.insert(p, pedacos[sorteio(g, pedacos.size())]);
                break;
            case 1:
                texto.erase(p, sorteio(g, 12));
                break;
            case 2: {
                std::vector<std::byte> b(texto.size());
                std::memcpy(b.data(), texto.data(), b.size());
                b = muta_bytes(std::move(b), g);
                texto.assign(reinterpret_cast<const char*>(b.data()), b.size());
                break;
            }
            default: { // a line repeated somewhere else
                const std::size_t a = texto.rfind('\n', p == 0 ? 0 : p - 1);
                const std::size_t inicio = a == std::string::npos ? 0 : a + 1;
                const std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
                texto.insert(sorteio(g, texto.size() + 1), texto.substr(inicio, fim - inicio) + "\n");
            }
            }
        }
        escreve(texto);
        ASSERT_EQ(fora_do_dominio(le_opcoes(arquivo_)), "");
        ASSERT_EQ(conteudo(), texto) << "a leitura mudou o arquivo";

        const arquivo_ini antes = arquivo_ini::le(arquivo_);
        const std::string& chave = chaves[sorteio(g, chaves.size())];
        ASSERT_TRUE(grava_opcao(arquivo_, chave, "7"));
        EXPECT_EQ(le_opcao(arquivo_, chave), "7");
        const arquivo_ini depois = arquivo_ini::le(arquivo_);
        for (const std::string& outra : chaves) {
            if (outra == chave) continue;
            ASSERT_EQ(depois.valor(secao_opcoes, outra), antes.valor(secao_opcoes, outra)) << outra;
        }
        ASSERT_EQ(fora_do_dominio(le_opcoes(arquivo_)), "");
    }
}

// Files that are no options file: each gives the defaults (or the one key it holds), and a write either
// works keeping the rest of the file or leaves the file as it was.
TEST_F(OpcoesQuebradas, ArquivosQueNaoSaoDeOpcoes) {
    struct caso {
        const char* nome;
        std::string texto;
        bool grava; // a key can be written into the file
    };
    std::string grande;
    while (grande.size() <= tamanho_maximo_ini)
        grande += "[opcoes]\nopsom=0\n";
    const std::vector<caso> casos = {
        {"maior que 1 MB", grande, false},
        {"só bytes zero", std::string(4096, '\0'), true},
        {"UTF-16", utf16("[opcoes]\nopsom=0\n"), true},
        {"linha enorme", "[opcoes]\nopvelocidade=" + std::string(500000, '9') + "\n", true},
        {"só retorno de carro", "[opcoes]\ropsom=0\ropsalvar=2\r", true},
        {"lista de estados longa", "[opcoes]\np_e=" + std::string(100000, ',') + "\n", true},
        {"binário",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                     16),
         true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escreve(c.texto);
        const opcoes_ o = le_opcoes(arquivo_);
        EXPECT_EQ(fora_do_dominio(o), "");
        EXPECT_EQ(o.opvelocidade, 800);
        EXPECT_TRUE(o.opsom);
        EXPECT_FALSE(o.p_e.has_value());
        EXPECT_EQ(conteudo(), c.texto);
        EXPECT_EQ(grava_opcao(arquivo_, "opdesc", "2"), c.grava);
        if (c.grava) {
            EXPECT_EQ(le_opcoes(arquivo_).opdesc, 2);
            // Nothing of the old file is lost.
            EXPECT_EQ(conteudo().substr(0, c.texto.find_last_not_of("\r\n") + 1),
                      c.texto.substr(0, c.texto.find_last_not_of("\r\n") + 1));
        } else {
            EXPECT_EQ(conteudo(), c.texto);
        }
    }
}

// Things that are not regular files in the options file's place: the defaults without blocking, and no
// write through them.
TEST_F(OpcoesQuebradas, NaoArquivosNoLugar) {
    ASSERT_EQ(::mkfifo(arquivo_.c_str(), 0600), 0);
    EXPECT_EQ(fora_do_dominio(le_opcoes(arquivo_)), "");
    EXPECT_EQ(le_opcoes(arquivo_).opvelocidade, 800);
    EXPECT_FALSE(grava_opcao(arquivo_, "opsom", "0"));
    EXPECT_TRUE(fs::is_fifo(arquivo_));
    fs::remove(arquivo_);

    // A link to nowhere: nothing to read, and the write does not create a file behind the link.
    fs::create_symlink(pasta_ / "nao_existe" / "x.ini", arquivo_);
    EXPECT_EQ(le_opcoes(arquivo_).opvelocidade, 800);
    EXPECT_FALSE(grava_opcao(arquivo_, "opsom", "0"));
    EXPECT_TRUE(fs::is_symlink(arquivo_));
    fs::remove(arquivo_);

    // A link to a real file: the file behind it is rewritten and the link stays.
    const fs::path real = pasta_ / "real.ini";
    {
        std::ofstream f(real, std::ios::binary);
        f << "[opcoes]\nopsalvar=2\n";
    }
    fs::create_symlink(real, arquivo_);
    EXPECT_TRUE(grava_opcao(arquivo_, "opsom", "0"));
    EXPECT_TRUE(fs::is_symlink(arquivo_));
    const opcoes_ o = le_opcoes(arquivo_);
    EXPECT_EQ(o.opsalvar, 2);
    EXPECT_FALSE(o.opsom);
}
