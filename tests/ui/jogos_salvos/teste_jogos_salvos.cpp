// Saved games through the screens: the save-name dialog, the load screen with its preview and "Apagar ",
// F2 and the automatic saves of the options, and a game saved, the program started again, the game
// loaded from the start screen and played on exactly as it would have gone.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "escalacao/tela_escalacao.h"
#include "jogos_salvos/dialogo_nome_jogo.h"
#include "jogos_salvos/tela_carregar.h"
#include "opcoes/tela_opcoes.h"
#include "persistence/jogo_salvo.h"
#include "persistence/lista_jogos.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "setup/tela_inicial.h"
#include "sim/resumo_mundo.h"
#include "widgets/botao_imagem.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>

using namespace principal_teste;
namespace fs = std::filesystem;

namespace {

// A game folder of its own (the name pool and the "sav" folder), so that the saves stay in the test.
struct pasta_jogo_teste {
    pasta_temporaria pasta;
    pasta_jogo_teste() { grava_nomes_teste(pasta.caminho()); }
    const fs::path& caminho() const { return pasta.caminho(); }
    fs::path jogo(const std::string& nome) const { return caminho_jogo(pasta.caminho(), nome); }
};

// Plays the live group of the day at once (no pause, the computer's answers to the match's questions).
void acelera(fluxo_jogo& f, Mundo& m) {
    tela_rodada* t = f.tela_jogo();
    if (!t || t->property("acelerada").toBool()) return;
    t->setProperty("acelerada", true);
    m.decisor = nullptr;
    t->define_ao_abrir_intervalo([](tela_intervalo& ti) {
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    t->define_intervalo(0);
}

// Every coach of the day confirms the computer's line-up, the day is played and "Continuar >>" is
// pressed: back at the next main screen.
void joga_um_dia(fluxo_jogo& f, Mundo& m) {
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    while (f.tela())
        f.tela()->botao_escalar()->click();
    acelera(f, m);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.tela_fim() && f.tela_fim()->botao_continuar()->isEnabled(); }, 60000));
    f.tela_fim()->botao_continuar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 10000));
}

// Types a name and presses "Salvar" on the save-name dialog.
void digita(dialogo_nome_jogo& d, const QString& nome) {
    d.campo()->setText(nome);
    d.botao_salvar()->click();
}

} // namespace

TEST(dialogo_nome_jogo, nome_vazio_invalido_e_arquivo_existente) {
    pasta_jogo_teste p;
    fs::create_directories(p.caminho() / "sav");
    std::ofstream(p.jogo("carreira.s15")) << "x";

    dialogo_nome_jogo d(p.caminho());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Salvar"));
    EXPECT_FALSE(d.botao_salvar()->isEnabled());
    EXPECT_EQ(d.campo()->maxLength(), 30);

    // Names that would leave the save folder are refused with the message; the dialog stays open.
    for (const char* ruim : {"../fora", "a/b", "c:\\x", "nul", "x."}) {
        digita(d, QString::fromUtf8(ruim));
        EXPECT_TRUE(d.aviso()->isVisible()) << ruim;
        EXPECT_EQ(d.result(), 0) << ruim;
        EXPECT_EQ(d.confirmacao(), nullptr) << ruim;
    }
    // The name of an existing save asks first; "Não" goes back to the name.
    digita(d, QStringLiteral("carreira"));
    EXPECT_FALSE(d.aviso()->isVisible());
    ASSERT_NE(d.confirmacao(), nullptr);
    EXPECT_EQ(d.confirmacao()->windowTitle(), QStringLiteral("Confirmação"));
    EXPECT_EQ(d.confirmacao()->text(), QStringLiteral("O arquivo já existe, sobrescreve-lo?"));
    salva_foto(d, QStringLiteral("salvar_confirmacao"));
    d.confirmacao()->findChild<QPushButton*>(QStringLiteral("nao"))->click();
    EXPECT_EQ(d.confirmacao(), nullptr);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.nome_arquivo().empty());
    digita(d, QStringLiteral("carreira"));
    ASSERT_NE(d.confirmacao(), nullptr);
    d.confirmacao()->findChild<QPushButton*>(QStringLiteral("sim"))->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.nome_arquivo(), "carreira.s15");

    // Only the beginning of an existing name is another file: no question.
    dialogo_nome_jogo d2(p.caminho());
    d2.show();
    digita(d2, QStringLiteral("car"));
    EXPECT_EQ(d2.confirmacao(), nullptr);
    EXPECT_EQ(d2.result(), QDialog::Accepted);
    EXPECT_EQ(d2.nome_arquivo(), "car.s15");
}

