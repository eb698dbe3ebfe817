// A damaged club database through the real screens: a club file of Brazil cut short drops out with a
// notice and the rest of the country plays a day; a broken name pool stops the construction with a
// message that names the start screen's "Restaurar base padrão", and one click there repairs it.
#include "../novo_jogo/ajuda_novo_jogo_ui.h"
#include "database/remedio_base.h"
#include "fluxo/fluxo_jogo.h"
#include "match/tecnico_computador.h"
#include "novo_jogo/seletor_clubes_20.h"
#include "novo_jogo/tela_escolha_time.h"
#include "novo_jogo/tela_opcoes_novo_jogo.h"
#include "principal/tela_principal.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "setup/pasta_jogo.h"
#include "setup/tela_inicial.h"
#include "world/mundo.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The first line-up of each human club comes from the computer coach.
int escala_pelo_computador(sessao& s, std::int32_t clube, QWidget*) {
    monta_escalacao(s.mundo, clube);
    return QDialog::Accepted;
}

// The open box of that name over `pai`, or null.
QMessageBox* caixa_aberta(const QWidget* pai, const char* nome) {
    for (QMessageBox* m : pai->findChildren<QMessageBox*>(QString::fromLatin1(nome)))
        if (m->isVisible()) return m;
    return nullptr;
}

// "Iniciar Jogo >>" with the remembered choices, then the human takes the first club of the list.
void inicia_e_escolhe(fluxo_jogo& f) {
    ASSERT_NE(f.tela_opcoes(), nullptr);
    acha<QPushButton>(f.tela_opcoes(), "iniciar")->click();
    tela_escolha_time* esc = f.tela_escolha();
    ASSERT_NE(esc, nullptr);
    if (auto* s = dynamic_cast<seletor_clubes_20*>(esc->seletor())) s->lista(1)->setCurrentIndex(1);
    acha<QLineEdit>(esc, "nome_tecnico")->setText(QStringLiteral("Técnico"));
    auto* confirmar = acha<QPushButton>(esc, "confirmar");
    ASSERT_TRUE(confirmar->isEnabled());
    confirmar->click();
}

std::vector<std::byte> primeiros(const fs::path& arquivo, std::size_t n) {
    std::vector<std::byte> b = le_bruto(arquivo);
    b.resize(std::min(b.size(), n));
    return b;
}

} // namespace

// One club file of Brazil cut to 1000 of its 2008 bytes: the new game's options list the file in a notice
// (once per run), Brazil is still offered, the game is built without that club and plays its first day.
TEST(base_quebrada, time_cortado_fica_de_fora_e_o_brasil_joga) {
    pasta_temporaria pasta;
    grava_brasil(pasta.caminho(), 63);
    grava_selecao_sem_elenco(pasta.caminho());
    grava_nomes_teste(pasta.caminho());
    grava_bruto(pasta / "teams/b017.t15", primeiros(pasta / "teams/b017.t15", 1000));
    sessao_teste t(pasta.caminho());
    QWidget inicio;
    inicio.resize(514, 288);
    inicio.show();
    fluxo_jogo f(t.s, &inicio);

    f.novo_jogo();
    ASSERT_NE(f.tela_opcoes(), nullptr);
    QMessageBox* aviso = caixa_aberta(f.tela_opcoes(), "aviso_base");
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(
        aviso->text().contains(QStringLiteral("  teams/b017.t15 (cortado: tem 1000 de 2008 bytes)\n")))
        << aviso->text().toStdString();
    EXPECT_TRUE(aviso->text().contains(QString::fromUtf8(remedio_base)));
    salva_foto(*aviso, QStringLiteral("aviso_base_quebrada"));
    aviso->accept();
    // Back to the start and in again: the notice is not repeated in the same run.
    acha<QPushButton>(f.tela_opcoes(), "voltar")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.novo_jogo();
    ASSERT_NE(f.tela_opcoes(), nullptr);
    EXPECT_EQ(caixa_aberta(f.tela_opcoes(), "aviso_base"), nullptr);
    EXPECT_EQ(f.tela_opcoes()->varredura().jogaveis_por_pais[pais_brasil], 62);

    f.define_abre_escalacao(&escala_pelo_computador);
    // The offer of pre-season friendlies once the world is built: "Não".
    f.define_ao_abrir_perguntas([](QWidget& w) {
        if (auto* caixa = qobject_cast<QMessageBox*>(&w))
            QTimer::singleShot(0, caixa,
                               [caixa] { caixa->findChild<QPushButton*>(QStringLiteral("nao"))->click(); });
    });
    inicia_e_escolhe(f);
    ASSERT_TRUE(espera_ate([&] { return f.tela() || !f.em_jogo(); }));
    ASSERT_NE(f.tela(), nullptr) << "a construção falhou";
    const Mundo& m = t.s.mundo;
    EXPECT_EQ(std::count(m.arquivos_clubes.begin(), m.arquivos_clubes.end(), "b017.t15"), 0);
    EXPECT_EQ(std::count(m.arquivos_clubes.begin(), m.arquivos_clubes.end(), "b018.t15"), 1);

    const std::int32_t dia = m.estado.dia_atual;
    f.tela()->botao_escalar()->click();
    ASSERT_NE(f.tela_jogo(), nullptr);
    // The live group at once: no pause between steps, the interval screen closed as it opens.
    t.s.mundo.decisor = nullptr;
    f.tela_jogo()->define_ao_abrir_intervalo([](tela_intervalo& ti) {
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    f.tela_jogo()->define_intervalo(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_fim() != nullptr; }, 120000));
    f.tela_fim()->botao_continuar()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela() != nullptr; }, 20000));
    EXPECT_GT(m.estado.dia_atual, dia);
}

