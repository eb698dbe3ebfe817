#include "ajuda_novo_jogo_ui.h"
#include "fluxo/fluxo_jogo.h"
#include "novo_jogo/janela_inicializacao.h"
#include "novo_jogo/lista_paises.h"
#include "novo_jogo/seletor_clubes_10.h"
#include "novo_jogo/seletor_clubes_20.h"
#include "novo_jogo/tela_campeonato_personalizado.h"
#include "novo_jogo/tela_escolha_time.h"
#include "novo_jogo/tela_estaduais.h"
#include "novo_jogo/tela_opcoes_extras.h"
#include "novo_jogo/tela_opcoes_novo_jogo.h"
#include "principal/tela_principal.h"
#include "season/temporada_nova.h"
#include "setup/tela_inicial.h"
#include "widgets/botao_imagem.h"
#include "world/data.h"
#include "world/mundo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

namespace fs = std::filesystem;

namespace {

// The start screen stands in as a plain window.
struct inicio_teste {
    inicio_teste() {
        janela.resize(514, 288);
        janela.show();
    }
    QWidget janela;
};

// The human of the selection screen takes the club at `item` of the first list or the selected row.
void escolhe(tela_escolha_time& tela, const QString& nome, int item = 1) {
    if (auto* s = dynamic_cast<seletor_clubes_20*>(tela.seletor())) s->lista(1)->setCurrentIndex(item);
    acha<QLineEdit>(&tela, "nome_tecnico")->setText(nome);
    auto* confirmar = acha<QPushButton>(&tela, "confirmar");
    ASSERT_TRUE(confirmar->isEnabled());
    confirmar->click();
}

// "Novo Jogo" on a start screen: the game's flow opens the new-game options.
// The questions asked once the world is built, by title and text.
QStringList perguntas_feitas;

// "Novo Jogo" on a start screen: the game's flow opens the new-game options. The offer of pre-season
// friendlies after the construction is declined ("Não").
std::unique_ptr<fluxo_jogo> abre(sessao& s, QWidget* inicio) {
    auto f = std::make_unique<fluxo_jogo>(s, inicio);
    f->define_ao_abrir_perguntas([](QWidget& w) {
        auto* caixa = qobject_cast<QMessageBox*>(&w);
        if (!caixa) return;
        perguntas_feitas << caixa->windowTitle() + QStringLiteral(": ") + caixa->text();
        QPointer<QMessageBox> alvo(caixa);
        QTimer::singleShot(0, caixa, [alvo] {
            if (alvo) alvo->findChild<QPushButton*>(QStringLiteral("nao"))->click();
        });
    });
    // Two coaches share the computer here: each takes his seat at once on the hand-over notice.
    f->define_ao_avisar_vez([](QMessageBox& aviso) { aviso.button(QMessageBox::Ok)->click(); });
    f->novo_jogo();
    return f;
}

// Waits for the construction and checks the steps of its bar.
void espera_construcao(fluxo_jogo& f, const QString& foto = {}) {
    janela_inicializacao* j = f.janela_construcao();
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->barra()->value(), 0);
    std::vector<int> passos;
    QObject::connect(j->barra(), &QProgressBar::valueChanged, j, [&passos, j, foto](int v) {
        passos.push_back(v);
        if (v == 40 && !foto.isEmpty()) salva_foto(*j, foto);
    });
    ASSERT_TRUE(espera_ate([&] { return f.tela() || !f.em_jogo(); }));
    EXPECT_EQ(passos, (std::vector<int>{10, 20, 30, 40, 60, 70, 80, 100}));
}

// The first coach of the turn order sees his main screen on the first playing day.
void confere_primeiro_dia(sessao& s, fluxo_jogo& f) {
    // Pre-season friendlies were offered once the world was built.
    ASSERT_FALSE(perguntas_feitas.isEmpty());
    EXPECT_EQ(perguntas_feitas.back(),
              QStringLiteral("Amistosos de Pré-temporada: Deseja marcar amistosos de pré-temporada?"));
    perguntas_feitas.clear();
    tela_principal* tela = f.tela();
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(f.vez_tecnico(), 1);
    const std::int32_t c = s.mundo.estado.clubes_humanos[0];
    EXPECT_EQ(tela->clube(), c);
    EXPECT_EQ(s.mundo.estado.clube_atual, c);
    EXPECT_EQ(tela->nome_clube()->text(), texto_qt(s.mundo.times[static_cast<std::size_t>(c)].nome.utf8()));
}

} // namespace