// A game at its first league day, saved as two files, with a broken file and a stray one beside them.
struct tela_carregar_teste : ::testing::Test {
    sessao_principal sp;
    pasta_jogo_teste p;
    void SetUp() override {
        sp.prepara({7});
        sp.s.pasta = p.caminho();
        std::string erro;
        fs::create_directories(p.caminho() / "sav");
        ASSERT_TRUE(grava_arquivo_jogo(sp.m(), p.jogo("zeta.s15"), erro)) << erro;
        ASSERT_TRUE(grava_arquivo_jogo(sp.m(), p.jogo("Alfa.s15"), erro)) << erro;
        std::vector<char> lixo(4000, 7);
        std::ofstream(p.jogo("quebrado.s15"), std::ios::binary).write(lixo.data(), 4000);
        std::ofstream(p.caminho() / "sav" / "notas.txt") << "x";
    }
};

TEST_F(tela_carregar_teste, lista_previa_e_apagar) {
    tela_carregar t(sp.s);
    t.show();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Carregar jogo"));
    QStringList nomes;
    for (int i = 0; i < t.lista()->count(); ++i)
        nomes << t.lista()->item(i)->text();
    EXPECT_EQ(nomes, (QStringList{"Alfa.s15", "quebrado.s15", "zeta.s15"}));
    EXPECT_EQ(t.botao_apagar()->text(), QStringLiteral("Apagar "));

    // The preview of a good file: the coach and club of the turn, the year, the next match.
    t.lista()->setCurrentRow(0);
    const Mundo& m = sp.m();
    const time_& clube = m.times[static_cast<std::size_t>(m.estado.clube_atual)];
    EXPECT_EQ(t.clube()->text(), texto_qt(clube.nome.utf8()));
    EXPECT_FALSE(t.tecnico()->text().isEmpty());
    EXPECT_EQ(t.ano()->text(), QStringLiteral("2015"));
    EXPECT_TRUE(t.proximo_jogo()->text().startsWith(QStringLiteral("Campeonato Nacional")));
    salva_foto(t, QStringLiteral("carregar_jogo"));
    t.lista()->setCurrentRow(1);
    EXPECT_EQ(t.proximo_jogo()->text(), QStringLiteral("arquivo inválido"));
    EXPECT_TRUE(t.tecnico()->text().isEmpty());

    // Loading the broken file: the message, and the world in the session is not touched.
    const std::uint64_t antes = resumo_mundo(m);
    t.botao_carregar()->click();
    ASSERT_NE(t.erro(), nullptr);
    EXPECT_EQ(t.erro()->text(), QString::fromUtf8(erro_jogo_invalido));
    EXPECT_EQ(resumo_mundo(m), antes);
    EXPECT_NE(t.result(), QDialog::Accepted);
    t.erro()->close();

    // "Apagar ": "Não" keeps the file, "Sim" removes it and its row.
    t.botao_apagar()->click();
    ASSERT_NE(t.pergunta(), nullptr);
    EXPECT_EQ(t.pergunta()->text(), QStringLiteral("Deseja apagar mesmo o arquivo?"));
    t.pergunta()->findChild<QPushButton*>(QStringLiteral("nao"))->click();
    EXPECT_TRUE(fs::exists(p.jogo("quebrado.s15")));
    t.botao_apagar()->click();
    t.pergunta()->findChild<QPushButton*>(QStringLiteral("sim"))->click();
    EXPECT_FALSE(fs::exists(p.jogo("quebrado.s15")));
    EXPECT_EQ(t.lista()->count(), 2);

    // "Carregar" on a good file loads it and closes the screen; the next save goes to the same file.
    t.lista()->setCurrentRow(1);
    t.botao_carregar()->click();
    EXPECT_EQ(t.result(), QDialog::Accepted);
    EXPECT_EQ(sp.m().estado.nome_save.utf8(), "zeta.s15");
}

