/*
 * Checks how options are read from and written to an INI file, and how they reach the game state.
 * `le_opcoes` turns the `[opcoes]` section into an `opcoes_`, with a rule per key and a default
 * whenever a value is missing or bad. `le_opcao` and `grava_opcao` read and write a single key;
 * the colour and state-list helpers convert between text and values; `caminho_opcoes` picks the
 * file's place. Each file test runs in its own temporary folder from `PastaOpcoes`, and write
 * tests compare the whole file byte for byte, including after a failed write.
 */
#include "persistence/arquivo_ini.h"
#include "persistence/opcoes.h"
#include "world/estado_jogo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#if __has_include(<unistd.h>)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed at the end.
class PastaOpcoes : public testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and run: parallel runs of the suite must not share files.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // `current_test_info` names of parameterised tests contain '/', such as
        // "Casos/LeituraNumerica" and "Regra/0". Replacing it keeps the result a single folder
        // name rather than a nested path.
        std::string nome = std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                           std::to_string(std::random_device{}());
        for (auto& c : nome)
            if (c == '/') c = '_';
        pasta_ = fs::temp_directory_path() / ("quintavo_opcoes_" + nome);
        fs::create_directories(pasta_);
        arquivo_ = pasta_ / "quintavo.ini";
    }
    void TearDown() override {
        std::error_code ec;
        // `FalhaAoGravarESilenciosaEMantemOArquivo` leaves the folder without owner write
        // permission if it stops early. `remove_all` could not delete the entries until write
        // permission is given back. Errors are swallowed so cleanup never fails a test.
        fs::permissions(pasta_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(pasta_, ec);
    }
    void escreve(const std::string& texto) const {
        std::ofstream f(arquivo_, std::ios::binary);
        f << texto;
    }
    std::string conteudo() const {
        std::ifstream f(arquivo_, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Every parameterised case gives only key lines; the section header is added here so they fall
    // inside `[opcoes]`.
    opcoes_ le_com(const std::string& linhas) const {
        escreve("[opcoes]\n" + linhas);
        return le_opcoes(arquivo_);
    }

    fs::path pasta_;
    fs::path arquivo_;
};

// The values `le_opcoes` gives when nothing usable is in the file. Several tests reuse these as
// the expected result for missing, empty, garbage or unreadable files.
void confere_padroes(const opcoes_& o) {
    EXPECT_EQ(o.opvelocidade, 800);
    // 800 is absent from `atrasos_velocidade`, as `VelocidadeLista` also shows, so the default
    // speed matches no position in that list.
    EXPECT_EQ(posicao_velocidade(atrasos_velocidade, o.opvelocidade), -1); // no entry of the list selected
    EXPECT_EQ(o.opnhvelocidade, 600);
    EXPECT_EQ(o.opsalvar, 0);
    EXPECT_TRUE(o.opintervalo);
    EXPECT_FALSE(o.op_verpenalty);
    EXPECT_FALSE(o.opvertrocatecnicos);
    EXPECT_TRUE(o.opsom);
    EXPECT_FALSE(o.opcontrato);
    EXPECT_FALSE(o.opcornalista);
    EXPECT_FALSE(o.opnegrito);
    EXPECT_FALSE(o.opescalacao);
    EXPECT_EQ(o.opemails, 0);
    for (auto c : o.cor)
        EXPECT_EQ(c, 0x0000FF);
    EXPECT_FALSE(o.opdes);
    EXPECT_EQ(o.opdesc, 1);
    for (auto v : o.ver4)
        EXPECT_FALSE(v);
    EXPECT_TRUE(o.sd);
    EXPECT_TRUE(o.jc && o.est && o.inter1 && o.inter2 && o.jcm && o.jec && o.jca);
    EXPECT_FALSE(o.gr || o.dt1 || o.grl || o.gre);
    EXPECT_FALSE(o.p_e.has_value());
    EXPECT_FALSE(o.p_d.has_value());
}

TEST_F(PastaOpcoes, SemArquivoDaOsPadroes) {
    confere_padroes(le_opcoes(arquivo_));
    // With no file, `le_opcao` returns "nofound" unless a default is passed; `texto_para_cor` and
    // `le_lista_estados` both reject that marker.
    EXPECT_EQ(le_opcao(arquivo_, "opsom"), "nofound");
    EXPECT_EQ(le_opcao(arquivo_, "opsom", "x"), "x");
}

TEST_F(PastaOpcoes, ArquivoVazioOuLixoDaOsPadroes) {
    escreve("");
    confere_padroes(le_opcoes(arquivo_));
    constexpr char lixo[] = "\0\xFF\xFE garbage\n=\n[\n[opcoes\n==\n";
    // The literal starts with a zero byte, so the length is passed explicitly. The terminator is
    // dropped, and the zero byte stays in the text.
    escreve(std::string(lixo, sizeof lixo - 1));
    confere_padroes(le_opcoes(arquivo_));
    // Keys outside the section do not count.
    escreve("opvelocidade=5\n[outra]\nopsom=0\n");
    confere_padroes(le_opcoes(arquivo_));
}

TEST_F(PastaOpcoes, PastaNoLugarDoArquivoDaOsPadroes) {
    // A directory where the file should be: reading gives the defaults, and the write fails
    // without removing or replacing the directory.
    fs::create_directories(arquivo_);
    confere_padroes(le_opcoes(arquivo_));
    EXPECT_FALSE(grava_opcao(arquivo_, "opsom", "0"));
    EXPECT_TRUE(fs::is_directory(arquivo_));
}

// The pointer to member lets one test body check any `int32_t` field of `opcoes_`.
struct caso_leitura {
    const char* linhas;
    int32_t opcoes_::*campo;
    int32_t esperado;
};

class LeituraNumerica : public PastaOpcoes, public testing::WithParamInterface<caso_leitura> {};

TEST_P(LeituraNumerica, Regra) {
    const auto o = le_com(GetParam().linhas);
    EXPECT_EQ(o.*(GetParam().campo), GetParam().esperado) << GetParam().linhas;
}

// `opvelocidade` is read as an index: 0 gives 3000, 3 gives 600, 5 gives 100, 6 gives 50 and 7
// gives `velocidade_instantanea`. An integer outside 0..7, such as 8 or -1, gives 600, but text
// that is not an integer (empty, "5x", "+-1", too large) gives the default 800. Keys are matched
// without regard to case and blanks are trimmed, so "OPVELOCIDADE = 2 " gives 1500. `opsalvar`,
// `opemails` and `opdesc` fall back outside their ranges, and "02" is refused for `opdesc`.
INSTANTIATE_TEST_SUITE_P(Casos, LeituraNumerica,
                         testing::Values(caso_leitura{"opvelocidade=0\n", &opcoes_::opvelocidade, 3000},
                                         caso_leitura{"opvelocidade=3\n", &opcoes_::opvelocidade, 600},
                                         caso_leitura{"opvelocidade=5\n", &opcoes_::opvelocidade, 100},
                                         caso_leitura{"opvelocidade=6\n", &opcoes_::opvelocidade, 50},
                                         caso_leitura{"opvelocidade=7\n", &opcoes_::opvelocidade,
                                                      velocidade_instantanea},
                                         caso_leitura{"opvelocidade=8\n", &opcoes_::opvelocidade, 600},
                                         caso_leitura{"opvelocidade=9\n", &opcoes_::opvelocidade, 600},
                                         caso_leitura{"opvelocidade=-1\n", &opcoes_::opvelocidade, 600},
                                         caso_leitura{"opvelocidade=rapido\n", &opcoes_::opvelocidade, 800},
                                         caso_leitura{"opvelocidade=5x\n", &opcoes_::opvelocidade, 800},
                                         caso_leitura{"opvelocidade=\n", &opcoes_::opvelocidade, 800},
                                         caso_leitura{"opvelocidade=99999999999\n", &opcoes_::opvelocidade,
                                                      800},
                                         caso_leitura{"OPVELOCIDADE = 2 \n", &opcoes_::opvelocidade, 1500},
                                         caso_leitura{"opnhvelocidade=5\n", &opcoes_::opnhvelocidade, 50},
                                         caso_leitura{"opnhvelocidade=6\n", &opcoes_::opnhvelocidade, 5},
                                         caso_leitura{"opnhvelocidade=9\n", &opcoes_::opnhvelocidade, 600},
                                         caso_leitura{"opnhvelocidade=x\n", &opcoes_::opnhvelocidade, 600},
                                         caso_leitura{"opsalvar=2\n", &opcoes_::opsalvar, 2},
                                         caso_leitura{"opsalvar=+1\n", &opcoes_::opsalvar, 1},
                                         caso_leitura{"opvelocidade=+-1\n", &opcoes_::opvelocidade, 800},
                                         caso_leitura{"opsalvar=7\n", &opcoes_::opsalvar, 0},
                                         caso_leitura{"opsalvar=-2\n", &opcoes_::opsalvar, 0},
                                         caso_leitura{"opemails=3\n", &opcoes_::opemails, 3},
                                         caso_leitura{"opemails=4\n", &opcoes_::opemails, 0},
                                         caso_leitura{"opemails=sim\n", &opcoes_::opemails, 0},
                                         caso_leitura{"opdesc=3\n", &opcoes_::opdesc, 3},
                                         caso_leitura{"opdesc=2\n", &opcoes_::opdesc, 2},
                                         caso_leitura{"opdesc=4\n", &opcoes_::opdesc, 1},
                                         caso_leitura{"opdesc=02\n", &opcoes_::opdesc, 1}));

struct caso_flag {
    const char* linhas;
    bool opcoes_::*campo;
    bool esperado;
};

class LeituraFlags : public PastaOpcoes, public testing::WithParamInterface<caso_flag> {};

TEST_P(LeituraFlags, Regra) {
    const auto o = le_com(GetParam().linhas);
    EXPECT_EQ(o.*(GetParam().campo), GetParam().esperado) << GetParam().linhas;
}

// Two numeric rules: `op_verpenalty` and `opcornalista` are on only for 1, while
// `opvertrocatecnicos`, `opescalacao` and `opsom` are on for any integer except 0. `opintervalo`
// keeps its default `true` when the value is not a number. The text rules compare strings:
// `opdes`, `gr`, `dt1`, `grl` and `gre` need exactly "1", so "01" is off. `sd`, `jc`, `est`,
// `inter1`, `inter2`, `jcm`, `jec` and `jca` are off only for "0".
INSTANTIATE_TEST_SUITE_P(
    Casos, LeituraFlags,
    testing::Values(
        // "equals 1" against "not zero".
        caso_flag{"op_verpenalty=2\n", &opcoes_::op_verpenalty, false},
        caso_flag{"op_verpenalty=1\n", &opcoes_::op_verpenalty, true},
        caso_flag{"opvertrocatecnicos=2\n", &opcoes_::opvertrocatecnicos, true},
        caso_flag{"opvertrocatecnicos=0\n", &opcoes_::opvertrocatecnicos, false},
        caso_flag{"opintervalo=0\n", &opcoes_::opintervalo, false},
        caso_flag{"opintervalo=talvez\n", &opcoes_::opintervalo, true},
        caso_flag{"opsom=0\n", &opcoes_::opsom, false}, caso_flag{"opsom=-1\n", &opcoes_::opsom, true},
        caso_flag{"opcontrato=1\n", &opcoes_::opcontrato, true},
        caso_flag{"opcornalista=1\n", &opcoes_::opcornalista, true},
        caso_flag{"opcornalista=3\n", &opcoes_::opcornalista, false},
        caso_flag{"opnegrito=1\n", &opcoes_::opnegrito, true},
        caso_flag{"opescalacao=5\n", &opcoes_::opescalacao, true},
        // Text rules.
        caso_flag{"opdes=1\n", &opcoes_::opdes, true}, caso_flag{"opdes=01\n", &opcoes_::opdes, false},
        caso_flag{"sd=0\n", &opcoes_::sd, false}, caso_flag{"sd=1\n", &opcoes_::sd, true},
        caso_flag{"sd=lixo\n", &opcoes_::sd, true}, caso_flag{"jc=0\n", &opcoes_::jc, false},
        caso_flag{"est=0\n", &opcoes_::est, false}, caso_flag{"inter1=0\n", &opcoes_::inter1, false},
        caso_flag{"inter2=0\n", &opcoes_::inter2, false}, caso_flag{"jcm=0\n", &opcoes_::jcm, false},
        caso_flag{"jec=0\n", &opcoes_::jec, false}, caso_flag{"jca=0\n", &opcoes_::jca, false},
        caso_flag{"jca=x\n", &opcoes_::jca, true}, caso_flag{"gr=1\n", &opcoes_::gr, true},
        caso_flag{"gr=2\n", &opcoes_::gr, false}, caso_flag{"dt1=1\n", &opcoes_::dt1, true},
        caso_flag{"grl=1\n", &opcoes_::grl, true}, caso_flag{"gre=1\n", &opcoes_::gre, true}));

TEST_F(PastaOpcoes, VerContinentais) {
    // "sim" turns `ver43` off, so these keys follow the exact-"1" text rule.
    const auto o = le_com("ver41=1\nver42=0\nver43=sim\nver44=1\n");
    EXPECT_TRUE(o.ver4[0]);
    EXPECT_FALSE(o.ver4[1]);
    EXPECT_FALSE(o.ver4[2]);
    EXPECT_TRUE(o.ver4[3]);
}

TEST_F(PastaOpcoes, CoresLidasJuntas) {
    // Three accepted forms appear here: "$" followed by hexadecimal digits, a colour name in any
    // case ("clnavy"), and a plain decimal number.
    auto o = le_com("cor0=$00499494\ncor1=clRed\ncor2=clnavy\ncor3=$00A3D1D1\ncor4=12345\n");
    EXPECT_EQ(o.cor[0], 0x499494);
    EXPECT_EQ(o.cor[1], 0x0000FF);
    EXPECT_EQ(o.cor[2], 0x800000);
    EXPECT_EQ(o.cor[3], 0xA3D1D1);
    EXPECT_EQ(o.cor[4], 12345);

    // One bad colour turns all five red, even when the other four are valid.
    o = le_com("cor0=$00499494\ncor1=$0064B3B3\ncor2=$0081C0C0\ncor3=abc\ncor4=$00BCDEDE\n");
    for (auto c : o.cor)
        EXPECT_EQ(c, 0x0000FF);
    // A missing `cor4` has the same effect as a bad one: all five colours fall back to red.
    o = le_com("cor0=$00499494\ncor1=$0064B3B3\ncor2=$0081C0C0\ncor3=$00A3D1D1\n");
    for (auto c : o.cor)
        EXPECT_EQ(c, 0x0000FF);
}

struct caso_cor {
    int32_t valor;
    const char* texto;
};

class CorTexto : public testing::TestWithParam<caso_cor> {};

// Each pair is converted both ways. Values with a name come out as that name; others come out as
// "$00" plus six upper-case hexadecimal digits.
TEST_P(CorTexto, IdaEVolta) {
    EXPECT_EQ(cor_para_texto(GetParam().valor), GetParam().texto);
    EXPECT_EQ(texto_para_cor(GetParam().texto), GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(Casos, CorTexto,
                         testing::Values(caso_cor{0x0000FF, "clRed"}, caso_cor{0x000000, "clBlack"},
                                         caso_cor{0x800000, "clNavy"}, caso_cor{0x000080, "clMaroon"},
                                         caso_cor{0xFFFFFF, "clWhite"}, caso_cor{0xC0C0C0, "clSilver"},
                                         caso_cor{0xF0CAA6, "clSkyBlue"}, caso_cor{0x499494, "$00499494"},
                                         caso_cor{0x64B3B3, "$0064B3B3"}, caso_cor{0xBCDEDE, "$00BCDEDE"},
                                         caso_cor{0x000001, "$00000001"}));

// Hexadecimal digits may be lower case and names may be upper case. Refused inputs: empty text, a
// "$" with no digits, more than eight digits, a non-zero top byte, non-hexadecimal digits,
// negative numbers and unknown names.
TEST(CorTexto, FormasAceitasERecusadas) {
    EXPECT_EQ(texto_para_cor("CLRED"), 0x0000FF);
    EXPECT_EQ(texto_para_cor("$ff"), 0xFF);
    EXPECT_EQ(texto_para_cor("255"), 0xFF);
    EXPECT_FALSE(texto_para_cor(""));
    EXPECT_FALSE(texto_para_cor("$"));
    EXPECT_FALSE(texto_para_cor("$000000001"));
    EXPECT_FALSE(texto_para_cor("$FF00000F")); // a system colour
    EXPECT_FALSE(texto_para_cor("$00GG0000"));
    EXPECT_FALSE(texto_para_cor("-1"));
    EXPECT_FALSE(texto_para_cor("clVermelho"));
    EXPECT_FALSE(texto_para_cor("nofound"));
}

// The list holds exactly 27 numbers. A trailing comma, a 28th number or only 26 numbers makes the
// whole list unreadable.
TEST(ListaEstados, VinteESeteNumeros) {
    lista_estados l{};
    for (std::size_t i = 0; i < l.size(); ++i)
        l[i] = static_cast<int32_t>(i % 10);
    const std::string texto = texto_lista_estados(l);
    EXPECT_EQ(texto, "0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6");
    EXPECT_EQ(le_lista_estados(texto), l);

    EXPECT_FALSE(le_lista_estados("1,2,3"));
    EXPECT_FALSE(le_lista_estados(""));
    EXPECT_FALSE(le_lista_estados("nofound"));
    EXPECT_FALSE(le_lista_estados(texto + ","));
    EXPECT_FALSE(le_lista_estados(texto + ",1"));
    EXPECT_FALSE(le_lista_estados(texto.substr(2))); // 26 numbers

    // An unreadable entry keeps its place with a value no state accepts.
    const auto com_lixo = le_lista_estados("x" + texto.substr(1));
    ASSERT_TRUE(com_lixo);
    // The "x" that replaced the first "0" becomes -1, and the entries after it keep their values.
    EXPECT_EQ((*com_lixo)[0], -1);
    EXPECT_EQ((*com_lixo)[1], 1);
}

TEST_F(PastaOpcoes, ListasDosEstaduais) {
    // `p_e` has all 27 entries and its last one, at index 26, is read. `p_d` has only two entries,
    // so it stays empty.
    const auto o = le_com("p_e=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2\np_d=0,1\n");
    ASSERT_TRUE(o.p_e);
    EXPECT_EQ((*o.p_e)[26], 2);
    EXPECT_FALSE(o.p_d);
}

// The results are indexes into the lists: 100 sits at position 5 of `atrasos_velocidade`, the same
// index that "opvelocidade=5" maps to.
TEST(VelocidadeLista, Posicoes) {
    EXPECT_EQ(posicao_velocidade(atrasos_velocidade, 100), 5);
    EXPECT_EQ(posicao_velocidade(atrasos_velocidade_sem_humanos, 5), 6);
    EXPECT_EQ(posicao_velocidade(atrasos_velocidade, 800), -1);
}

TEST_F(PastaOpcoes, GravaELeDeVolta) {
    // With no file, the first write creates it with the section header. Each new key is appended
    // in the order of its first write.
    EXPECT_TRUE(grava_opcao(arquivo_, "opvelocidade", "5"));
    EXPECT_TRUE(grava_opcao_ligada(arquivo_, "opsom", false));
    EXPECT_TRUE(grava_opcao(arquivo_, "cor2", cor_para_texto(0x81C0C0)));
    // Writing the other four defaults beside 0x81C0C0 at index 2 makes `o.cor` equal
    // `cores_padrao`, so `cores_padrao[2]` is 0x81C0C0.
    for (std::size_t i : {0, 1, 3, 4})
        EXPECT_TRUE(grava_opcao(arquivo_, "cor" + std::to_string(i), cor_para_texto(cores_padrao[i])));
    // Three writes of the same key leave one `ver42` line, rewritten in place each time.
    EXPECT_TRUE(grava_opcao(arquivo_, "ver42", "0"));
    EXPECT_TRUE(grava_opcao(arquivo_, "ver42", "1"));
    EXPECT_TRUE(grava_opcao(arquivo_, "ver42", "0"));

    EXPECT_EQ(le_opcao(arquivo_, "opvelocidade"), "5");
    EXPECT_EQ(le_opcao(arquivo_, "cor2"), "$0081C0C0");
    const auto o = le_opcoes(arquivo_);
    EXPECT_EQ(o.opvelocidade, 100);
    EXPECT_FALSE(o.opsom);
    EXPECT_EQ(o.cor, cores_padrao);
    EXPECT_FALSE(o.ver4[1]);
    EXPECT_EQ(conteudo(),
              "[opcoes]\nopvelocidade=5\nopsom=0\ncor2=$0081C0C0\ncor0=$00499494\ncor1=$0064B3B3\n"
              "cor3=$00A3D1D1\ncor4=$00BCDEDE\nver42=0\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}

TEST_F(PastaOpcoes, GravaCriaAPasta) {
    const auto fundo = pasta_ / "a" / "b" / "quintavo.ini";
    // The missing folders "a" and "b" are created before the file.
    EXPECT_TRUE(grava_opcao(fundo, "sd", "0"));
    EXPECT_EQ(le_opcao(fundo, "sd"), "0");
}

TEST_F(PastaOpcoes, GravaPreservaOResto) {
    // The section name and the key are matched without regard to case. The `OpSom` line is
    // rewritten in place as "opsom=0". `opsalvar` goes after the section's last key line and
    // before the blank line. CRLF endings, the comment, the line without "=" and the other
    // sections are kept, and `opsom=9` under `[outra]` is left alone.
    escreve("; preferencias\r\n[outra]\r\nopsom=9\r\n\r\n[Opcoes]\r\nOpSom=1\r\nsem_igual\r\nopdesc=2\r\n\r\n"
            "[fim]\r\nx=\"y\"\r\n");
    EXPECT_TRUE(grava_opcao(arquivo_, "opsom", "0"));
    EXPECT_TRUE(grava_opcao(arquivo_, "opsalvar", "3"));
    EXPECT_EQ(conteudo(),
              "; preferencias\r\n[outra]\r\nopsom=9\r\n\r\n[Opcoes]\r\nopsom=0\r\nsem_igual\r\nopdesc=2\r\n"
              "opsalvar=3\r\n\r\n[fim]\r\nx=\"y\"\r\n");
    const auto o = le_opcoes(arquivo_);
    EXPECT_FALSE(o.opsom);
    EXPECT_EQ(o.opsalvar, 3);
    EXPECT_EQ(o.opdesc, 2);
    // The quotes around "y" are removed when it is read, though the file still holds them.
    EXPECT_EQ(arquivo_ini::le(arquivo_).valor("fim", "x"), "y");
}

TEST_F(PastaOpcoes, GravaAcrescentaSecaoQueFalta) {
    // With no final line end, a newline is added before the appended `[opcoes]` section so it
    // starts on its own line.
    escreve("[outra]\nchave=valor"); // no line end at the end
    EXPECT_TRUE(grava_opcao(arquivo_, "opsom", "1"));
    EXPECT_EQ(conteudo(), "[outra]\nchave=valor\n[opcoes]\nopsom=1\n");
}

TEST_F(PastaOpcoes, TextoAnsiPassaIntacto) {
    // A value in code page 1252 (an accented letter is one byte) stays byte for byte through a rewrite.
    escreve("[opcoes]\nnome=S\xE3o Paulo\n");
    EXPECT_TRUE(grava_opcao(arquivo_, "opsom", "1"));
    EXPECT_EQ(le_opcao(arquivo_, "nome"), "S\xE3o Paulo");
    EXPECT_EQ(conteudo(), "[opcoes]\nnome=S\xE3o Paulo\nopsom=1\n");
}

TEST_F(PastaOpcoes, ChaveOuValorInvalidoNaoGrava) {
    escreve("[opcoes]\nopsom=1\n");
    // A value with a line break could inject a section, and a key that is empty or holds "=" could
    // not be read back as the same key. All three are refused and the file is unchanged.
    EXPECT_FALSE(grava_opcao(arquivo_, "opsom", "0\n[opcoes]"));
    EXPECT_FALSE(grava_opcao(arquivo_, "", "0"));
    EXPECT_FALSE(grava_opcao(arquivo_, "a=b", "0"));
    EXPECT_EQ(conteudo(), "[opcoes]\nopsom=1\n");
}

#if __has_include(<unistd.h>)
TEST_F(PastaOpcoes, FalhaAoGravarESilenciosaEMantemOArquivo) {
    // Permission bits do not stop root, so the test cannot make a write fail that way.
    if (::geteuid() == 0) GTEST_SKIP() << "root escreve em qualquer pasta";
    escreve("[opcoes]\nopsom=0\nopsalvar=2\n");
    // The folder keeps read and execute but loses write. Both the existing file and a file in a
    // new subfolder must fail to be written.
    fs::permissions(pasta_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(grava_opcao(arquivo_, "opsom", "1"));
    EXPECT_FALSE(grava_opcao(pasta_ / "nova" / "quintavo.ini", "opsom", "1"));
    fs::permissions(pasta_, fs::perms::owner_all);
    EXPECT_EQ(conteudo(), "[opcoes]\nopsom=0\nopsalvar=2\n");
    // A failed write leaves nothing else in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}

// A disk that fills up in the middle of the write (a file-size limit stands in for it, even for root).
TEST_F(PastaOpcoes, DiscoCheioMantemOArquivo) {
    const std::string antigo = "[opcoes]\nopsom=0\n";
    escreve(antigo);
    rlimit limite{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    // Exceeding `RLIMIT_FSIZE` raises SIGXFSZ, which kills the process by default. Ignored, it
    // makes the oversized write return an error instead.
    auto* const sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit curto = limite;
    // The old file is 17 bytes, so the limit is 21. The new content adds "opvelocidade=5\n" for 32
    // bytes, so the write must fail partway.
    curto.rlim_cur = antigo.size() + 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &curto), 0);
    const bool gravou = grava_opcao(arquivo_, "opvelocidade", "5");
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, sinal);
    EXPECT_FALSE(gravou);
    EXPECT_EQ(conteudo(), antigo);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}
#endif

TEST(CaminhoOpcoes, PastaDeConfiguracao) {
    // An absolute first argument is used as the base folder. A null, empty or relative one falls
    // back to ".config" under the second argument. With both null, only the bare file name
    // remains.
    EXPECT_EQ(caminho_opcoes("/cfg", "/home/u"), fs::path("/cfg/quintavo/quintavo.ini"));
    EXPECT_EQ(caminho_opcoes(nullptr, "/home/u"), fs::path("/home/u/.config/quintavo/quintavo.ini"));
    EXPECT_EQ(caminho_opcoes("", "/home/u"), fs::path("/home/u/.config/quintavo/quintavo.ini"));
    EXPECT_EQ(caminho_opcoes("relativa", "/home/u"), fs::path("/home/u/.config/quintavo/quintavo.ini"));
    EXPECT_EQ(caminho_opcoes(nullptr, nullptr), fs::path("quintavo.ini"));
    // With no arguments the result depends on the running environment, so only the file name is
    // checked.
    EXPECT_EQ(caminho_opcoes().filename(), "quintavo.ini");
}

TEST(AplicaOpcoes, PreencheOEstado) {
    opcoes_ o;
    o.opvelocidade = 100;
    o.opnhvelocidade = 5;
    o.opsalvar = 2;
    o.opintervalo = false;
    o.op_verpenalty = true;
    o.opvertrocatecnicos = true;
    o.opsom = false;
    o.opcontrato = true;
    o.opcornalista = true;
    o.opnegrito = true;
    o.opescalacao = true;
    o.opemails = 3;
    o.cor = cores_padrao;
    o.opdes = true;
    o.opdesc = 3;

    estado_jogo_ e{};
    // `aplica_opcoes` copies the options into the state, with booleans as 0 or 1, and leaves
    // `opdes` and `opdesc` at the zero they got from `e{}`.
    aplica_opcoes(o, e);
    EXPECT_EQ(e.opvelocidade, 100);
    EXPECT_EQ(e.opnhvelocidade, 5);
    EXPECT_EQ(e.opsalvar, 2);
    EXPECT_EQ(e.opintervalo, 0);
    EXPECT_EQ(e.op_verpenalty, 1);
    EXPECT_EQ(e.opvertrocatecnicos, 1);
    EXPECT_EQ(e.opsom, 0);
    EXPECT_EQ(e.opcontrato, 1);
    EXPECT_EQ(e.opcornalista, 1);
    EXPECT_EQ(e.opnegrito, 1);
    EXPECT_EQ(e.opescalacao, 1);
    EXPECT_EQ(e.opemails, 3);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(e.cores_posicao[i], cores_padrao[i]);
    // The scoreboard highlight is read at program start, not with the options of a game.
    EXPECT_EQ(e.opdes, 0);
    EXPECT_EQ(e.opdesc, 0);

    // Only `aplica_opcoes_placar` sets the two scoreboard fields.
    aplica_opcoes_placar(o, e);
    EXPECT_EQ(e.opdes, 1);
    EXPECT_EQ(e.opdesc, 3);
}

// With no file, the defaults from `le_opcoes` reach the state through both apply functions.
TEST_F(PastaOpcoes, PadroesNoEstado) {
    estado_jogo_ e{};
    const auto o = le_opcoes(arquivo_);
    aplica_opcoes(o, e);
    aplica_opcoes_placar(o, e);
    EXPECT_EQ(e.opvelocidade, 800);
    EXPECT_EQ(e.opnhvelocidade, 600);
    EXPECT_EQ(e.opintervalo, 1);
    EXPECT_EQ(e.opsom, 1);
    for (auto c : e.cores_posicao)
        EXPECT_EQ(c, 0x0000FF);
    EXPECT_EQ(e.opdesc, 1);
}

TEST(ArquivoIni, AspasEBrancos) {
    const auto ini =
        arquivo_ini::de_texto("\xEF\xBB\xBF[opcoes]\n  a =  ' x ' \nb=\"\nc = \"q\"\n[opcoes]\nd=1\n");
    EXPECT_EQ(ini.valor("opcoes", "a"), " x ");
    EXPECT_EQ(ini.valor("opcoes", "b"), "\"");
    EXPECT_EQ(ini.valor("OPCOES", "C"), "q");
    EXPECT_FALSE(ini.valor("opcoes", "d")); // only the first section of a name counts
    EXPECT_EQ(ini.texto().substr(0, 3), "\xEF\xBB\xBF");
}

} // namespace