TEST(fluxo_novo_jogo, opcoes_escolha_construcao_e_primeiro_dia) {
    sessao_teste t;
    inicio_teste inicio;
    auto f = abre(t.s, &inicio.janela);
    ASSERT_TRUE(f);
    EXPECT_FALSE(inicio.janela.isVisible());
    tela_opcoes_novo_jogo* op = f->tela_opcoes();
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isVisible());
    acha<QComboBox>(op, "num_humanos")->setCurrentIndex(1);
    acha<QPushButton>(op, "iniciar")->click();

    tela_escolha_time* esc = f->tela_escolha();
    ASSERT_NE(esc, nullptr);
    EXPECT_TRUE(esc->isVisible());
    EXPECT_FALSE(op->isVisible());
    escolhe(*esc, QStringLiteral("Técnico Um"), 3);
    escolhe(*esc, QStringLiteral("Técnico Dois"), 7);
    espera_construcao(*f);
    confere_primeiro_dia(t.s, *f);
    const std::int32_t tecnico =
        t.s.mundo.times[static_cast<std::size_t>(t.s.mundo.estado.clube_atual)].tecnico;
    EXPECT_EQ(texto_qt(t.s.mundo.tecnicos[static_cast<std::size_t>(tecnico)].nome.utf8()),
              QStringLiteral("Técnico Um"));
    salva_foto(*f->tela(), QStringLiteral("primeiro_dia_fixture"));

    // The window system's close asks before the game is lost; "Não" stays in the game.
    f->tela()->close();
    EXPECT_TRUE(f->tela()->isVisible());
    QMessageBox* pergunta = f->pergunta_saida();
    ASSERT_NE(pergunta, nullptr);
    EXPECT_EQ(pergunta->text(), QStringLiteral("Deseja sair do jogo?"));
    acha<QPushButton>(pergunta, "nao")->click();
    EXPECT_TRUE(f->tela()->isVisible());
    EXPECT_FALSE(f->saindo());
    f.reset();
}

TEST(fluxo_novo_jogo, voltar_ao_inicio) {
    sessao_teste t;
    inicio_teste inicio;
    auto f = abre(t.s, &inicio.janela);
    QPointer<tela_opcoes_novo_jogo> op = f->tela_opcoes();
    acha<QPushButton>(op, "voltar")->click();
    EXPECT_TRUE(inicio.janela.isVisible());
    EXPECT_TRUE(espera_ate([&] { return !f->em_jogo() && !op; }));

    // Closing the options window counts as going back.
    f = abre(t.s, &inicio.janela);
    f->tela_opcoes()->close();
    EXPECT_TRUE(inicio.janela.isVisible());
    EXPECT_TRUE(espera_ate([&] { return !f->em_jogo() && !f->tela_opcoes(); }));

    // "<< Voltar" of the custom-world screen closes it and the options screen.
    f = abre(t.s, &inicio.janela);
    op = f->tela_opcoes();
    acha<QRadioButton>(op, "modo_fantasia")->click();
    acha<QPushButton>(op, "iniciar")->click();
    QPointer<tela_campeonato_personalizado> p = f->tela_personalizado();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(op->isVisible());
    acha<QPushButton>(p, "voltar")->click();
    EXPECT_TRUE(inicio.janela.isVisible());
    EXPECT_TRUE(espera_ate([&] { return !f->em_jogo() && !op && !p; }));
}