// F2 asks the name on the first save and not afterwards; closing the options with an automatic save
// chosen asks it too; a failed save keeps the old file and says so.
TEST(salvar_jogo, f2_opcoes_e_falha) {
    sessao_principal sp;
    sp.prepara({7});
    pasta_jogo_teste p;
    sp.s.pasta = p.caminho();
    fluxo_jogo f(sp.s, nullptr);
    f.comeca_dias(true);
    ASSERT_NE(f.tela(), nullptr);
    tela_principal& t = *f.tela();
    int pedidos = 0;
    t.define_ao_abrir_nome_jogo([&](dialogo_nome_jogo& d) {
        ++pedidos;
        digita(d, QStringLiteral("minha carreira"));
    });
    QAction* salvar = t.findChild<QAction*>(QStringLiteral("acao_salvar"));
    ASSERT_NE(salvar, nullptr);
    salvar->trigger();
    EXPECT_EQ(pedidos, 1);
    ASSERT_TRUE(fs::exists(p.jogo("minha carreira.s15")));
    EXPECT_TRUE(t.rotulo_salvo()->isVisible());
    EXPECT_TRUE(t.rotulo_salvo()->text().contains(QStringLiteral("minha carreira.s15")));
    const auto tamanho = fs::file_size(p.jogo("minha carreira.s15"));
    salvar->trigger();
    EXPECT_EQ(pedidos, 1);

    // Options closed with "A cada jogo" and no file yet: the name is asked, the game saved.
    sp.m().estado.nome_save.define("");
    t.define_ao_abrir_opcoes([](tela_opcoes& o) {
        o.findChild<QComboBox*>(QStringLiteral("salvar"))->setCurrentIndex(2);
        o.accept();
    });
    t.define_ao_abrir_nome_jogo([&](dialogo_nome_jogo& d) {
        ++pedidos;
        digita(d, QStringLiteral("outra"));
    });
    t.findChild<QAction*>(QStringLiteral("acao_opcoes"))->trigger();
    EXPECT_EQ(pedidos, 2);
    EXPECT_TRUE(fs::exists(p.jogo("outra.s15")));

    // The save folder cannot be written: the error box, and the earlier save is as it was.
    sp.m().estado.nome_save.define("minha carreira.s15");
    fs::permissions(p.caminho() / "sav", fs::perms::owner_read | fs::perms::owner_exec);
    const bool sem_permissao = !std::ofstream(p.caminho() / "sav" / "teste.tmp");
    if (sem_permissao) {
        EXPECT_FALSE(t.salva_jogo());
        auto* erro = t.findChild<QMessageBox*>(QStringLiteral("erro_salvar"));
        ASSERT_NE(erro, nullptr);
        EXPECT_EQ(erro->text(), QString::fromUtf8(erro_salvar_jogo));
        EXPECT_EQ(fs::file_size(p.jogo("minha carreira.s15")), tamanho);
        erro->close();
    }
    fs::permissions(p.caminho() / "sav", fs::perms::owner_all);
}