// A name pool cut short: the construction stops with the message that names the remedy, the start screen
// comes back, one click on "Restaurar base padrão" puts the default database back (the saved games and
// an options file stay, the replaced folder is kept aside) and the next new game is built.
TEST(base_quebrada, banco_de_nomes_consertado_com_um_clique) {
    pasta_temporaria raiz;
    const fs::path base = raiz / "base";
    const fs::path jogo = raiz / "jogo";
    fs::create_directories(base / "teams");
    grava_brasil(base, 42);
    grava_selecao_sem_elenco(base);
    grava_nomes_teste(base);
    fs::create_directories(base / "sav");
    fs::copy(base, jogo, fs::copy_options::recursive);
    grava_bruto(jogo / "confign1.nam", primeiros(jogo / "confign1.nam", 30));
    grava_bruto(jogo / "sav/meu_jogo.s15", bytes_aleatorios(300, 5));
    grava_bruto(jogo / "quintavo.ini", bytes_aleatorios(40, 6));

    sessao_teste t(jogo);
    t.s.base_padrao = base;
    tela_inicial inicio(t.s);
    inicio.show();
    fluxo_jogo f(t.s, &inicio);
    f.define_abre_escalacao(&escala_pelo_computador);

    f.novo_jogo();
    EXPECT_EQ(caixa_aberta(f.tela_opcoes(), "aviso_base"), nullptr); // the club files are sound
    inicia_e_escolhe(f);
    QMessageBox* falha = nullptr;
    ASSERT_TRUE(espera_ate([&] { return f.tela_escolha() && (falha = mensagem_aberta(f.tela_escolha())); }));
    EXPECT_TRUE(falha->text().contains(QStringLiteral("\"confign1.nam\" está corrompido")))
        << falha->text().toStdString();
    EXPECT_TRUE(falha->text().contains(QString::fromUtf8(remedio_base)));
    EXPECT_FALSE(falha->text().contains(QStringLiteral("Reinstale")));
    salva_foto(*falha, QStringLiteral("falha_banco_nomes"));
    fecha_mensagem(falha);
    ASSERT_TRUE(espera_ate([&] { return inicio.isVisible() && !f.em_jogo(); }));

    QPushButton* restaurar = acha<QPushButton>(&inicio, "restaurar_base");
    ASSERT_TRUE(restaurar->isEnabled());
    salva_foto(inicio, QStringLiteral("tela_inicial_restaurar"));
    restaurar->click();
    QMessageBox* feito = caixa_aberta(&inicio, "aviso_restauracao");
    ASSERT_NE(feito, nullptr);
    EXPECT_TRUE(feito->text().startsWith(QStringLiteral("A base padrão foi restaurada")))
        << feito->text().toStdString();
    salva_foto(*feito, QStringLiteral("base_restaurada"));
    feito->accept();
    EXPECT_EQ(le_bruto(jogo / "confign1.nam"), le_bruto(base / "confign1.nam"));
    EXPECT_EQ(le_bruto(jogo / "sav/meu_jogo.s15"), bytes_aleatorios(300, 5));
    EXPECT_EQ(le_bruto(jogo / "quintavo.ini"), bytes_aleatorios(40, 6));
    EXPECT_EQ(le_bruto(pasta_anterior(jogo) / "confign1.nam").size(), 30u);
    EXPECT_FALSE(fs::exists(pasta_restaurando(jogo)));

    f.novo_jogo();
    inicia_e_escolhe(f);
    ASSERT_TRUE(espera_ate([&] { return f.tela() || !f.em_jogo(); }));
    EXPECT_NE(f.tela(), nullptr) << "a construção falhou de novo";
}