TEST(fluxo_novo_jogo, mundo_personalizado_do_inicio_ao_primeiro_dia) {
    sessao_teste t;
    inicio_teste inicio;
    auto f = abre(t.s, &inicio.janela);
    tela_opcoes_novo_jogo* op = f->tela_opcoes();
    acha<QRadioButton>(op, "modo_fantasia")->click();
    acha<QPushButton>(op, "iniciar")->click();
    tela_campeonato_personalizado* p = f->tela_personalizado();
    ASSERT_NE(p, nullptr);

    // Every country with a playable club is listed, 21-club countries too.
    lista_paises* lista = p->lista();
    EXPECT_EQ(lista->rowCount(), 5);
    EXPECT_EQ(acha<QLabel>(p, "paises_com_times")->text(), QStringLiteral("Países com times: 5"));
    auto* continuar = p->botao_continuar();
    EXPECT_FALSE(continuar->isEnabled());
    lista->marca(chile_teste, true);
    EXPECT_EQ(acha<QLabel>(p, "times_selecionados")->text(), QStringLiteral("Times selecionados: 21"));
    EXPECT_FALSE(continuar->isEnabled());
    emit lista->cellClicked(lista->linha_de(paraguai_teste), lista_paises::col_marca);
    EXPECT_EQ(acha<QLabel>(p, "paises_selecionados")->text(), QStringLiteral("Países selecionados: 2"));
    EXPECT_EQ(acha<QLabel>(p, "times_selecionados")->text(), QStringLiteral("Times selecionados: 42"));
    EXPECT_TRUE(continuar->isEnabled()); // exactly 42 clubs
    EXPECT_FALSE(acha<QLabel>(p, "aviso_limite")->isVisible());
    // The cup of the custom world is offered, unticked; ticked here, the world plays it.
    auto* copa = acha<QCheckBox>(p, "jogar_copa");
    EXPECT_TRUE(copa->isEnabled());
    EXPECT_FALSE(copa->isChecked());
    copa->click();
    salva_foto(*p, QStringLiteral("personalizado_fixture"));
    continuar->click();

    tela_escolha_time* esc = f->tela_escolha();
    ASSERT_NE(esc, nullptr);
    EXPECT_FALSE(esc->vinte_clubes());
    EXPECT_EQ(t.s.mundo.estado.pais_principal, pais_personalizado);
    EXPECT_EQ(t.s.mundo.estado.modo_divisoes, 4);
    escolhe(*esc, QStringLiteral("Fantasia"));
    espera_construcao(*f);
    EXPECT_EQ(t.s.mundo.estado.jogar_copa, 1);
    confere_primeiro_dia(t.s, *f);
    f.reset();
}