// "A cada 3 jogos" saves at every third main screen (not the first after the start) and at every
// "Escalar Time".
TEST(salvar_jogo, automatico_a_cada_tres_jogos) {
    sessao_principal sp;
    sp.prepara({7});
    pasta_jogo_teste p;
    sp.s.pasta = p.caminho();
    sp.m().estado.opsalvar = 1;
    sp.m().estado.nome_save.define("auto.s15");
    const fs::path arquivo = p.jogo("auto.s15");
    fluxo_jogo f(sp.s, nullptr);
    std::vector<bool> salvo_ao_abrir;
    QObject::connect(&f, &fluxo_jogo::vez_mudou, [&] { fs::remove(arquivo); });
    f.comeca_dias(true);
    for (int dia = 0; dia < 4; ++dia) {
        escalacao_do_computador esc;
        bool salvo_ao_escalar = false;
        f.define_abre_escalacao([&](sessao& s, std::int32_t clube, QWidget* pai) {
            salvo_ao_escalar = fs::exists(arquivo);
            fs::remove(arquivo);
            return esc(s, clube, pai);
        });
        f.tela()->botao_escalar()->click();
        EXPECT_TRUE(salvo_ao_escalar) << dia;
        acelera(f, sp.m());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return f.tela_fim() && f.tela_fim()->botao_continuar()->isEnabled(); }, 60000));
        f.tela_fim()->botao_continuar()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 10000));
        salvo_ao_abrir.push_back(fs::exists(arquivo));
    }
    EXPECT_EQ(salvo_ao_abrir, (std::vector<bool>{false, false, true, false}));
}

// From the main screen the game is saved; the program ends; started again, "Carregar Jogo" on the start
// screen loads it, and the day is played exactly as the game that went on without stopping plays it.
TEST(salvar_jogo, salva_sai_carrega_e_continua) {
    pasta_jogo_teste p;
    std::uint64_t esperado = 0, salvo = 0;
    std::int32_t dia_salvo = 0, clube = 0;
    {
        sessao_principal sp;
        sp.prepara({7, 2});
        sp.s.pasta = p.caminho();
        fluxo_jogo f(sp.s, nullptr);
        passa_a_vez_na_hora(f);
        f.comeca_dias(true);
        joga_um_dia(f, sp.m());
        ASSERT_NE(f.tela(), nullptr);
        f.tela()->define_ao_abrir_nome_jogo([](dialogo_nome_jogo& d) { digita(d, QStringLiteral("copa")); });
        ASSERT_TRUE(f.tela()->salva_jogo());
        dia_salvo = sp.m().estado.dia_atual;
        clube = f.tela()->clube();
        salvo = resumo_mundo(sp.m());
        // The game goes on without stopping: what the loaded one must reach.
        joga_um_dia(f, sp.m());
        esperado = resumo_mundo(sp.m());
    }
    ASSERT_TRUE(fs::exists(p.jogo("copa.s15")));

    // The program starts again.
    pasta_temporaria opcoes;
    sessao s;
    s.pasta = p.caminho();
    s.arquivo_opcoes = opcoes.caminho() / "quintavo.ini";
    tela_inicial inicio(s);
    fluxo_jogo f(s, &inicio);
    passa_a_vez_na_hora(f);
    inicio.show();
    inicio.botao_carregar_jogo()->click();
    ASSERT_NE(f.tela_carga(), nullptr);
    tela_carregar& t = *f.tela_carga();
    EXPECT_TRUE(t.isVisible());
    ASSERT_EQ(t.lista()->count(), 1);
    EXPECT_EQ(t.lista()->item(0)->text(), QStringLiteral("copa.s15"));
    EXPECT_EQ(t.ano()->text(), QStringLiteral("2015"));
    t.botao_carregar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 10000));
    EXPECT_FALSE(inicio.isVisible());
    EXPECT_EQ(s.mundo.estado.dia_atual, dia_salvo);
    EXPECT_EQ(f.tela()->clube(), clube);
    EXPECT_EQ(s.mundo.estado.nome_save.utf8(), "copa.s15");
    EXPECT_EQ(resumo_mundo(s.mundo), salvo); // the resumed screen drew nothing
    s.mundo.estado.opvelocidade = 600;
    s.mundo.estado.opintervalo = 0;
    joga_um_dia(f, s.mundo);
    EXPECT_EQ(resumo_mundo(s.mundo), esperado);
}