TEST(fluxo_novo_jogo, arquivo_sumido_na_construcao_para_com_mensagem) {
    // A copy of the fixture: one club file is removed between the scan and the construction.
    pasta_temporaria copia;
    fs::copy(pasta_novo_jogo_teste(), copia.caminho(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    sessao_teste t(copia.caminho());
    inicio_teste inicio;
    auto f = abre(t.s, &inicio.janela);
    acha<QPushButton>(f->tela_opcoes(), "iniciar")->click();
    tela_escolha_time* esc = f->tela_escolha();
    ASSERT_NE(esc, nullptr);
    const std::string sumido = t.s.mundo.arquivos_clubes.at(5);
    fs::remove(copia / ("teams/" + sumido));
    escolhe(*esc, QStringLiteral("Azarado"));
    ASSERT_TRUE(espera_ate([&] { return mensagem_aberta(esc) != nullptr; }));
    QMessageBox* m = mensagem_aberta(esc);
    EXPECT_TRUE(m->text().contains(QString::fromStdString(sumido))) << m->text().toStdString();
    EXPECT_EQ(f->tela(), nullptr);
    EXPECT_EQ(t.s.mundo.jogadores.size(), 0u); // nothing half-built
    salva_foto(*m, QStringLiteral("construcao_falhou"));
    fecha_mensagem(m);
    EXPECT_TRUE(espera_ate([&] { return inicio.janela.isVisible() && !f->em_jogo(); }));
}

// The default database built with the game, when this build has it: the screens as a player sees them.
TEST(fluxo_novo_jogo, base_padrao_fotos) {
    const fs::path base = fs::path(QUINTAVO_BUILD_DIR) / "base";
    if (!fs::exists(base / "teams")) GTEST_SKIP() << "sem a base padrão em " << base;
    sessao_teste t(base);
    inicio_teste inicio;
    auto f = abre(t.s, &inicio.janela);
    tela_opcoes_novo_jogo* op = f->tela_opcoes();
    salva_foto(*op, QStringLiteral("base_opcoes"));
    tela_estaduais* e = op->abre_estaduais();
    salva_foto(*e, QStringLiteral("base_estaduais"));
    e->reject();
    acha<QComboBox>(op, "num_humanos")->setCurrentIndex(1);
    acha<QPushButton>(op, "iniciar")->click();
    tela_escolha_time* esc = f->tela_escolha();
    ASSERT_NE(esc, nullptr);
    auto* s = dynamic_cast<seletor_clubes_20*>(esc->seletor());
    ASSERT_NE(s, nullptr);
    s->lista(1)->setCurrentIndex(4);
    acha<QLineEdit>(esc, "nome_tecnico")->setText(QStringLiteral("Joaquim Silva"));
    salva_foto(*esc, QStringLiteral("base_escolha_20"));
    acha<QPushButton>(esc, "confirmar")->click();
    s->lista(2)->setCurrentIndex(2);
    acha<QLineEdit>(esc, "nome_tecnico")->setText(QStringLiteral("Maria Souza"));
    acha<QComboBox>(esc, "nacionalidade")->setCurrentIndex(154);
    acha<QPushButton>(esc, "confirmar")->click();
    espera_construcao(*f, QStringLiteral("base_inicializando"));
    confere_primeiro_dia(t.s, *f);
    salva_foto(*f->tela(), QStringLiteral("base_primeiro_dia"));
    f.reset();

    // Divisions of 10 and the custom world.
    sessao_teste t2(base, "sd=0\n");
    f = abre(t2.s, &inicio.janela);
    acha<QPushButton>(f->tela_opcoes(), "iniciar")->click();
    ASSERT_NE(f->tela_escolha(), nullptr);
    salva_foto(*f->tela_escolha(), QStringLiteral("base_escolha_10"));
    f->tela_escolha()->hide();
    f.reset();
    f = abre(t2.s, &inicio.janela);
    acha<QRadioButton>(f->tela_opcoes(), "modo_fantasia")->click();
    salva_foto(*f->tela_opcoes(), QStringLiteral("base_opcoes_fantasia"));
    acha<QPushButton>(f->tela_opcoes(), "iniciar")->click();
    tela_campeonato_personalizado* p = f->tela_personalizado();
    ASSERT_NE(p, nullptr);
    p->lista()->marca_todos();
    EXPECT_TRUE(acha<QLabel>(p, "aviso_limite")->isVisible());
    salva_foto(*p, QStringLiteral("base_personalizado"));
    p->botao_continuar()->click();
    ASSERT_NE(f->tela_escolha(), nullptr);
    salva_foto(*f->tela_escolha(), QStringLiteral("base_escolha_personalizado"));
    f.reset();
}

TEST(fluxo_novo_jogo, novo_jogo_na_tela_inicial) {
    sessao_teste t;
    tela_inicial inicio(t.s);
    fluxo_jogo fluxo(t.s, &inicio);
    inicio.show();
    auto* novo = acha<botao_imagem>(&inicio, "novo_jogo");
    ASSERT_TRUE(novo->isEnabled());
    novo->click();
    EXPECT_FALSE(inicio.isVisible());
    EXPECT_EQ(inicio.findChild<QLabel*>(QStringLiteral("carregando")), nullptr);
    ASSERT_NE(fluxo.tela_opcoes(), nullptr);
    EXPECT_TRUE(fluxo.tela_opcoes()->isVisible());
    acha<QPushButton>(fluxo.tela_opcoes(), "voltar")->click();
    EXPECT_TRUE(inicio.isVisible());
    EXPECT_FALSE(fluxo.em_jogo());
    EXPECT_TRUE(espera_ate([&] { return fluxo.tela_opcoes() == nullptr; }));
}
